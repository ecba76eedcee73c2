/*
 * Runs the employee list report on a scratch SQLite database and checks its rows, its footer and
 * the working table it leaves behind. The fixture is built anew for each test, so each one starts
 * from the same six vade rows. The organisation to list is chosen through t.g.upravl, which has to
 * be set before the report is made. Only two of the six rows belong in the first test's list; the
 * other four each give a reason to be left out.
 */
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "shell/employee_list_report.h"

#include "shell_test_context.h"
#include "test_databases.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ShellTestContext;
using testing_support::ScratchDatabase;

class EmployeeList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its database.
        ASSERT_TRUE(scratch.error().isEmpty()) << scratch.error().toStdString();
        // The one row with a value for each column of the report. It is inserted before Абрамова
        // yet expected after her, so a list in insertion order fails.
        add({{QStringLiteral("nono"), 1}, {QStringLiteral("nfam"), 1}, {QStringLiteral("nfil"), QStringLiteral("1")},
             {QStringLiteral("tn"), QStringLiteral("17")}, {QStringLiteral("family"), QStringLiteral("Петров")},
             {QStringLiteral("name"), QStringLiteral("Иван")}, {QStringLiteral("name1"), QStringLiteral("Ильич")},
             {QStringLiteral("spod"), QStringLiteral("Бухгалтерия")}, {QStringLiteral("doltru"), QStringLiteral("Бухгалтер")},
             {QStringLiteral("dattru"), QDate(2019, 4, 1)}, {QStringLiteral("sdtru"), QDate(2025, 3, 31)},
             {QStringLiteral("staob"), QStringLiteral("21 год 2 месяца 5 дней")},
             {QStringLiteral("stanep"), QStringLiteral("5 лет")}, {QStringLiteral("stamsm"), QStringLiteral("4 года")}});
        // No birth date, no hire date: listed all the same.
        add({{QStringLiteral("nono"), 2}, {QStringLiteral("nfam"), 2}, {QStringLiteral("nfil"), QStringLiteral("1")},
             {QStringLiteral("family"), QStringLiteral("Абрамова")}, {QStringLiteral("name"), QStringLiteral("Анна")}});
        // Has a date in `duvol`, which alone must keep it out of the list of organisation 1.
        add({{QStringLiteral("nono"), 3}, {QStringLiteral("nfam"), 3}, {QStringLiteral("nfil"), QStringLiteral("1")},
             {QStringLiteral("family"), QStringLiteral("Уволенный")}, {QStringLiteral("duvol"), QDate(2023, 1, 9)}});
        // Shares `nfam` and family with the first row but has `his` set: if such rows were listed,
        // Петров would appear twice.
        add({{QStringLiteral("nono"), 4}, {QStringLiteral("nfam"), 1}, {QStringLiteral("nfil"), QStringLiteral("1")},
             {QStringLiteral("his"), true}, {QStringLiteral("family"), QStringLiteral("Петров")},
             {QStringLiteral("datizm"), QDateTime(QDate(2024, 1, 5), QTime(10, 0))}});
        // Another `his` row, this time with `nfam` 0 and no family.
        add({{QStringLiteral("nono"), 5}, {QStringLiteral("nfam"), 0}, {QStringLiteral("nfil"), QStringLiteral("1")},
             {QStringLiteral("his"), true}, {QStringLiteral("doltru"), QStringLiteral("Кассир")}});
        // "12" begins with "1", so a comparison by prefix would bring this row into the list of
        // organisation 1.
        add({{QStringLiteral("nono"), 6}, {QStringLiteral("nfam"), 6}, {QStringLiteral("nfil"), QStringLiteral("12")},
             {QStringLiteral("family"), QStringLiteral("Другая")}});
    }

    // A failed ASSERT returns from this helper only, so SetUp goes on to the next row; the failure
    // still counts as fatal and the test body is skipped.
    void add(const data::FieldValues& values)
    {
        const data::Status s = data::insertRow(scratch.db(), *data::findTable(u"vade"), values);
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
    }

    // Must be declared before `t`, which is built from scratch.db(): members are constructed in
    // the order of declaration.
    ScratchDatabase scratch{ScratchDatabase::Kind::Sqlite, ScratchDatabase::Contents::Schema};
    ShellTestContext t{scratch.db()};
};

