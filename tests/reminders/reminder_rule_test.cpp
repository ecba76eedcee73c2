/*
 * Checks the rule that decides whether a record is due, using work tables built in memory from the
 * declared schema, so no database is opened. The parameterised cases put one row into an empty
 * table and ask both isDueRecord and firstDueRecord about it, and a second set checks nextBirthday
 * alone. The later tests carry the same rule through to the list lines, the report and the
 * employee's organisation, and then compare the list of kinds with the schema and the menu. Dates
 * are fixed or counted from one fixed day, so the results do not depend on the clock.
 */
#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "reminders/reminder_kinds.h"
#include "reminders/reminder_lines.h"
#include "reminders/reminder_rule.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

using reminders::ReminderKind;

namespace {

using Row = std::map<QString, QVariant>;

// Takes the columns from the declared schema, so a case runs against the real field names, and
// hands the caller an empty table to own. An undeclared name throws, which the test framework
// reports as a failure of that test, where going on would dereference a null definition.
std::unique_ptr<data::WorkTable> emptyTable(QStringView name)
{
    const data::TableDef* def = data::findTable(name);
    if (!def)
        throw std::logic_error("no table " + name.toString().toStdString());
    return data::makeWorkTable(*def);
}

QDate d(int year, int month, int day) { return QDate(year, month, day); }

// The cases count from this day in place of the current date: with 7 days allowed, 17 June 2025 is
// the last due date and 18 June the first that is not.
const QDate kToday = d(2025, 6, 10);

// One record of the kind's table and what the rule must say of it.
struct RuleCase {
    // Becomes part of the test's name through the lambda at the instantiation, so it must be
    // unique within the suite and hold only letters, digits and underscores.
    const char* name;
    ReminderKind kind;
    Row row;
    int days;
    QDate today;
    bool due;
    // The current organisation as text, and below it the same one as a number. Employee rows keep
    // nfil as text and section rows as a number, so a case that changes the organisation sets both
    // members, as the one with "12" and 12 does.
    QString upravl = QStringLiteral("1");
    qint64 basaooo = 1;
};

// The test framework finds this overload by argument type and prints the case's name in messages;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

// A section row of person 7 in organisation 1, with nfil as a number. The given fields are written
// after the defaults and replace them, so passing nfil 12.0 moves the row to another organisation,
// while an empty list leaves a row with no date at all.
Row section(std::initializer_list<std::pair<const QString, QVariant>> fields)
{
    Row row{{QStringLiteral("nn"), 7}, {QStringLiteral("nfil"), 1.0}};
    for (const auto& [k, v] : fields)
        row[k] = v;
    return row;
}

// An employee row is keyed by nfam where a section row uses nn, and its nfil is text. Neither
// duvol nor his is filled by default, so the row counts as a working employee until a case sets
// one of them.
Row employee(std::initializer_list<std::pair<const QString, QVariant>> fields)
{
    Row row{{QStringLiteral("nfam"), 7},
            {QStringLiteral("nfil"), QStringLiteral("1")},
            {QStringLiteral("family"), QStringLiteral("Иванов")}};
    for (const auto& [k, v] : fields)
        row[k] = v;
    return row;
}

class ReminderRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ReminderRule, DecidesWhetherTheRecordIsDue)
{
    const RuleCase& c = GetParam();
    const reminders::ReminderKindInfo& kind = reminders::reminderKind(c.kind);
    auto table = emptyTable(kind.table);
    // The record number is kept because firstDueRecord must give back this very number, or 0 when
    // nothing is due.
    const int recno = table->append(c.row);
    // The scope's employeeIsOurs stays unset here, so these cases settle the organisation from the
    // row's own nfil. The fallback to the employee has a test of its own further down.
    reminders::ReminderScope scope;
    scope.basaooo = c.basaooo;
    scope.upravl = c.upravl;
    scope.days = c.days;
    scope.today = c.today;
    EXPECT_EQ(reminders::isDueRecord(kind, *table, recno, scope), c.due);
    // With a single row in the table, the search and the single-record check have to agree, which
    // keeps the two entry points from drifting apart.
    EXPECT_EQ(reminders::firstDueRecord(kind, *table, scope), c.due ? recno : 0);
}

const QString kSrok = QStringLiteral("srokdsp");
const QString kNed = QStringLiteral("ned");
const QString kDprz = QStringLiteral("dprz");
const QString kDrosh = QStringLiteral("drosh");

