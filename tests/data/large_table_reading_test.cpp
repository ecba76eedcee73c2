#include "data/loaders.h"

#include "employee_table_fixture.h"

namespace {

using testing_support::ScratchDatabase;

// Large tables are read in parts at once, each on a connection of its own: together the
// parts must be the table as one connection reads it, at one moment.
class LargeTables : public EmployeeTableTest, public ::testing::WithParamInterface<ScratchDatabase::Kind> {
protected:
    LargeTables() : EmployeeTableTest(GetParam()) {}
};

TEST_P(LargeTables, ComeWholeInTheOrderOfTheirKey)
{
    // Read in parts on several connections: gaps in the keys make the parts uneven, and
    // a reload after changes all over the table must still read as the server has it.
    addEmployees(6000);
    exec(QStringLiteral("DELETE FROM \"vade\" WHERE \"nfam\" < 2500 AND \"nfam\" % 3 = 0"));
    ASSERT_TRUE(data::zapros(scratch.db(), ws, u"vade").ok());
    EXPECT_EQ(firstDifference(ws.table(u"vade"), throughDriver()), "");

    exec(QStringLiteral("UPDATE \"vade\" SET \"name\" = 'Ирина' WHERE \"nfam\" % 10 = 1"));
    exec(QStringLiteral("DELETE FROM \"vade\" WHERE \"nfam\" BETWEEN 3000 AND 3010"));
    exec(QStringLiteral("INSERT INTO \"vade\" (\"nono\", \"family\") VALUES (7000, 'Последняя')"));
    ASSERT_TRUE(data::zapros(scratch.db(), ws, u"vade").ok());
    const data::WorkTable& vade = ws.table(u"vade");
    EXPECT_EQ(firstDifference(vade, throughDriver()), "");
    EXPECT_EQ(vade.valueAt(vade.recordCount(), u"family").toString(), QStringLiteral("Последняя"));
}

TEST_P(LargeTables, ShowWhatThisConnectionHasNotCommittedAndNoOtherOnes)
{
    addEmployees(6000);
    {
        // Another workstation in the middle of writing: its row is not there yet.
        data::Connection writer = scratch.db().connect();
        ASSERT_TRUE(writer.sql().transaction());
        ASSERT_TRUE(data::exec(writer, QStringLiteral("тест"),
                               QStringLiteral("INSERT INTO \"vade\" (\"nono\", \"family\") VALUES (7000, 'Чужая')"))
                        .ok());
        ASSERT_TRUE(data::zapros(scratch.db(), ws, u"vade").ok());
        EXPECT_EQ(ws.table(u"vade").recordCount(), 6000);
        writer.sql().rollback();
    }
    // A read inside the connection's own transaction sees the row it added.
    data::Connection c = scratch.db().connect();
    ASSERT_TRUE(c.sql().transaction());
    ASSERT_TRUE(
        data::exec(c, QStringLiteral("тест"), QStringLiteral("INSERT INTO \"vade\" (\"nono\", \"family\") VALUES (7000, 'Своя')"))
            .ok());
    ASSERT_TRUE(data::zapros0h(c, ws, u"vade").ok());
    const data::WorkTable& vade = ws.table(u"vade");
    ASSERT_EQ(vade.recordCount(), 6001);
    bool found = false;
    for (int r = 1; r <= vade.recordCount(); ++r)
        found = found || vade.valueAt(r, u"family").toString() == QStringLiteral("Своя");
    EXPECT_TRUE(found);
    EXPECT_TRUE(c.sql().rollback());
}

INSTANTIATE_TEST_SUITE_P(Databases, LargeTables,
                         ::testing::Values(ScratchDatabase::Kind::Sqlite, ScratchDatabase::Kind::Postgres),
                         testing_support::kindParamName);

}  // namespace
