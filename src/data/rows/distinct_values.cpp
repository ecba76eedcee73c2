/*
 * Collects the values of chosen fields as texts, one entry per row in the order of `fields`,
 * either from the server or from a table the workspace already holds. Only the server's route
 * removes repeated entries.
 */
#include "data/rows/distinct_values.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"

#include <algorithm>

namespace data {

Result<std::vector<QStringList>> distinctValues(Database& db, const QString& table, const QStringList& fields)
{
    const QString purpose = QStringLiteral("чтение справочника");
    const TableDef* declared = findTable(table);
    if (!declared)
        return Status::localFailure(purpose, QStringLiteral("Нет таблицы «%1»").arg(table));
    if (fields.isEmpty())
        return Status::localFailure(purpose, QStringLiteral("Не названо ни одно поле таблицы «%1»").arg(table));
    QStringList columns;
    // Every name is checked against the declaration before a connection is opened.
    for (const QString& field : fields) {
        if (!declared->column(field))
            return Status::localFailure(purpose, QStringLiteral("Нет поля «%1» в таблице «%2»").arg(field, table));
        columns << Dialect::quote(field);
    }
    Connection c = db.connect();
    auto rows = select(c, purpose,
                       QStringLiteral("SELECT DISTINCT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                           + Dialect::quote(QString::fromLatin1(declared->name)));
    // The rows are already in the working table, so the connection is not held while they are
    // walked.
    c.close();
    if (!rows.ok())
        return rows.status;
    WorkTable& t = *rows.value;
    std::vector<QStringList> out;
    for (t.first(); !t.eof(); t.next()) {
        QStringList entry;
        // Fields are read by position, which follows the SELECT list. A NULL becomes an empty
        // text, so it can look the same as an entry that is really empty.
        for (int i = 0; i < fields.size(); ++i)
            entry << t.valueAt(t.recno(), i).toString();
        out.push_back(std::move(entry));
    }
    return out;
}

std::vector<QStringList> heldValues(const Workspace& ws, const QString& table, const QStringList& fields)
{
    // A table that is not open, or lacks one of the fields, gives an empty list, just as a table
    // without rows does.
    const WorkTable* rows = ws.find(table);
    if (!rows || fields.isEmpty()
        || !std::all_of(fields.begin(), fields.end(), [rows](const QString& f) { return rows->hasField(f); }))
        return {};
    std::vector<QStringList> out;
    // Goes by record number, from 1, and not through the view; deleted records keep their numbers
    // and are skipped.
    for (int recno = 1; recno <= rows->recordCount(); ++recno) {
        if (rows->isDeleted(recno))
            continue;
        QStringList entry;
        for (const QString& field : fields)
            entry << rows->valueAt(recno, field).toString();
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace data
