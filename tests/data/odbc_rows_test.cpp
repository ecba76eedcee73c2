#include "data/rows/loaders.h"

#include "employee_table_fixture.h"

namespace {

using testing_support::ScratchDatabase;

// Rows of a server reached through ODBC are read past Qt's driver: every value must come out
// as the driver's value put through fromServer() would.
class OdbcRows : public EmployeeTableTest {
protected:
    OdbcRows() : EmployeeTableTest(ScratchDatabase::Kind::Postgres) {}
};

TEST_F(OdbcRows, EveryValueReadsAsThroughTheDriver)
{
    // Texts with blanks around them, Cyrillic, empty and NULL; a long text that comes in
    // pieces; dates well formed, blank, invalid and NULL; a date-time; whole numbers, large
    // ones and NULL; decimals and NULL; logicals; a text with what a record's text quotes.
    exec(QStringLiteral("INSERT INTO \"vade\" (\"nono\", \"nfam\", \"nfil\", \"family\", \"name\", \"objaz\", \"dattru0\", "
                        "\"duvol0\", \"datizm0\", \"his\", \"okl\", \"dokl\") VALUES "
                        "(1, 10, ' 1 ', '  Иванова ', '', NULL, '05.03.2024', '', '05.03.2024 09:07:00', 1, 1234.5, 2), "
                        "(2, 9000000000, '1', 'Ёжиков', NULL, repeat('Длинная заметка; ', 300), '5.3.2024', '  .  .    ', "
                        "NULL, 0, NULL, 0.125), "
                        "(3, NULL, NULL, 'a, \"b\" (c) \\ d', 'Пётр', 'ё', '31.02.2024', NULL, NULL, NULL, 0, NULL)"));
    ASSERT_TRUE(data::zapros(scratch.db(), ws, u"vade").ok());
    const data::WorkTable& vade = ws.table(u"vade");
    EXPECT_EQ(firstDifference(vade, throughDriver()), "");
    EXPECT_EQ(vade.valueAt(1, u"family").toString(), QStringLiteral("Иванова"));
    EXPECT_EQ(vade.valueAt(3, u"family").toString(), QStringLiteral("a, \"b\" (c) \\ d"));
    EXPECT_EQ(vade.valueAt(2, u"objaz").toString().size(), 300 * 17 - 1);
    EXPECT_EQ(vade.valueAt(2, u"nfam").toLongLong(), 9000000000LL);
    EXPECT_EQ(vade.valueAt(1, u"dattru").toDate(), QDate(2024, 3, 5));
    EXPECT_DOUBLE_EQ(vade.valueAt(2, u"dokl").toDouble(), 0.125);
}

TEST_F(OdbcRows, AFailedReadIsReportedAndLeavesTheTableAsItWas)
{
    exec(QStringLiteral("INSERT INTO \"vade\" (\"nono\", \"family\") VALUES (1, 'Иванова')"));
    ASSERT_TRUE(data::zapros(scratch.db(), ws, u"vade").ok());
    data::Connection c = scratch.db().connect();
    const data::Status s =
        data::loadWhere(c, ws, vadeTable(), QStringLiteral("nosuchcolumn = 1"), {}, QStringLiteral("vade"));
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.message().contains(QStringLiteral("nosuchcolumn"))) << s.message().toStdString();
    EXPECT_EQ(ws.table(u"vade").recordCount(), 1);
}

}  // namespace
