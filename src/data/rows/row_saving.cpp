/*
 * New values go to the server first, and the working table shows them only once the server has
 * taken them. A plain update hands the caller's values to updateRow() and copies them over on
 * success. A change derived from the row itself runs in one transaction: lock the row, read it
 * again, refresh the working row, let the callback compute from that, send what differs and
 * commit.
 */
#include "data/rows/row_saving.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/rows/one_transaction.h"
#include "data/work/values.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"

#include <stdexcept>

namespace data {

namespace {

void showIn(WorkTable& rows, int recno, const FieldValues& values)
{
    for (const auto& [field, value] : values)
        rows.setValueAt(recno, field, value);
}

// Whether a working row already holds `value` as it is: the same type, null or not, and
// value. Writing such a value back would change nothing but would drop what the table keeps
// while its rows stay (the rows a filter was told, the sorted order, the employees' rows).
bool holds(const WorkTable& rows, int recno, int field, const QVariant& value)
{
    // QVariant's == converts between numeric types, so an int 1 equals a double 1.0; type and null
    // are therefore compared as well.
    const QVariant held = rows.valueAt(recno, field);
    return held.typeId() == value.typeId() && held.isNull() == value.isNull() && held == value;
}

}  // namespace

Status updateRowAndWorkRow(Database& db, const TableDef& table, WorkTable& rows, int recno, const FieldValues& values)
{
    // For a one-row table the key stays an invalid QVariant, and the working row is not asked for
    // one.
    QVariant key;
    if (!table.singleRow) {
        const ColumnDef* column = table.key ? table.column(QString::fromLatin1(table.key)) : nullptr;
        if (!column)
            throw std::invalid_argument("table " + std::string(table.name) + " has no row key");
        key = rows.valueAt(recno, fieldName(*column));
    }
    if (Status s = updateRow(db, table, key, values); !s)
        return s;
    showIn(rows, recno, values);
    return {};
}

Status changeStoredRow(Database& db, const TableDef& table, WorkTable& rows, int recno, const StoredRowChange& change)
{
    const ColumnDef* keyColumn = table.key && !table.singleRow ? table.column(QString::fromLatin1(table.key)) : nullptr;
    if (!keyColumn)
        throw std::invalid_argument("table " + std::string(table.name) + " has no row key");
    const QString name = QString::fromLatin1(table.name);
    const QString purpose = QStringLiteral("сохранение изменений (") + name + QLatin1Char(')');
    // Taken before the transaction, since the working row is overwritten inside it.
    const QVariant key = rows.valueAt(recno, fieldName(*keyColumn));
    const QString condition = Dialect::quote(QString::fromLatin1(table.key)) + QStringLiteral(" = ?");
    // The columns the working row shows; a stored file is not read again for a cell.
    QStringList shown;
    for (const ColumnDef& column : table.columns)
        if (column.kind != ColumnKind::Binary && rows.fieldIndex(fieldName(column)) >= 0)
            shown << Dialect::quote(QString::fromLatin1(column.name));
    // Declared outside the lambda because it is read after the commit; its pointers lead into
    // `table`.
    std::vector<std::pair<const ColumnDef*, QVariant>> written;
    Connection connection = db.connect();
    const Status s = inOneTransaction(connection, purpose, [&](Connection& c) -> Status {
        // The lock comes before the read: otherwise another workstation could store a value
        // between the two, and the change would be derived from stale data.
        if (Status locked = c.dialect().lockRows(c, purpose, name, condition, {key}); !locked)
            return locked;
        auto stored = selectKept(c, purpose,
                                 QStringLiteral("SELECT ") + shown.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                                     + Dialect::quote(name) + QStringLiteral(" WHERE ") + condition,
                                 {key}, &table);
        if (!stored.ok())
            return stored.status;
        if (stored.value->viewCount() == 0)
            return Status::rowGone(purpose);
        const WorkTable& row = *stored.value;
        const int at = row.view().front();
        // These values stay in the working row even if a later step fails, as they are what the
        // server held when read.
        for (int i = 0; i < row.fieldCount(); ++i) {
            const int field = rows.fieldIndex(row.field(i).name);
            if (const QVariant value = row.valueAt(at, i); !holds(rows, recno, field, value))
                rows.setValueAt(recno, field, value);
        }
        const Result<FieldValues> wanted = change(rows, recno);
        if (!wanted.ok())
            return wanted.status;
        FieldValues send;
        for (const auto& [field, value] : wanted.value) {
            const ColumnDef* column = nullptr;
            for (const ColumnDef& declared : table.columns)
                if (fieldName(declared) == field)
                    column = &declared;
            if (!column)
                throw std::invalid_argument("table " + std::string(table.name) + " has no field " + field.toStdString());
            // Both sides pass through toServer() and fromServer(), so a difference that the
            // column's form does not keep sends nothing. The working row later shows `fresh`, not
            // the raw value.
            const QVariant fresh = fromServer(*column, toServer(*column, value));
            if (fromServer(*column, toServer(*column, rows.valueAt(recno, field))) == fresh)
                continue;
            send[field] = value;
            written.emplace_back(column, fresh);
        }
        // Here `written` is empty too, so the working row keeps the values just read.
        if (send.empty())
            return {};
        return updateRow(c, table, key, send);
    });
    connection.close();
    // `s` covers the begin, the steps and the commit, so values that were rolled back are not
    // shown.
    if (s.ok())
        for (const auto& [column, value] : written)
            if (const int field = rows.fieldIndex(fieldName(*column)); !holds(rows, recno, field, value))
                rows.setValueAt(recno, field, value);
    return s;
}

Status saveSetting(Database& db, Workspace& workspace, const TableDef& table, const FieldValues& values)
{
    if (!table.singleRow)
        throw std::invalid_argument("table " + std::string(table.name) + " is not a one-row table");
    if (Status s = updateRow(db, table, QVariant(), values); !s)
        return s;
    // A table that is not open, or has no row, is no failure: the server already has the values.
    if (WorkTable* rows = workspace.find(QString::fromLatin1(table.name)); rows && rows->viewCount() > 0)
        showIn(*rows, rows->view().front(), values);
    return {};
}

}  // namespace data