TEST_F(EmployeeList, ListsTheOrganisationsWorkingEmployeesInFamilyOrder)
{
    const data::Result<ui::Report> report = shell::employeeListReport(t.ctx);
    ASSERT_TRUE(report.ok()) << report.status.message().toStdString();
    const ui::Report& r = report.value;
    EXPECT_EQ(r.objectName, QStringLiteral("joursot"));
    EXPECT_EQ(r.title, QStringLiteral("Список сотрудников"));
    EXPECT_TRUE(r.headerLines.contains(QStringLiteral("ООО «Ромашка»")));
    // Has to be fatal, as the rows are indexed next.
    ASSERT_EQ(r.rows.size(), 2u);
    // The first cell is the place in the list, not a stored number: Абрамова has `nfam` 2 and gets
    // "1". Missing values and dates give empty cells, and a missing `name1` leaves no blank after
    // the name.
    EXPECT_EQ(r.rows[0], (QStringList{QStringLiteral("1"), QString(), QStringLiteral("Абрамова Анна"), QString(), QString(),
                                      QString(), QString(), QString(), QString(), QString()}));
    EXPECT_EQ(r.rows[1],
              (QStringList{QStringLiteral("2"), QStringLiteral("17"), QStringLiteral("Петров Иван Ильич"),
                           QStringLiteral("Бухгалтерия"), QStringLiteral("Бухгалтер"), QStringLiteral("01.04.2019"),
                           QStringLiteral("31.03.2025"), QStringLiteral("21 год 2 месяца 5 дней"), QStringLiteral("5 лет"),
                           QStringLiteral("4 года")}));
    EXPECT_EQ(r.footerLines, QStringList{QStringLiteral("Всего: 2")});
    // What the next form finds: the filtered table, at its first row.
    const data::WorkTable& vade = t.ws.table(u"vade");
    EXPECT_EQ(vade.viewCount(), 2);
    // Абрамова was inserted second, so finding her here shows that the table keeps the report's
    // order.
    EXPECT_EQ(vade.text(u"family"), QStringLiteral("Абрамова"));
}

TEST_F(EmployeeList, OrganisationTwelveIsNotOrganisationOne)
{
    // Only the row whose `nfil` is exactly "12" may come back.
    t.g.upravl = QStringLiteral("12");
    const data::Result<ui::Report> report = shell::employeeListReport(t.ctx);
    ASSERT_TRUE(report.ok());
    ASSERT_EQ(report.value.rows.size(), 1u);
    EXPECT_EQ(report.value.rows[0][2], QStringLiteral("Другая"));
}

TEST_F(EmployeeList, AnOrganisationWithoutEmployeesGivesAnEmptyList)
{
    // No row of SetUp has this number. The result is still a success, with a footer that counts 0.
    t.g.upravl = QStringLiteral("7");
    const data::Result<ui::Report> report = shell::employeeListReport(t.ctx);
    ASSERT_TRUE(report.ok());
    EXPECT_TRUE(report.value.rows.empty());
    EXPECT_EQ(report.value.footerLines, QStringList{QStringLiteral("Всего: 0")});
}

TEST_F(EmployeeList, OpensThePrintPreview)
{
    shell::printEmployeeList(t.ctx);
    // The form goes by the report's objectName, and it must be the only one opened.
    EXPECT_EQ(t.prompter.forms, QStringList{QStringLiteral("joursot")});
    EXPECT_TRUE(t.prompter.errors.isEmpty());
    EXPECT_TRUE(t.reported.isEmpty());
}

}  // namespace
