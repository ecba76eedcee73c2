/*
 * Reads a table through Qt's SQL driver as reference rows and compares a working table with them.
 * Cells are matched by position alone, so the working table needs its fields in declaration order
 * and its rows in the order passed to the query.
 */
#pragma once

#include "data/connection.h"
#include "data/dialect.h"
#include "data/schema.h"
#include "data/values.h"
#include "data/work_table.h"

#include <QSqlQuery>
#include <QStringList>

#include <string>
#include <vector>

// What the loaders made of a table through Qt's driver: the values the direct readers must
// give too.
inline std::vector<std::vector<QVariant>> rowsThroughDriver(data::Database& db, const data::TableDef& table,
                                                            const QString& order)
{
    // Declared before the query so that it is destroyed after it.
    data::Connection c = db.connect();
    QStringList cols;
    for (const data::ColumnDef& col : table.columns)
        cols << data::Dialect::quote(QString::fromLatin1(col.name));
    QSqlQuery q(c.sql());
    q.setForwardOnly(true);
    std::vector<std::vector<QVariant>> rows;
    // The order text goes into the statement as it is, so the caller quotes any names in it. A
    // failed query returns no rows, just as an empty table does.
    if (!q.exec(QStringLiteral("SELECT ") + cols.join(u", ") + QStringLiteral(" FROM ")
                + data::Dialect::quote(QString::fromLatin1(table.name)) + QStringLiteral(" ORDER BY ") + order))
        return rows;
    while (q.next()) {
        std::vector<QVariant> row;
        for (size_t i = 0; i < table.columns.size(); ++i)
            row.push_back(data::fromServer(table.columns[i], q.value(static_cast<int>(i))));
        rows.push_back(std::move(row));
    }
    return rows;
}

// The first place where the working table differs from the rows, kind or value; empty when
// it holds them all in their order.
inline std::string firstDifference(const data::WorkTable& t, const std::vector<std::vector<QVariant>>& rows)
{
    // Equal counts keep the r - 1 index below within the rows.
    if (static_cast<size_t>(t.recordCount()) != rows.size())
        return "rows: " + std::to_string(t.recordCount()) + " instead of " + std::to_string(rows.size());
    // Records count from 1 and fields from 0: record 1 is compared with rows[0].
    for (int r = 1; r <= t.recordCount(); ++r)
        for (int f = 0; f < t.fieldCount(); ++f) {
            const QVariant got = t.valueAt(r, f);
            const QVariant& want = rows[static_cast<size_t>(r - 1)][static_cast<size_t>(f)];
            // The type is compared separately because QVariant can find numbers of different types
            // equal, such as an int 5 and a qlonglong 5.
            if (got.typeId() != want.typeId() || got != want)
                return "row " + std::to_string(r) + " " + t.field(f).name.toStdString() + ": "
                       + got.toString().toStdString() + " (" + got.typeName() + ") instead of "
                       + want.toString().toStdString() + " (" + (want.typeName() ? want.typeName() : "null") + ")";
        }
    return {};
}
