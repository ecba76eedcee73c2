#include "data/rows/loaders.h"

#include "employee_table_fixture.h"

namespace {

using testing_support::ScratchDatabase;

// The SQLite loader reads rows past Qt's driver: every value must come out as the driver's
// value put through fromServer() would, whatever form SQLite stored it in.
class SqliteRows : public EmployeeTableTest {
protected:
    SqliteRows() : EmployeeTableTest(ScratchDatabase::Kind::Sqlite) {}
};

TEST_F(SqliteRows, EveryStoredFormReadsAsThroughTheDriver)
{
    // Texts with blanks around them, Cyrillic and empty; a number and NULL in text columns;
    // dates well formed, with single digits, the blank mask, invalid and NULL; a date-time;
    // logicals as numbers and as texts; numbers as integers, reals, texts and NULL.
    exec(QStringLiteral("INSERT INTO \"vade\" (\"nono\", \"nfam\", \"nfil\", \"family\", \"name\", \"tn\", \"dattru0\", "
                        "\"duvol0\", \"datizm0\", \"his\", \"zap\", \"okl\", \"koef0\") VALUES "
                        "(1, 10, ' 1 ', '  Иванова\u00a0', '', 15, '05.03.2024', '', '05.03.2024 09:07:00', 1, '1', 1234.5, 2), "
                        "(2, 20, '1', 'Ёжиков', NULL, NULL, '5.3.2024', '  .  .    ', '05.03.2024', 0, 'true', '12.50', NULL), "
                        "(3, NULL, '2', 'x', 'Пётр', 'A7', '31.02.2024', NULL, NULL, '0', 'нет', 'abc', 0.125)"));

    const std::vector<std::vector<QVariant>> expected = throughDriver();
    ASSERT_EQ(expected.size(), 3u);
    ASSERT_TRUE(data::zapros(scratch.db(), ws, u"vade").ok());
    const data::WorkTable& vade = ws.table(u"vade");
    ASSERT_EQ(vade.recordCount(), 3);
    const int nono = vade.fieldIndex(u"nono");
    for (int r = 1; r <= 3; ++r) {
        const size_t at = static_cast<size_t>(vade.valueAt(r, nono).toLongLong() - 1);
        for (int f = 0; f < vade.fieldCount(); ++f) {
            const QVariant got = vade.valueAt(r, f);
            const QVariant& want = expected[at][static_cast<size_t>(f)];
            EXPECT_EQ(got.typeId(), want.typeId()) << "row " << at + 1 << " " << vade.field(f).name.toStdString();
            EXPECT_EQ(got, want) << "row " << at + 1 << " " << vade.field(f).name.toStdString() << ": "
                                 << got.toString().toStdString() << " instead of " << want.toString().toStdString();
        }
    }
    // The cases the comparison rests on, read as the register reads them.
    EXPECT_EQ(vade.valueAt(1, u"family").toString(), QStringLiteral("Иванова"));
    EXPECT_EQ(vade.valueAt(1, u"tn").toString(), QStringLiteral("15"));
    EXPECT_EQ(vade.valueAt(1, u"dattru").toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(vade.valueAt(1, u"datizm").toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(9, 7)));
}

TEST_F(SqliteRows, AReloadShowsWhatTheServerHoldsNow)
{
    // A reload shares the texts that stayed with the table it replaces: a changed text, a
    // row gone from the middle (every later row one place up) and blanks around a text
    // that stayed must all read as the server has them.
    exec(QStringLiteral("INSERT INTO \"vade\" (\"nono\", \"family\", \"name\") VALUES "
                        "(1, 'Иванова', 'Анна'), (2, 'Петрова', 'Анна'), (3, 'Сидорова', 'Вера'), (4, 'Орлова', 'Вера')"));
    ASSERT_TRUE(data::zapros(scratch.db(), ws, u"vade").ok());
    exec(QStringLiteral("UPDATE \"vade\" SET \"name\" = 'Ирина' WHERE \"nono\" = 1"));
    exec(QStringLiteral("UPDATE \"vade\" SET \"family\" = ' Орлова ' WHERE \"nono\" = 4"));
    exec(QStringLiteral("DELETE FROM \"vade\" WHERE \"nono\" = 2"));
    ASSERT_TRUE(data::zapros(scratch.db(), ws, u"vade").ok());

    const std::vector<std::vector<QVariant>> expected = throughDriver();
    const data::WorkTable& vade = ws.table(u"vade");
    ASSERT_EQ(vade.recordCount(), 3);
    QStringList families;
    for (int r = 1; r <= vade.recordCount(); ++r) {
        for (int f = 0; f < vade.fieldCount(); ++f)
            EXPECT_EQ(vade.valueAt(r, f), expected[static_cast<size_t>(r - 1)][static_cast<size_t>(f)])
                << "row " << r << " " << vade.field(f).name.toStdString();
        families << vade.valueAt(r, u"family").toString() + QLatin1Char(' ') + vade.valueAt(r, u"name").toString();
    }
    EXPECT_EQ(families, (QStringList{QStringLiteral("Иванова Ирина"), QStringLiteral("Сидорова Вера"),
                                     QStringLiteral("Орлова Вера")}));
}

TEST_F(SqliteRows, ConditionsBindTheirValues)
{
    exec(QStringLiteral("INSERT INTO \"vade\" (\"nono\", \"nfam\", \"nfil\", \"family\", \"okl\") VALUES "
                        "(1, 10, '1', 'Иванова', 100), (2, 20, '1', 'Петров', 200), (3, 30, '2', 'Иванова', 300)"));
    data::Connection c = scratch.db().connect();
    struct Case {
        const char* where;
        QVariantList params;
        int rows;
    };
    const Case cases[] = {
        {"\"family\" = ? AND \"nfil\" = ?", {QStringLiteral("Иванова"), QStringLiteral("1")}, 1},
        {"\"nfam\" >= ?", {qint64{20}}, 2},
        {"\"nfam\" = ?", {10}, 1},
        {"\"okl\" > ?", {150.5}, 2},
        {"\"his\" = ?", {false}, 3},
        {"\"family\" = ?", {QVariant()}, 0},
        // A kind the direct path leaves to the driver still selects.
        {"\"nfil\" = ?", {QVariant(QChar(u'1'))}, 2},
        {"\"nono\" IN (?, ?)", {QVariant(1u), QVariant(QByteArray("3"))}, 1},
    };
    for (const Case& k : cases) {
        const data::Status s =
            data::loadWhere(c, ws, vadeTable(), QString::fromLatin1(k.where), k.params, QStringLiteral("sel"));
        ASSERT_TRUE(s.ok()) << k.where << ": " << s.message().toStdString();
        EXPECT_EQ(ws.table(u"sel").recordCount(), k.rows) << k.where;
    }
}

TEST_F(SqliteRows, AFailedReadIsReportedAndLeavesTheTableAsItWas)
{
    exec(QStringLiteral("INSERT INTO \"vade\" (\"nono\", \"family\") VALUES (1, 'Иванова')"));
    ASSERT_TRUE(data::zapros(scratch.db(), ws, u"vade").ok());
    data::Connection c = scratch.db().connect();
    const data::Status s =
        data::loadWhere(c, ws, vadeTable(), QStringLiteral("nosuchcolumn = ?"), {1}, QStringLiteral("vade"));
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.message().contains(QStringLiteral("nosuchcolumn"))) << s.message().toStdString();
    EXPECT_EQ(ws.table(u"vade").recordCount(), 1);
}

}  // namespace
