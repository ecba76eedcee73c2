/*
 * Checks two sources of the value combinations found in chosen columns: data::distinctValues,
 * which asks the server and gives each combination once, and data::heldValues, which reads a
 * working table in a workspace and keeps repeats. The fixture's four rows serve the server tests,
 * which run against the database the base class provides. The held-values test fills a workspace
 * of its own and needs no server.
 */
#include "data/rows/distinct_values.h"

#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"

#include "test_databases.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testing_support::OnEachDatabase;

// Four penalties on the server: two of one kind and reason, one of that kind with another
// reason, one with neither written.
class DistinctValues : public OnEachDatabase {
protected:
    void SetUp() override
    {
        // A fatal failure or a skip in the base SetUp ends only that function, so both are checked
        // before rows are inserted.
        OnEachDatabase::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        const struct {
            qint64 key;
            const char* kind;
            const char* reason;
        } rows[] = {{1, "выговор", "опоздание"}, {2, "выговор", "опоздание"}, {3, "выговор", "прогул"}, {4, "", ""}};
        // Rows 1 and 2 differ in nono and nn but agree in vidvsi and prich, so they merge only if
        // the comparison covers just the requested columns.
        for (const auto& r : rows)
            ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"vsiska"),
                                        {{QStringLiteral("nono"), r.key},
                                         {QStringLiteral("nn"), r.key},
                                         {QStringLiteral("vidvsi"), QString::fromUtf8(r.kind)},
                                         {QStringLiteral("prich"), QString::fromUtf8(r.reason)}})
                            .ok());
    }

    // Puts the result in a fixed order, so the tests do not depend on the order the server
    // returns. Only the result is sorted: expected lists must already be written in ascending
    // order, the empty value first.
    static std::vector<QStringList> sorted(std::vector<QStringList> values)
    {
        std::sort(values.begin(), values.end());
        return values;
    }
};

TEST_P(DistinctValues, EachCombinationTheServerRowsHoldOnce)
{
    // The four rows give two combinations for vidvsi alone and three with prich. QString() equals
    // an empty string, so the row with neither written matches whether it comes back null or
    // empty.
    const struct {
        const char* what;
        QStringList fields;
        std::vector<QStringList> values;
    } cases[] = {
        {"one field", {QStringLiteral("vidvsi")}, {{QString()}, {QStringLiteral("выговор")}}},
        {"two fields",
         {QStringLiteral("vidvsi"), QStringLiteral("prich")},
         {{QString(), QString()},
          {QStringLiteral("выговор"), QStringLiteral("опоздание")},
          {QStringLiteral("выговор"), QStringLiteral("прогул")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto values = data::distinctValues(db(), QStringLiteral("vsiska"), c.fields);
        ASSERT_TRUE(values.ok()) << values.status.message().toStdString();
        EXPECT_EQ(sorted(values.value), c.values);
    }
}

// A name the declaration does not know never reaches the statement.
TEST_P(DistinctValues, UndeclaredNamesAreRefused)
{
    // The bad names close the double quote and go on with SQL, as in vsiska"; DROP TABLE "vade. In
    // the second case the first column is valid: one unknown name is enough to refuse the whole
    // call.
    const struct {
        const char* what;
        QString table;
        QStringList fields;
    } cases[] = {
        {"an unknown table", QStringLiteral("vsiska\"; DROP TABLE \"vade"), {QStringLiteral("vidvsi")}},
        {"an unknown column", QStringLiteral("vsiska"), {QStringLiteral("vidvsi"), QStringLiteral("nono\" FROM \"vade")}},
        {"no column at all", QStringLiteral("vsiska"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(data::distinctValues(db(), c.table, c.fields).ok());
    }
    auto still = data::distinctValues(db(), QStringLiteral("vade"), {QStringLiteral("nono")});
    EXPECT_TRUE(still.ok()) << "the employees' table is still there";
}

// A working table gives its rows as held, repeats kept and deleted rows left out.
TEST(HeldValues, TheRowsOfAWorkingTableWithoutTheDeletedOnes)
{
    data::Workspace ws;
    auto rows = std::make_unique<data::WorkTable>(
        QStringLiteral("vsiska"), std::vector<data::FieldDef>{{QStringLiteral("vidvsi"), data::FieldKind::Text},
                                                              {QStringLiteral("prich"), data::FieldKind::Text}});
    for (const char* kind : {"выговор", "замечание", "выговор", "увольнение"})
        rows->append({{QStringLiteral("vidvsi"), QString::fromUtf8(kind)}, {QStringLiteral("prich"), QStringLiteral("прогул")}});
    // Rows count from 1, so this deletes замечание and leaves two выговор and one увольнение.
    rows->removeAt(2);
    // The workspace takes ownership and rows is null afterwards, so the table has to be filled and
    // trimmed before this.
    ws.put(std::move(rows));

    // Values follow the order of the requested fields, not of the declaration: prich comes first
    // in the second case. A missing field or table gives an empty list.
    const struct {
        const char* what;
        QString table;
        QStringList fields;
        std::vector<QStringList> values;
    } cases[] = {
        {"one field",
         QStringLiteral("vsiska"),
         {QStringLiteral("vidvsi")},
         {{QStringLiteral("выговор")}, {QStringLiteral("выговор")}, {QStringLiteral("увольнение")}}},
        {"two fields",
         QStringLiteral("vsiska"),
         {QStringLiteral("prich"), QStringLiteral("vidvsi")},
         {{QStringLiteral("прогул"), QStringLiteral("выговор")},
          {QStringLiteral("прогул"), QStringLiteral("выговор")},
          {QStringLiteral("прогул"), QStringLiteral("увольнение")}}},
        {"a field the table lacks", QStringLiteral("vsiska"), {QStringLiteral("vidvsi"), QStringLiteral("osnov")}, {}},
        {"a table not open", QStringLiteral("poosh"), {QStringLiteral("vidpoosh")}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Compared unsorted, because the rows must come in the table's own order.
        EXPECT_EQ(data::heldValues(ws, c.table, c.fields), c.values);
    }
}

// HeldValues is a plain TEST, so it stays outside this and runs once.
SHTATORIA_ON_EACH_DATABASE(DistinctValues);

}  // namespace
