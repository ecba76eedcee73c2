/*
 * Derives a table's in-memory form and its SELECT from one declaration. Both walk the columns in
 * declared order, so result column i belongs to field i; a change of order in one must be made in
 * the other.
 */
#include "data/rows/table_shape.h"

#include "data/connection/dialect.h"
#include "data/work/index_orders.h"
#include "data/work/values.h"

#include <QStringList>

namespace data {

std::unique_ptr<WorkTable> makeWorkTable(const TableDef& table)
{
    std::vector<FieldDef> fields;
    fields.reserve(table.columns.size());
    for (const ColumnDef& c : table.columns)
        fields.push_back({fieldName(c), fieldKind(c.kind)});
    auto t = std::make_unique<WorkTable>(QString::fromLatin1(table.name), std::move(fields));
    // Runs last because it works on the finished table with its fields.
    defineIndexOrders(*t);
    return t;
}

QString columnList(const TableDef& table)
{
    QStringList columns;
    for (const ColumnDef& c : table.columns)
        columns << Dialect::quote(QString::fromLatin1(c.name));
    return columns.join(QStringLiteral(", "));
}

QString selectStatement(const TableDef& table)
{
    return QStringLiteral("SELECT ") + columnList(table) + QStringLiteral(" FROM ")
           + Dialect::quote(QString::fromLatin1(table.name));
}

}  // namespace data
