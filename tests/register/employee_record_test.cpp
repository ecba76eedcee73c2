/*
 * Checks three parts of employee registration: the values a new register row starts with, the age
 * in full years, and the extra rows that go with an employee. The first two tests call plain
 * functions with fixed dates, so their results do not depend on the day they run. The companion
 * row test works against a database, first through a bare connection and then through the
 * workspace, and counts rows on the server to show that repeated calls add none.
 */
#include "record_fixture.h"

#include "data/rows/loaders.h"
#include "data/work/values.h"
#include "register/creation_template.h"
#include "shell/globals.h"
#include "staff/additional_record.h"
#include "staff/employee_record.h"

namespace {

// The result of findTable is dereferenced unchecked, so the schema must define vade for the
// template test to run.
const data::TableDef& vadeTable()
{
    return *data::findTable(u"vade");
}

TEST(CreationTemplate, EveryColumnHasAValueAndOnlyTheSpecifiedOnesAreNotBlank)
{
    shell::Globals g;
    // The blanks are deliberate: nfil is expected as 12, so the template has to trim this value.
    g.upravl = QStringLiteral(" 12 ");
    g.usid = QStringLiteral("kadry");
    g.lev = QStringLiteral("3");
    const QDate today(2026, 3, 5);
    const data::FieldValues employee = reg::creationTemplate(g, reg::RowKind::Employee, 70, 8, QStringLiteral("42"), today);
    // Takes the same 8 as the employee row, yet nfam must come out as 0 for a vacancy.
    const data::FieldValues vacancy = reg::creationTemplate(g, reg::RowKind::Vacancy, 71, 8, QString(), today);

    const std::map<QString, QVariant> expected{
        {QStringLiteral("nono"), qint64{70}},       {QStringLiteral("nfam"), qint64{8}},
        {QStringLiteral("nfil"), QStringLiteral("12")}, {QStringLiteral("tn"), QStringLiteral("42")},
        {QStringLiteral("pol"), QStringLiteral("муж")}, {QStringLiteral("prof"), QStringLiteral("да")},
        {QStringLiteral("dokl"), 1.0},             {QStringLiteral("his"), false},
        {QStringLiteral("datt"), today},           {QStringLiteral("user1"), QStringLiteral("kadry")},
        {QStringLiteral("levv"), QStringLiteral("3")}};
    // Walks the schema rather than the map, so a column added to vade later must get a value in
    // the template, and a blank one unless it is listed above.
    for (const data::ColumnDef& column : vadeTable().columns) {
        const QString field = data::fieldName(column);
        ASSERT_TRUE(employee.count(field)) << field.toStdString();
        const QVariant v = employee.at(field);
        // Unlisted columns are compared after toServer on both sides, so what counts is the value
        // in its server form, not the variant type held in memory.
        if (auto it = expected.find(field); it != expected.end())
            EXPECT_EQ(v, it->second) << field.toStdString();
        else
            EXPECT_EQ(data::toServer(column, v), data::toServer(column, data::blankValue(data::fieldKind(column.kind))))
                << field.toStdString() << " is not blank";
    }
    // A vacancy has no employee number and no union membership.
    EXPECT_EQ(vacancy.at(QStringLiteral("nfam")).toLongLong(), 0);
    EXPECT_TRUE(vacancy.at(QStringLiteral("his")).toBool());
    EXPECT_EQ(vacancy.at(QStringLiteral("prof")).toString(), QString());
    EXPECT_EQ(vacancy.at(QStringLiteral("pol")).toString(), QStringLiteral("муж"));
}

TEST(Age, FullYearsOnTheDay)
{
    struct Case {
        QDate birth;
        QDate asOf;
        int years;
    };
    // The year difference drops by one until the birthday is reached: 2026 - 1990 = 36, but 35 on
    // 14 June. An empty birth date gives 0.
    const Case cases[] = {
        {QDate(1990, 6, 15), QDate(2026, 6, 14), 35},  // birthday still ahead
        {QDate(1990, 6, 15), QDate(2026, 6, 15), 36},  // on the birthday
        {QDate(2000, 2, 29), QDate(2026, 2, 27), 25},
        {QDate(2000, 2, 29), QDate(2026, 2, 28), 26},  // 29 February counts as 28 February
        {QDate(2000, 2, 29), QDate(2028, 2, 28), 27},  // a leap year keeps the 29th
        {QDate(), QDate(2026, 1, 1), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(staff::ageInYears(c.birth, c.asOf), c.years) << c.birth.toString().toStdString() << " on "
                                                             << c.asOf.toString().toStdString();
}

using record_testing::RecordTest;
// A suite of its own lets the instantiation below apply to these tests alone.
class CompanionRows : public RecordTest {};

TEST_P(CompanionRows, MadeOnceWhateverTheNumberOfCalls)
{
    {
        data::Connection c = db().connect();
        ASSERT_TRUE(staff::ensureCompanionRows(c, 17, QDate(), true).ok());
        ASSERT_TRUE(staff::ensureCompanionRows(c, 17, QDate(), true).ok());
        // With false as the last argument, 18 gets a sotrdop row but no filesotr row.
        ASSERT_TRUE(staff::ensureCompanionRows(c, 18, QDate(2020, 3, 1), false).ok());
    }
    EXPECT_EQ(serverCount("sotrdop", QStringLiteral("\"nfam\" = 17"), {}), 1);
    EXPECT_EQ(serverCount("filesotr", QStringLiteral("\"nom\" = 17"), {}), 1);
    EXPECT_EQ(serverCount("filesotr", QStringLiteral("\"nom\" = 18"), {}), 0);

    // The card's path: the row of 18 is found, the missing row of 19 made with the hire date.
    ASSERT_TRUE(data::zapros(db(), t->ws, u"sotrdop").ok());
    data::WorkTable& sotrdop = t->ws.table(u"sotrdop");
    auto found = staff::ensureAdditionalRecord(db(), t->ws, 18, QDate(2021, 1, 1));
    ASSERT_TRUE(found.ok());
    // The date of the first call stays; the 2021 date passed for a row that exists is ignored.
    EXPECT_EQ(sotrdop.valueAt(found.value, u"datsmenn").toDate(), QDate(2020, 3, 1));
    auto made = staff::ensureAdditionalRecord(db(), t->ws, 19, QDate(2022, 4, 5));
    ASSERT_TRUE(made.ok()) << made.status.message().toStdString();
    EXPECT_EQ(sotrdop.valueAt(made.value, u"nfam").toLongLong(), 19);
    EXPECT_EQ(serverCount("sotrdop", QStringLiteral("\"nfam\" = 19"), {}), 1);
    auto rows = serverRows("sotrdop", QStringLiteral("\"nfam\" = 19"), {});
    rows->table(u"rows").first();
    EXPECT_EQ(rows->table(u"rows").date(u"datsmenn"), QDate(2022, 4, 5));
    // One row each for 17, 18 and 19, so finding 18 added no second row.
    EXPECT_EQ(serverCount("sotrdop", QStringLiteral("1 = 1"), {}), 3);
}

SHTATORIA_ON_EACH_DATABASE(CompanionRows);

}  // namespace
