/*
 * Both functions send the UPDATE first and reach showIn only after it succeeded. They differ in
 * how the row is found: by a key taken from the working row, or with no key in a one-row table.
 */
#include "data/row_saving.h"

#include "data/connection.h"
#include "data/schema.h"
#include "data/work_table.h"
#include "data/workspace.h"

#include <stdexcept>

namespace data {

namespace {

void showIn(WorkTable& rows, int recno, const FieldValues& values)
{
    for (const auto& [field, value] : values)
        rows.setValueAt(recno, field, value);
}

}  // namespace

Status updateRowAndWorkRow(Database& db, const TableDef& table, WorkTable& rows, int recno, const FieldValues& values)
{
    QVariant key;
    if (!table.singleRow) {
        const ColumnDef* column = table.key ? table.column(QString::fromLatin1(table.key)) : nullptr;
        if (!column)
            throw std::invalid_argument("table " + std::string(table.name) + " has no row key");
        // Read before showIn runs, so the UPDATE looks for the key the row had even when `values`
        // changes that field.
        key = rows.valueAt(recno, fieldName(*column));
    }
    if (Status s = updateRow(db, table, key, values); !s)
        return s;
    showIn(rows, recno, values);
    return {};
}

Status saveSetting(Database& db, Workspace& workspace, const TableDef& table, const FieldValues& values)
{
    if (!table.singleRow)
        throw std::invalid_argument("table " + std::string(table.name) + " is not a one-row table");
    if (Status s = updateRow(db, table, QVariant(), values); !s)
        return s;
    // With the table not open, or no row in its view, the server alone is changed and the result
    // is still success.
    if (WorkTable* rows = workspace.find(QString::fromLatin1(table.name)); rows && rows->viewCount() > 0)
        showIn(*rows, rows->view().front(), values);
    return {};
}

}  // namespace data
