#include "sections/section_picks.h"

#include "data/connection.h"
#include "data/dialect.h"
#include "data/schema.h"
#include "data/statements.h"
#include "data/error_handler.h"
#include "data/work_table.h"
#include "data/workspace.h"
#include "shell/context.h"
#include "ui/directory_picker_form.h"
#include "ui/prompter.h"

#include <algorithm>
#include <set>

namespace sections {

namespace {

// The combinations of `fields` the section's rows hold, in alphabetical order of the first.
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
    std::sort(stored.begin(), stored.end(), [](const QStringList& a, const QStringList& b) {
        return QString::localeAwareCompare(a.value(0), b.value(0)) < 0;
    });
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

    std::vector<QStringList> entries;
    std::set<QStringList> seen;
    const auto add = [&](QStringList entry) {
        for (QString& text : entry)
            text = text.trimmed();
        if (entry.value(0).isEmpty())
            return;
        QStringList same = entry;
        if (directory.sameText == Qt::CaseInsensitive)
            for (QString& text : same)
                text = text.toLower();
        if (!seen.insert(std::move(same)).second)
            return;
        entries.push_back(std::move(entry));
    };
    for (const QStringList& entry : directory.closed)
        add(entry);
    for (QStringList& entry : stored.value)
        add(std::move(entry));
    return entries;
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
        if (entries.value.empty() && directory.emptyRefused) {
            ctx.prompter.message(QStringLiteral("Список пока пуст: введите значение в поле"), 2);
            return std::nullopt;
        }
        std::vector<ui::PickerEntry> listed;
        for (const QStringList& entry : entries.value)
            listed.push_back({entry.value(0), entry.mid(1).join(QStringLiteral(", "))});
        ui::DirectoryPickerForm form(directory.objectName, directory.title, listed,
                                     directory.fields.size() > 1 ? directory.noteCaption : QString(), current,
                                     ctx.mainWindow);
        if (ctx.prompter.exec(form) != QDialog::Accepted || !form.chosen())
            return std::nullopt;
        // The entry of the text chosen: the first of that name, as the list showed it first.
        const auto found = std::find_if(entries.value.begin(), entries.value.end(),
                                        [&](const QStringList& e) { return e.value(0) == *form.chosen(); });
        if (found == entries.value.end())
            return std::nullopt;
        data::FieldValues values;
        for (int i = 0; i < directory.fields.size(); ++i)
            values[directory.fields[i]] = found->value(i);
        return values;
    };
}

}  // namespace sections
