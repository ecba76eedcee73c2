#pragma once

// The employee table alone on one database, and what Qt's driver reads of it: the fixture of
// the tests of the loaders' direct readers.

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/values.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"

#include "test_databases.h"

#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What the loaders made of a table through Qt's driver: the values the direct readers must
// give too.
inline std::vector<std::vector<QVariant>> rowsThroughDriver(data::Database& db, const data::TableDef& table,
                                                            const QString& order)
{
    data::Connection c = db.connect();
    QStringList cols;
    for (const data::ColumnDef& col : table.columns)
        cols << data::Dialect::quote(QString::fromLatin1(col.name));
    QSqlQuery q(c.sql());
    q.setForwardOnly(true);
    std::vector<std::vector<QVariant>> rows;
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
    if (static_cast<size_t>(t.recordCount()) != rows.size())
        return "rows: " + std::to_string(t.recordCount()) + " instead of " + std::to_string(rows.size());
    for (int r = 1; r <= t.recordCount(); ++r)
        for (int f = 0; f < t.fieldCount(); ++f) {
            const QVariant got = t.valueAt(r, f);
            const QVariant& want = rows[static_cast<size_t>(r - 1)][static_cast<size_t>(f)];
            if (got.typeId() != want.typeId() || got != want)
                return "row " + std::to_string(r) + " " + t.field(f).name.toStdString() + ": "
                       + got.toString().toStdString() + " (" + got.typeName() + ") instead of "
                       + want.toString().toStdString() + " (" + (want.typeName() ? want.typeName() : "null") + ")";
        }
    return {};
}

inline const data::TableDef& vadeTable() { return *data::findTable(u"vade"); }

// A database of the given kind holding the employee table alone, for the direct readers.
class EmployeeTableTest : public ::testing::Test {
protected:
    explicit EmployeeTableTest(testing_support::ScratchDatabase::Kind kind) : scratch(kind) {}

    void SetUp() override
    {
        SHTATORIA_REQUIRE_DATABASE(scratch);
        data::Connection c = scratch.db().connect();
        ASSERT_TRUE(data::exec(c, QStringLiteral("схема"), scratch.db().dialect().createTable(vadeTable())).ok());
    }

    void exec(const QString& sql)
    {
        data::Connection c = scratch.db().connect();
        const data::Status s = data::exec(c, QStringLiteral("тест"), sql);
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
    }

    // Employees enough for the table to be read in parts, with blanks, NULLs and dates
    // among them.
    void addEmployees(int count)
    {
        exec(QStringLiteral("INSERT INTO \"vade\" (\"nono\", \"nfam\", \"family\", \"name\", \"okl\", \"dattru0\") "
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                            "SELECT i, i, 'Фамилия ' || (i % 97), CASE WHEN i % 5 = 0 THEN NULL ELSE ' Имя' END, "
                            "i * 1.5, CASE WHEN i % 2 = 0 THEN '05.03.2020' ELSE '' END FROM n")
                 .arg(count));
    }

    // What the loader made of the whole table through Qt's driver, in the given order.
    std::vector<std::vector<QVariant>> throughDriver(const char* order = "\"nono\"")
    {
        return rowsThroughDriver(scratch.db(), vadeTable(), QString::fromLatin1(order));
    }

    testing_support::ScratchDatabase scratch;
    data::Workspace ws;
};