// The window is closed at its far end and open towards the past: with 7 days, today plus 7 is due
// and plus 8 is not, while an open record a year overdue still is. A set ned or zak overrides any
// date, and a missing date is never due. Birthdays differ in that a passed one moves to the next
// year: 9 June seen from 10 June 2025 is 364 days off, so it is out with 7 days and in with 364.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReminderRule,
    ::testing::Values(
        RuleCase{"SectionDateExactlyDaysAheadIsDue", ReminderKind::MedicalExaminations,
                 section({{kSrok, kToday.addDays(7)}}), 7, kToday, true},
        RuleCase{"SectionDateOneDayFurtherIsNot", ReminderKind::MedicalExaminations,
                 section({{kSrok, kToday.addDays(8)}}), 7, kToday, false},
        RuleCase{"ZeroDaysTakesToday", ReminderKind::Events,
                 section({{QStringLiteral("dat"), kToday}}), 0, kToday, true},
        RuleCase{"ZeroDaysLeavesTomorrow", ReminderKind::Events,
                 section({{QStringLiteral("dat"), kToday.addDays(1)}}), 0, kToday, false},
        RuleCase{"OpenRecordOverdueByAYearIsDue", ReminderKind::Attestations,
                 section({{QStringLiteral("srok"), kToday.addYears(-1)}}), 30, kToday, true},
        RuleCase{"ClosedRecordIsNeverDue", ReminderKind::Attestations,
                 section({{QStringLiteral("srok"), kToday.addYears(-1)}, {kNed, true}}), 30, kToday, false},
        RuleCase{"ClosedByZakIsNeverDue", ReminderKind::SafetyBriefings,
                 section({{QStringLiteral("datsle"), kToday}, {QStringLiteral("zak"), true}}), 30, kToday, false},
        RuleCase{"SectionOfAnotherOrganisation", ReminderKind::MedicalExaminations,
                 section({{kSrok, kToday}, {QStringLiteral("nfil"), 12.0}}), 30, kToday, false},
        RuleCase{"SectionWithoutDate", ReminderKind::Vacations, section({}), 30, kToday, false},
        RuleCase{"CertificateWithoutDate", ReminderKind::QualificationUpgrades, section({}), 30, kToday, false},
        RuleCase{"MedicalBookWithOneDueDateAmongEmpties", ReminderKind::MedicalBooks,
                 section({{QStringLiteral("ginek"), kToday.addDays(3)}}), 5, kToday, true},
        RuleCase{"MedicalBookWithAllDatesEmpty", ReminderKind::MedicalBooks, section({}), 5, kToday, false},
        RuleCase{"MedicalBookClosed", ReminderKind::MedicalBooks,
                 section({{QStringLiteral("datt1"), kToday}, {QStringLiteral("zak"), true}}), 5, kToday, false},
        RuleCase{"PassportOfAWorkingEmployee", ReminderKind::Passports,
                 employee({{kDprz, kToday.addDays(10)}}), 10, kToday, true},
        RuleCase{"PassportOfADismissedEmployee", ReminderKind::Passports,
                 employee({{kDprz, kToday}, {QStringLiteral("duvol"), d(2024, 1, 31)}}), 10, kToday, false},
        RuleCase{"PassportOnAHistorySnapshot", ReminderKind::Passports,
                 employee({{kDprz, kToday}, {QStringLiteral("his"), true}}), 10, kToday, false},
        RuleCase{"ContractOfAVacancy", ReminderKind::LabourContracts,
                 employee({{QStringLiteral("sdtru"), kToday}, {QStringLiteral("his"), true}, {QStringLiteral("nfam"), 0}}),
                 10, kToday, false},
        RuleCase{"EmployeeOfOrganisation12WhileCurrentIs1", ReminderKind::Registrations,
                 employee({{QStringLiteral("regsrok"), kToday}, {QStringLiteral("nfil"), QStringLiteral("12")}}), 10,
                 kToday, false},
        RuleCase{"EmployeeOfOrganisation1WhileCurrentIs12", ReminderKind::Registrations,
                 employee({{QStringLiteral("regsrok"), kToday}}), 10, kToday, false, QStringLiteral("12"), 12},
        RuleCase{"OrganisationTextWithBlanksStillMatches", ReminderKind::Registrations,
                 employee({{QStringLiteral("regsrok"), kToday}, {QStringLiteral("nfil"), QStringLiteral(" 1 ")}}), 10,
                 kToday, true},
        RuleCase{"LicenceWithoutDate", ReminderKind::DrivingLicences, employee({}), 10, kToday, false},
        RuleCase{"BirthdayTodayWithZeroDays", ReminderKind::Birthdays, employee({{kDrosh, d(1980, 6, 10)}}), 0,
                 kToday, true},
        RuleCase{"BirthdayYesterdayIsAYearAway", ReminderKind::Birthdays, employee({{kDrosh, d(1980, 6, 9)}}), 7,
                 kToday, false},
        RuleCase{"BirthdayYesterdayWithDaysToNextYear", ReminderKind::Birthdays,
                 employee({{kDrosh, d(1980, 6, 9)}}), 364, kToday, true},
        RuleCase{"BirthdayEightDaysAheadWithSeven", ReminderKind::Birthdays, employee({{kDrosh, d(1990, 6, 18)}}), 7,
                 kToday, false},
        RuleCase{"NewYearBirthdayFromThe31stOfDecember", ReminderKind::Birthdays,
                 employee({{kDrosh, d(1990, 1, 2)}}), 5, d(2025, 12, 31), true},
        RuleCase{"LeapDayBirthdayOn28FebruaryOfACommonYear", ReminderKind::Birthdays,
                 employee({{kDrosh, d(2000, 2, 29)}}), 0, d(2025, 2, 28), true},
        RuleCase{"LeapDayBirthdayOn28FebruaryOfALeapYear", ReminderKind::Birthdays,
                 employee({{kDrosh, d(2000, 2, 29)}}), 0, d(2024, 2, 28), true},
        RuleCase{"LeapDayBirthdayOn29FebruaryIsNextYear", ReminderKind::Birthdays,
                 employee({{kDrosh, d(2000, 2, 29)}}), 30, d(2024, 2, 29), false},
        RuleCase{"BirthdayOfADismissedEmployee", ReminderKind::Birthdays,
                 employee({{kDrosh, d(1980, 6, 10)}, {QStringLiteral("duvol"), d(2020, 5, 1)}}), 7, kToday, false},
        RuleCase{"BirthdayInOrganisation12", ReminderKind::Birthdays,
                 employee({{kDrosh, d(1980, 6, 10)}, {QStringLiteral("nfil"), QStringLiteral("12")}}), 7, kToday,
                 false}),
    [](const ::testing::TestParamInfo<RuleCase>& p) { return std::string(p.param.name); });

