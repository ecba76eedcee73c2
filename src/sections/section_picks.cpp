#include "sections/section_picks.h"

#include "data/connection.h"
#include "data/dialect.h"
#include "data/schema.h"
#include "data/statements.h"
#include "data/error_handler.h"
#include "data/work_table.h"
#include "data/workspace.h"
#include "shell/context.h"
#include "staff/value_entries.h"
#include "ui/directory_picker_form.h"

#include <algorithm>

namespace sections {

namespace {

// The combinations of `fields` the section's rows hold.
data::Result<std::vector<QStringList>> storedValues(shell::Context& ctx, const DirectoryOfValues& directory,
                                                    const QStringList& columns)
{
    std::vector<QStringList> stored;
    if (directory.stored == StoredValues::WorkingTable) {
        const data::WorkTable* rows = ctx.ws.find(directory.table);
        const bool held = rows && std::all_of(directory.fields.begin(), directory.fields.end(),
                                              [rows](const QString& field) { return rows->hasField(field); });
        for (int recno = 1; held && recno <= rows->recordCount(); ++recno) {
            if (rows->isDeleted(recno))
                continue;
            QStringList entry;
            for (const QString& field : directory.fields)
                entry << rows->valueAt(recno, field).toString();
            stored.push_back(std::move(entry));
        }
    } else {
        data::Connection c = ctx.db.connect();
        auto rows = data::select(c, QStringLiteral("чтение справочника"),
                                 QStringLiteral("SELECT DISTINCT ") + columns.join(QStringLiteral(", "))
                                     + QStringLiteral(" FROM ") + data::Dialect::quote(directory.table));
        c.close();
        if (!rows.ok())
            return rows.status;
        data::WorkTable& t = *rows.value;
        for (t.first(); !t.eof(); t.next()) {
            QStringList entry;
            for (int i = 0; i < directory.fields.size(); ++i)
                entry << t.valueAt(t.recno(), i).toString();
            stored.push_back(std::move(entry));
        }
    }
    return stored;
}

}  // namespace

data::Result<std::vector<QStringList>> directoryEntries(shell::Context& ctx, const DirectoryOfValues& directory)
{
    // Only declared columns are named in the statement.
    const data::TableDef* table = data::findTable(directory.table);
    if (!table)
        return data::Status::localFailure(QStringLiteral("справочник раздела"),
                                          QStringLiteral("Нет таблицы «%1»").arg(directory.table));
    QStringList columns;
    for (const QString& field : directory.fields) {
        if (!table->column(field))
            return data::Status::localFailure(QStringLiteral("справочник раздела"),
                                              QStringLiteral("Нет поля «%1»").arg(field));
        columns << data::Dialect::quote(field);
    }
    data::Result<std::vector<QStringList>> stored = storedValues(ctx, directory, columns);
    if (!stored.ok())
        return stored.status;
    return staff::listedValues({directory.closed, {}, std::move(stored.value), staff::SameEntry::SameTexts,
                                directory.sameText});
}

Pick pickFrom(DirectoryOfValues directory)
{
    return [directory = std::move(directory)](shell::Context& ctx, const QString& current)
               -> std::optional<data::FieldValues> {
        data::Result<std::vector<QStringList>> entries = directoryEntries(ctx, directory);
        if (!entries.ok()) {
            ctx.errors.report(entries.status);
            return std::nullopt;
        }
        const ui::ValuePicker picker{directory.objectName, directory.title,
                                     directory.fields.size() > 1 ? directory.noteCaption : QString(), current,
                                     directory.emptyRefused};
        const std::optional<size_t> chosen = ui::pickValue(ctx.prompter, picker, entries.value, ctx.mainWindow);
        if (!chosen)
            return std::nullopt;
        const QStringList& found = entries.value[*chosen];
        data::FieldValues values;
        for (int i = 0; i < directory.fields.size(); ++i)
            values[directory.fields[i]] = found.value(i);
        return values;
    };
}

}  // namespace sections