// An invalid QDate stands for a missing birth date on the way in and for no next birthday on the
// way out.
struct BirthdayCase {
    const char* name;
    QDate birth;
    QDate today;
    QDate next;
};

void PrintTo(const BirthdayCase& c, std::ostream* out) { *out << c.name; }

class NextBirthday : public ::testing::TestWithParam<BirthdayCase> {};

TEST_P(NextBirthday, FallsOnTheComingDay)
{
    // Two null dates compare equal, so the case without a birth date passes only if the function
    // returns a null date and does not invent one.
    EXPECT_EQ(reminders::nextBirthday(GetParam().birth, GetParam().today), GetParam().next);
}

// A birthday that falls today stays in this year, so it is zero days away. One on 29 February is
// kept on the 28th even in a leap year: from 1 January 2024 the next is 28 February 2024, and on
// 29 February 2024 it has already passed, which gives 28 February 2025, 365 days later.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextBirthday,
    ::testing::Values(BirthdayCase{"TodayStaysThisYear", d(1980, 6, 10), d(2025, 6, 10), d(2025, 6, 10)},
                      BirthdayCase{"PassedGoesToNextYear", d(1980, 6, 9), d(2025, 6, 10), d(2026, 6, 9)},
                      BirthdayCase{"AcrossNewYear", d(1990, 1, 2), d(2025, 12, 31), d(2026, 1, 2)},
                      BirthdayCase{"LeapDayInACommonYear", d(2000, 2, 29), d(2025, 1, 1), d(2025, 2, 28)},
                      BirthdayCase{"LeapDayInALeapYear", d(2000, 2, 29), d(2024, 1, 1), d(2024, 2, 28)},
                      BirthdayCase{"LeapDayOnTheLeapDay", d(2000, 2, 29), d(2024, 2, 29), d(2025, 2, 28)},
                      BirthdayCase{"NoBirthDate", QDate(), d(2025, 6, 10), QDate()}),
    [](const ::testing::TestParamInfo<BirthdayCase>& p) { return std::string(p.param.name); });

// The list a reminder shows is built from the same rule: every due date of a record once,
// the nearest first, and each person named through the employee table.
TEST(ReminderLines, ListEachDueDateNearestFirstWithThePersonsName)
{
    auto vade = emptyTable(u"vade");
    // The snapshot has the same nfam 7 and stands first, so a lookup that took the first match
    // would show tn "old" and a name without its last part. The checks on lines[0] depend on this
    // order.
    vade->append(employee({{QStringLiteral("name"), QStringLiteral("Пётр")}, {QStringLiteral("his"), true},
                           {QStringLiteral("tn"), QStringLiteral("old")}}));
    vade->append(employee({{QStringLiteral("name"), QStringLiteral("Пётр")}, {QStringLiteral("name1"), QStringLiteral("Ильич")},
                           {QStringLiteral("tn"), QStringLiteral("15")}, {QStringLiteral("spod"), QStringLiteral("Цех")}}));
    auto medk = emptyTable(u"medk");
    // Of the three dates, 4 days ahead and 2 days overdue fall within the 10 days of the scope,
    // and 40 days ahead does not, so this one book gives two lines.
    medk->append(section({{QStringLiteral("lor"), kToday.addDays(4)}, {QStringLiteral("okonch"), kToday.addDays(-2)},
                          {QStringLiteral("stomat"), kToday.addDays(40)}}));
    // The employee row is gone: the book still names the person by the name it kept.
    medk->append(section({{QStringLiteral("nn"), 99}, {QStringLiteral("vidot"), QStringLiteral("Сидорова Анна")},
                          {QStringLiteral("nach"), kToday.addDays(1)}}));

    reminders::ReminderScope scope;
    scope.basaooo = 1;
    scope.upravl = QStringLiteral("1");
    scope.days = 10;
    scope.today = kToday;
    const auto lines = reminders::reminderLines(reminders::reminderKind(ReminderKind::MedicalBooks), *medk, *vade, scope);
    // Stops the test on a wrong count, because the checks below index the lines and would read
    // past the end.
    ASSERT_EQ(lines.size(), 3u);
    // The days left run -2, 1, 4. Sorting goes across records, so the second book's line lands
    // between the two lines of the first.
    EXPECT_EQ(lines[0].detail, QStringLiteral("Флюорография"));
    EXPECT_EQ(lines[0].daysLeft, -2);
    EXPECT_EQ(lines[0].name, QStringLiteral("Иванов Пётр Ильич"));
    EXPECT_EQ(lines[0].tn, QStringLiteral("15"));
    EXPECT_EQ(lines[0].department, QStringLiteral("Цех"));
    EXPECT_EQ(lines[1].name, QStringLiteral("Сидорова Анна"));
    EXPECT_EQ(lines[1].detail, QStringLiteral("Терапевт"));
    EXPECT_EQ(lines[2].detail, QStringLiteral("ЛОР"));
    EXPECT_EQ(lines[2].daysLeft, 4);

    const ui::Report report = reminders::reminderReport(reminders::reminderKind(ReminderKind::MedicalBooks), lines, scope,
                                                    QStringLiteral("ООО «Ромашка»"));
    ASSERT_EQ(report.rows.size(), 3u);
    // The flags run parallel to the rows, and only the overdue line is marked. The last column
    // follows the same split: -2 is written out as two days overdue, while 4 stays a bare number.
    EXPECT_EQ(report.marked, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(report.rows[0].last(), QStringLiteral("просрочено на 2 дн."));
    EXPECT_EQ(report.rows[2].last(), QStringLiteral("4"));
}

// A section record that keeps no organisation of its own (nfil 0) belongs to the
// organisation of its employee; one that keeps it goes by it. The list shows what the
// start-up check finds.
TEST(ReminderRule, SectionRecordWithoutOrganisationTakesItsEmployees)
{
    auto vade = emptyTable(u"vade");
    vade->append(employee({}));                                                        // 7: ours
    vade->append(employee({{QStringLiteral("nfam"), 8}, {QStringLiteral("nfil"), QStringLiteral("12")}}));  // 8: not
    // A history snapshot of 9 in our organisation says nothing of where 9 works now.
    vade->append(employee({{QStringLiteral("nfam"), 9}, {QStringLiteral("his"), true}}));
    vade->append(employee({{QStringLiteral("nfam"), 9}, {QStringLiteral("nfil"), QStringLiteral("12")}}));
    // Each case varies only the person and the organisation kept in the record, and what labels
    // its failures.
    struct Case {
        const char* what;
        qint64 nn;
        double nfil;
        bool due;
    };
    // A non-zero nfil decides alone, so person 99 with nfil 1 is due although no employee row
    // exists. With nfil 0 the employee is asked: 7 gives due, 8 works in organisation 12, and for
    // 99 there is nobody to ask, so the record is left out.
    const Case cases[] = {
        {"our employee, nfil 0", 7, 0.0, true},
        {"our employee, nfil ours", 7, 1.0, true},
        {"our employee, nfil another's", 7, 12.0, false},
        {"another's employee, nfil 0", 8, 0.0, false},
        {"moved on after a snapshot here, nfil 0", 9, 0.0, false},
        {"no such employee, nfil ours", 99, 1.0, true},
        {"no such employee, nfil 0", 99, 0.0, false},
    };
    const reminders::ReminderKindInfo& kind = reminders::reminderKind(ReminderKind::MedicalExaminations);
    reminders::ReminderScope scope;
    scope.basaooo = 1;
    // The blanks are deliberate input: the text must still match the employees' nfil "1".
    scope.upravl = QStringLiteral(" 1 ");
    scope.days = 7;
    scope.today = kToday;
    // Has to be filled before the checks, since records with nfil 0 are settled through it. It is
    // built once from the employee table and serves every case below.
    scope.employeeIsOurs = reminders::employeeOrganisations(*vade, scope.upravl);
    for (const Case& c : cases) {
        // A new table for each case keeps firstDueRecord from finding a row left by an earlier
        // one. The date is 3 days ahead with 7 allowed, so only the organisation can make a record
        // not due.
        auto medo = emptyTable(kind.table);
        const int recno = medo->append(section({{QStringLiteral("nn"), c.nn}, {QStringLiteral("nfil"), c.nfil},
                                                {kSrok, kToday.addDays(3)}}));
        EXPECT_EQ(reminders::isDueRecord(kind, *medo, recno, scope), c.due) << c.what;
        EXPECT_EQ(reminders::firstDueRecord(kind, *medo, scope), c.due ? recno : 0) << c.what;
        // The list has to agree with the check: a line for a due record and an empty list
        // otherwise, or a start-up check could open a list with nothing in it.
        EXPECT_EQ(reminders::reminderLines(kind, *medo, *vade, scope).size(), c.due ? 1u : 0u) << c.what;
    }
}

TEST(ReminderKinds, FourteenKindsInTheStartUpOrderEachWithItsOwnList)
{
    const auto kinds = reminders::reminderKinds();
    ASSERT_EQ(kinds.size(), 14u);
    QStringList forms;
    for (size_t i = 0; i < kinds.size(); ++i) {
        // A kind's enumerator value equals its position in this list, so a new kind has to be
        // inserted at the same place in both.
        EXPECT_EQ(static_cast<size_t>(kinds[i].kind), i);
        forms << kinds[i].listForm.toString();
        // Every field the rule reads exists in the declared table.
        auto table = emptyTable(kinds[i].table);
        for (const reminders::ReminderDate& date : kinds[i].dates)
            EXPECT_TRUE(table->hasField(date.field)) << kinds[i].table.toString().toStdString() << "."
                                                     << date.field.toString().toStdString();
        // The switch and the number of days are read from a settings table by column name, and a
        // misspelt name is caught here.
        auto settings = emptyTable(kinds[i].settingsTable);
        EXPECT_TRUE(settings->hasField(kinds[i].switchField));
        EXPECT_TRUE(settings->hasField(kinds[i].daysField));
    }
    // Pins the order of the kinds by the forms of their lists, so moving a kind fails here even if
    // its enumerator moves with it.
    EXPECT_EQ(forms, QStringList({QStringLiteral("opsob"), QStringLiteral("medobnap"), QStringLiteral("mednap"),
                                  QStringLiteral("attnap"), QStringLiteral("tbnap"), QStringLiteral("otnap"),
                                  QStringLiteral("povnap"), QStringLiteral("pernap"), QStringLiteral("dniron"),
                                  QStringLiteral("regnap"), QStringLiteral("patnap"), QStringLiteral("pasnap"),
                                  QStringLiteral("vodnap"), QStringLiteral("dognap")}));
    EXPECT_EQ(reminders::reminderKind(ReminderKind::MedicalBooks).dates.size(), 16u);

    // The menu lists every kind once.
    std::set<ReminderKind> inMenu(reminders::menuReminderOrder().begin(), reminders::menuReminderOrder().end());
    EXPECT_EQ(reminders::menuReminderOrder().size(), 14u);
    EXPECT_EQ(inMenu.size(), 14u);
    EXPECT_EQ(reminders::menuReminderOrder().front(), ReminderKind::Birthdays);
}

}  // namespace
