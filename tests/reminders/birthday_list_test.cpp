/*
 * Checks the birthday lists from the rule up to the window. The first tests work on tables in
 * memory: marking jubilees, choosing the month's employees, and exporting them to a workbook whose
 * XML is read back. The BirthdayListForm tests run against a database filled in SetUp: they load
 * the tables into a workspace, drive the form through its widgets, and read the result back
 * through a fresh workspace, so that they see what was stored and not what the form holds.
 * Printing, opening a file and opening the card are caught by the test context or by callbacks.
 */
#include "data/connection/connection.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "documents/engine/package.h"
#include "office_text.h"
#include "reminders/birthday_export.h"
#include "reminders/birthday_list.h"
#include "reminders/birthday_rule.h"
#include "shell_test_context.h"
#include "test_databases.h"
#include "ui/report.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

namespace {

using testing_support::OnEachDatabase;
using testing_support::ShellTestContext;

using Row = std::map<QString, QVariant>;

// Dereferences the result at once, so the name must be that of a table in the schema.
const data::TableDef& def(const char* name) { return *data::findTable(QString::fromLatin1(name)); }

// An employee who is neither dismissed nor a history row; the tests add the one field that should
// exclude the person. The organisation nfil is 1 unless another is given.
Row person(const QString& family, const QDate& birth, const QString& nfil = QStringLiteral("1"))
{
    return {{QStringLiteral("nfam"), 1}, {QStringLiteral("family"), family}, {QStringLiteral("name"), QStringLiteral("Анна")},
            {QStringLiteral("name1"), QStringLiteral("Петровна")}, {QStringLiteral("drosh"), birth},
            {QStringLiteral("nfil"), nfil}};
}

TEST(Jubilees, MarkWorkingEmployeesReachingAJubileeAgeThisCalendarYear)
{
    auto vade = data::makeWorkTable(def("vade"));
    struct Case {
        int born;
        bool jubilee;
    };
    // December births count all year long: the test is by calendar years.
    const Case cases[] = {{2005, true}, {1975, true}, {1970, true}, {1960, true}, {1945, true},
                          {1980, false}, {1940, false}, {1935, false}, {2006, false}};
    std::vector<int> rows;
    for (const Case& c : cases)
        rows.push_back(vade->append(person(QStringLiteral("Юбиляр"), QDate(c.born, 12, 31))));
    // Would be 50 in 2025 and so a jubilee; only the dismissal date keeps the mark away. The
    // history row below is built on the same year for the same reason.
    Row dismissed = person(QStringLiteral("Уволенный"), QDate(1975, 5, 1));
    dismissed[QStringLiteral("duvol")] = QDate(2024, 1, 1);
    const int dismissedRow = vade->append(dismissed);
    Row snapshot = person(QStringLiteral("История"), QDate(1975, 5, 1));
    snapshot[QStringLiteral("his")] = true;
    const int snapshotRow = vade->append(snapshot);
    // An old mark is cleared, and the organisation does not matter.
    Row stale = person(QStringLiteral("Старая метка"), QDate(1981, 3, 3), QStringLiteral("12"));
    // Turns 44 in 2025, so the mark set here can only be a leftover that markJubilees has to
    // remove.
    stale[QStringLiteral("kl2")] = true;
    const int staleRow = vade->append(stale);
    // Turns 60 in organisation 12, while the jubilees above belong to organisation 1; both are
    // marked in one call.
    const int otherOrganisation = vade->append(person(QStringLiteral("Другая"), QDate(1965, 3, 3), QStringLiteral("12")));

    reminders::markJubilees(*vade, 2025);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(vade->valueAt(rows[i], u"kl2").toBool(), cases[i].jubilee) << "born " << cases[i].born;
    EXPECT_FALSE(vade->valueAt(dismissedRow, u"kl2").toBool());
    EXPECT_FALSE(vade->valueAt(snapshotRow, u"kl2").toBool());
    EXPECT_FALSE(vade->valueAt(staleRow, u"kl2").toBool());
    EXPECT_TRUE(vade->valueAt(otherOrganisation, u"kl2").toBool());
}

TEST(BirthdayMonth, ListsWorkingEmployeesOfTheOrganisationBornInTheMonth)
{
    auto vade = data::makeWorkTable(def("vade"));
    // 29 February counts as a February birthday even when the current year has no such day, and 1
    // March, right after it, does not.
    const int leapDay = vade->append(person(QStringLiteral("Високосная"), QDate(2000, 2, 29)));
    const int march = vade->append(person(QStringLiteral("Мартовская"), QDate(2000, 3, 1)));
    const int twelve = vade->append(person(QStringLiteral("Чужая"), QDate(2000, 2, 10), QStringLiteral("12")));
    // An invalid date belongs to no month, so an employee without a birth date is left out of the
    // list.
    const int noDate = vade->append(person(QStringLiteral("Без даты"), QDate()));
    EXPECT_TRUE(reminders::isInBirthdayMonth(*vade, leapDay, 2, QStringLiteral("1")));
    EXPECT_FALSE(reminders::isInBirthdayMonth(*vade, march, 2, QStringLiteral("1")));
    EXPECT_FALSE(reminders::isInBirthdayMonth(*vade, twelve, 2, QStringLiteral("1")));
    EXPECT_TRUE(reminders::isInBirthdayMonth(*vade, twelve, 2, QStringLiteral("12")));
    EXPECT_FALSE(reminders::isInBirthdayMonth(*vade, leapDay, 2, QStringLiteral("12")));
    EXPECT_FALSE(reminders::isInBirthdayMonth(*vade, noDate, 2, QStringLiteral("1")));
    // Blanks around the name are ignored but the case of the letters is not. The answer 0 stands
    // for text that is no month, which keeps it apart from the valid range 1 to 12.
    EXPECT_EQ(reminders::monthNumber(QStringLiteral(" май ")), 5);
    EXPECT_EQ(reminders::monthNumber(QStringLiteral("Май")), 0);
    EXPECT_EQ(reminders::monthNumber(QString()), 0);
}

// The first sheet's XML of a workbook.
QString firstSheet(const QString& file)
{
    // A file that cannot be opened or read gives an empty string without a failure of its own; the
    // caller's search in the text then fails instead.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const std::optional<documents::engine::Package> workbook = documents::engine::readPackage(f.readAll(), nullptr);
    const QString part = QStringLiteral("xl/worksheets/sheet1.xml");
    return workbook && workbook->has(part) ? QString::fromUtf8(workbook->part(part)) : QString();
}

// The texts of the workbook's cells in the order they were written; a workbook that cannot
// be read is a failure of the test.
QStringList workbookStrings(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << file.toStdString();
        return {};
    }
    QString error;
    const std::optional<documents::engine::Package> workbook = documents::engine::readPackage(f.readAll(), &error);
    const QString part = QStringLiteral("xl/sharedStrings.xml");
    // Cell texts are looked for in the shared strings part, so a workbook that stored them
    // elsewhere would be reported here and not pass as empty.
    if (!workbook || !workbook->has(part)) {
        ADD_FAILURE() << file.toStdString() << " is no workbook with shared strings: " << error.toStdString();
        return {};
    }
    const QString xml = QString::fromUtf8(workbook->part(part));
    QStringList texts;
    qsizetype at = 0;
    // Matches the opening tag with or without attributes, which is why the text starts after the
    // next closing bracket and not at a fixed distance. Closing tags begin with a slash and are
    // not matched. The texts are returned as they stand in the XML, with entities left undecoded.
    while ((at = xml.indexOf(QStringLiteral("<t"), at)) >= 0) {
        const qsizetype start = xml.indexOf(QLatin1Char('>'), at) + 1;
        const qsizetype end = xml.indexOf(QStringLiteral("</t>"), start);
        texts << xml.mid(start, end - start);
        at = end;
    }
    return texts;
}

// The exported rows follow the working table's stored order, not the list's family order,
// and each layout writes its own title and header.
TEST(BirthdayExport, WritesTheMonthRowsInStoredOrderUnderEitherLayout)
{
    auto vade = data::makeWorkTable(def("vade"));
    // Stored before Алексеева although it comes later in the alphabet, so the stored order and the
    // family order give different results.
    Row second = person(QStringLiteral("Яковлева"), QDate(1990, 4, 2));
    second[QStringLiteral("tn")] = QStringLiteral("7");
    second[QStringLiteral("spod")] = QStringLiteral("Бухгалтерия");
    second[QStringLiteral("doltru")] = QStringLiteral("Бухгалтер");
    vade->append(second);
    vade->append(person(QStringLiteral("Другой месяц"), QDate(1990, 5, 2)));
    vade->append(person(QStringLiteral("Алексеева"), QDate(1985, 4, 20)));
    // Puts the table into an order before the export; the rows are still expected as they were
    // appended.
    vade->setOrder(QStringLiteral("1"));
    const auto rows = reminders::birthdayExportRows(*vade, 4, QStringLiteral("1"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, QStringLiteral("Яковлева Анна Петровна"));
    EXPECT_EQ(rows[0].birth, QStringLiteral("02.04.1990"));
    EXPECT_EQ(rows[1].name, QStringLiteral("Алексеева Анна Петровна"));

    QTemporaryDir dir;
    // Both passes write to the same path, so the second also shows that an existing workbook is
    // replaced.
    for (auto layout : {reminders::BirthdaySheetLayout::OfficeSuite, reminders::BirthdaySheetLayout::Excel}) {
        const QString file = dir.filePath(QStringLiteral("list.xlsx"));
        // An empty string means success; otherwise the text would be the error.
        ASSERT_EQ(reminders::writeBirthdayWorkbook(file, rows, layout), QString());
        ASSERT_TRUE(QFile::exists(file));
        // No partial file may remain beside the finished workbook.
        EXPECT_FALSE(QFile::exists(file + QStringLiteral(".part")));
        const QStringList texts = workbookStrings(file);
        ASSERT_FALSE(texts.isEmpty());
        const bool suite = layout == reminders::BirthdaySheetLayout::OfficeSuite;
        // The first strings are the title and then the headers from the left. The two layouts
        // differ in the first header by a single dot.
        EXPECT_EQ(texts.mid(0, 3), QStringList({QStringLiteral("Список сотрудников"),
                                               suite ? QStringLiteral("Таб.№") : QStringLiteral("Таб №"),
                                               QStringLiteral("Фамилия/Имя/Отчество")}));
        EXPECT_LT(texts.indexOf(QStringLiteral("Яковлева Анна Петровна")),
                  texts.indexOf(QStringLiteral("Алексеева Анна Петровна")));
        EXPECT_TRUE(texts.contains(QStringLiteral("Бухгалтерия")));
        // A Russian office prints on A4, whatever paper the office suite would assume.
        EXPECT_TRUE(firstSheet(file).contains(QStringLiteral("paperSize=\"9\""))) << firstSheet(file).toStdString();
    }
}

// The office suite's columns take their optimal width: as wide as the widest of the header
// and the values, a long value widening its own column alone; the sheet prints one
// portrait page wide.
TEST(BirthdayExport, OfficeSuiteColumnsTakeTheWidthOfTheirTexts)
{
    const QStringList headers{QStringLiteral("Таб.№"), QStringLiteral("Фамилия/Имя/Отчество"),
                              QStringLiteral("Структурное подразделение(Отдел)"), QStringLiteral("Должность"),
                              QStringLiteral("Дата рождения")};
    const reminders::BirthdayExportRow one{QStringLiteral("7"), QStringLiteral("Яковлева Анна Петровна"),
                                           QStringLiteral("Бухгалтерия"), QStringLiteral("Бухгалтер"),
                                           QStringLiteral("02.04.1990")};
    // Without rows the widths come from the headers alone, which gives the baseline for the
    // comparisons below.
    const auto headed = reminders::birthdayColumnWidths(headers, {}, 9);
    const auto widths = reminders::birthdayColumnWidths(headers, {one}, 9);
    ASSERT_EQ(widths.size(), 5u);
    // The name is longer than its header; every other column is as wide as its header.
    EXPECT_GT(widths[1], headed[1]);
    for (size_t c : {0u, 2u, 3u, 4u})
        EXPECT_EQ(widths[c], headed[c]) << c;
    // A header of 32 characters at 9 points needs more room than one of 5.
    EXPECT_GT(headed[2], 4 * headed[0]);
    // A copy with only the position changed, so a difference in any other column would mean that
    // one column's text leaks into another's width.
    reminders::BirthdayExportRow longer = one;
    longer.position = QStringLiteral("Ведущий специалист по охране труда и технике безопасности");
    const auto wider = reminders::birthdayColumnWidths(headers, {one, longer}, 9);
    EXPECT_GT(wider[3], widths[3]);
    for (size_t c : {0u, 1u, 2u, 4u})
        EXPECT_EQ(wider[c], widths[c]) << c;

    // The sheet as the office suite prints it: one portrait page.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("list.xlsx"));
    ASSERT_EQ(reminders::writeBirthdayWorkbook(file, {one}, reminders::BirthdaySheetLayout::OfficeSuite), QString());
    // The width checks and the writing come before this point because they need no office program;
    // the rendering after it does.
    SHTATORIA_REQUIRE_OFFICE();
    const auto shown = testing_support::renderWithOffice(file, dir.path());
    ASSERT_TRUE(shown.converted) << shown.failure.toStdString();
    EXPECT_EQ(testing_support::pdfPageCount(shown.pdf), 1);
    EXPECT_TRUE(shown.text.contains(QStringLiteral("Яковлева Анна Петровна"))) << shown.text.toStdString();
}

// Fills a database with two employees who belong in the current month's list and five who each
// miss it for one reason: another organisation, a dismissal, a history row, no birth date, another
// month. Tests call loadTables before they build the form themselves, since the list works on the
// workspace's tables.
class BirthdayListForm : public OnEachDatabase {
protected:
    void SetUp() override
    {
        OnEachDatabase::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be asked for here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Read once and shared by the tests, so the dates entered and the dates expected come from
        // the same day.
        today = QDate::currentDate();
        month = today.month();
        // In the month list, in family order: Белова (a jubilee), Волкова; never the others.
        add(1, 1, QStringLiteral("Волкова"), QDate(today.year() - 42, month, 2));
        // Turns 50 this year and is therefore a jubilee, while Волкова turns 42 and is not. Days 1
        // and 2 exist in every month, so the dates are valid whenever the test runs.
        add(2, 2, QStringLiteral("Белова"), QDate(today.year() - 50, month, 1));
        add(3, 3, QStringLiteral("Чужая"), QDate(1980, month, 3), {{QStringLiteral("nfil"), QStringLiteral("12")}});
        add(4, 4, QStringLiteral("Уволенная"), QDate(1980, month, 4), {{QStringLiteral("duvol"), QDate(2020, 1, 1)}});
        // The history row has the same nfam 2 as the current row of Белова but its own nono 5, so
        // showing it would put the family in the list twice.
        add(5, 2, QStringLiteral("Белова"), QDate(today.year() - 50, month, 1), {{QStringLiteral("his"), true}});
        add(6, 6, QStringLiteral("Без даты"), QDate());
        // The month after the current one, with December leading to January: 12 % 12 + 1 is 1.
        add(7, 7, QStringLiteral("Другой месяц"), QDate(1980, month % 12 + 1, 5));
    }

    // Inserts one row of vade with working defaults; entries in more replace a default of the same
    // name or add a field. The assertion leaves only this method, but a fatal failure during SetUp
    // keeps the test body from running.
    void add(qint64 nono, qint64 nfam, const QString& family, const QDate& birth, const data::FieldValues& more = {})
    {
        data::FieldValues v{{QStringLiteral("nono"), nono},   {QStringLiteral("nfam"), nfam},
                            {QStringLiteral("nfil"), QStringLiteral("1")}, {QStringLiteral("family"), family},
                            {QStringLiteral("name"), QStringLiteral("Анна")},
                            {QStringLiteral("name1"), QStringLiteral("Ивановна")},
                            {QStringLiteral("drosh"), birth}};
        for (const auto& [k, value] : more)
            v[k] = value;
        ASSERT_TRUE(data::insertRow(db(), def("vade"), v).ok());
    }

    // Loads the employees and the reminder settings, the two tables the form expects to find open.
    void loadTables(ShellTestContext& t)
    {
        ASSERT_TRUE(data::zapros(db(), t.ws, u"vade").ok());
        ASSERT_TRUE(data::zapros(db(), t.ws, u"nap").ok());
    }

    // Reads column 0 from the grid's model, so the result is what the user sees, in the order
    // shown.
    QStringList families(QTableView* grid)
    {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            out << grid->model()->index(r, 0).data().toString();
        return out;
    }

    QString storedMonth()
    {
        // A fresh workspace forces a read from the database. EXPECT is used because an ASSERT
        // cannot stand in a function that returns a value.
        data::Workspace ws;
        EXPECT_TRUE(data::zapros(db(), ws, u"dnrol").ok());
        data::WorkTable& dnrol = ws.table(u"dnrol");
        return dnrol.view().empty() ? QString() : dnrol.valueAt(dnrol.view().front(), u"mes").toString();
    }

    QDate today;
    int month = 0;
};

TEST_P(BirthdayListForm, MonthListOpensOnTheCurrentMonthAndKeepsTheChoiceForEveryone)
{
    ShellTestContext t(db());
    loadTables(t);
    {
        // Lives in its own block, so the first form is gone before the second one is opened on the
        // stored month.
        reminders::BirthdayList list(t.ctx, reminders::BirthdayList::Mode::Month);
        auto* grid = list.findChild<QTableView*>(QStringLiteral("grid"));
        auto* box = list.findChild<QComboBox*>(QStringLiteral("monthBox"));
        EXPECT_EQ(list.objectName(), QStringLiteral("dniro"));
        EXPECT_EQ(list.month(), month);
        EXPECT_EQ(box->currentIndex(), -1);  // nothing stored yet: the box names no month
        EXPECT_EQ(families(grid), QStringList({QStringLiteral("Белова"), QStringLiteral("Волкова")}));
        // The jubilee row has a red background and the ordinary row a white one.
        EXPECT_EQ(grid->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
        EXPECT_EQ(grid->model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));

        const int next = month % 12 + 1;
        box->setCurrentIndex(next - 1);
        // Setting the index from code does not emit activated, which Qt keeps for a choice made by
        // the user, so the signal is sent by hand. The index counts from zero while months count
        // from one, hence next - 1.
        Q_EMIT box->activated(next - 1);
        EXPECT_EQ(families(grid), QStringList{QStringLiteral("Другой месяц")});
        EXPECT_EQ(storedMonth(), reminders::monthNames().at(next - 1));
    }
    // The next opening, by anyone, starts on the stored month.
    ShellTestContext other(db());
    loadTables(other);
    reminders::BirthdayList again(other.ctx, reminders::BirthdayList::Mode::Month);
    EXPECT_EQ(again.month(), month % 12 + 1);
    // The index for the following month: in December the month is 1 and 12 % 12 gives index 0.
    EXPECT_EQ(again.findChild<QComboBox*>(QStringLiteral("monthBox"))->currentIndex(), month % 12);
}

TEST_P(BirthdayListForm, AStoredTextThatIsNoMonthFallsBackToTheCurrentMonth)
{
    // Begins with a month's name in the wrong case and has a second word, so only a match of the
    // whole text can reject it. The list then behaves as if nothing were stored, and the box names
    // no month.
    ASSERT_TRUE(data::updateRow(db(), def("dnrol"), {}, {{QStringLiteral("mes"), QStringLiteral("Май месяц")}}).ok());
    ShellTestContext t(db());
    loadTables(t);
    reminders::BirthdayList list(t.ctx, reminders::BirthdayList::Mode::Month);
    EXPECT_EQ(list.month(), month);
    EXPECT_EQ(list.findChild<QComboBox*>(QStringLiteral("monthBox"))->currentIndex(), -1);
}

// A corrected cell reaches the server row of that employee only; a correction the server
// refuses is reported and the list keeps what the server holds.
TEST_P(BirthdayListForm, EditedCellIsSavedByItsRowKey)
{
    ShellTestContext t(db());
    loadTables(t);
    reminders::BirthdayList list(t.ctx, reminders::BirthdayList::Mode::Month);
    QAbstractItemModel* model = list.findChild<QTableView*>(QStringLiteral("grid"))->model();
    // Row 1 is Волкова with nono 1, since the list is in family order. The blanks must be trimmed,
    // and the apostrophe must reach the database intact.
    ASSERT_TRUE(model->setData(model->index(1, 0), QStringLiteral("  О'Нил "), Qt::EditRole));
    // The new date stays in the current month and the new surname still sorts after Белова, so row
    // 1 is the same employee for both edits.
    ASSERT_TRUE(model->setData(model->index(1, 3), QDate(1983, month, 9), Qt::EditRole));

    data::Workspace check;
    ASSERT_TRUE(data::zapros(db(), check, u"vade").ok());
    data::WorkTable& vade = check.table(u"vade");
    // locate makes the matching row the current one, and text and date then read from it.
    ASSERT_TRUE(vade.locate([](const data::WorkTable& v, int r) { return v.valueAt(r, u"nono").toLongLong() == 1; }));
    EXPECT_EQ(vade.text(u"family"), QStringLiteral("О'Нил"));
    EXPECT_EQ(vade.date(u"drosh"), QDate(1983, month, 9));
    // The neighbouring employee must be unchanged, which proves that the update was limited by the
    // row's key.
    ASSERT_TRUE(vade.locate([](const data::WorkTable& v, int r) { return v.valueAt(r, u"nono").toLongLong() == 2; }));
    EXPECT_EQ(vade.text(u"family"), QStringLiteral("Белова"));

    {
        // Removing the table behind the form's back makes the next save fail on the server, while
        // the list still has its rows in memory.
        data::Connection c = db().connect();
        ASSERT_TRUE(data::exec(c, QStringLiteral("drop"), QStringLiteral("DROP TABLE \"vade\"")).ok());
    }
    // A failed save is expected to return false, leave the old text in the cell and give exactly
    // one report to the user.
    EXPECT_FALSE(model->setData(model->index(0, 1), QStringLiteral("Мария"), Qt::EditRole));
    EXPECT_EQ(model->index(0, 1).data().toString(), QStringLiteral("Анна"));
    EXPECT_EQ(t.reported.size(), 1);
}

TEST_P(BirthdayListForm, ReminderSettingsAreSavedToTheSettingsRow)
{
    ShellTestContext t(db());
    loadTables(t);
    reminders::BirthdayList list(t.ctx, reminders::BirthdayList::Mode::Month);
    auto* on = list.findChild<QCheckBox*>(QStringLiteral("reminderOn"));
    auto* days = list.findChild<QSpinBox*>(QStringLiteral("daysBox"));
    // Changing the check box emits its signal by itself. The spin box emits editingFinished only
    // when the user ends the input, so after setValue the test has to send it.
    on->setChecked(true);
    days->setValue(12);
    Q_EMIT days->editingFinished();

    data::Workspace check;
    ASSERT_TRUE(data::zapros(db(), check, u"nap").ok());
    data::WorkTable& nap = check.table(u"nap");
    // Moves to the settings row before it is read; kl holds the switch and kol the number of days.
    nap.first();
    EXPECT_TRUE(nap.logical(u"kl"));
    EXPECT_EQ(nap.integer(u"kol"), 12);
}

// The reminder under the list is gone through in the order shown: the days clicked into and
// typed, Shift+Tab comes back to «Включить напоминание» left of them, whose Space switches the
// reminder on; the list stays open.
TEST_P(BirthdayListForm, ShiftTabFromTheReminderDaysComesToItsSwitch)
{
    ShellTestContext t(db());
    loadTables(t);
    reminders::BirthdayList list(t.ctx, reminders::BirthdayList::Mode::Month);
    list.show();
    QApplication::setActiveWindow(&list);
    // Keyboard focus goes only to widgets of an active window, so the clicks and keys below would
    // otherwise miss their targets.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    auto* days = list.findChild<QSpinBox*>(QStringLiteral("daysBox"));
    // The click goes to the line edit inside the spin box, the part that takes typed text.
    QTest::mouseClick(days->findChild<QLineEdit*>(), Qt::LeftButton);
    // Selects the old number so that the typed 12 replaces it. The focus widget is asked for again
    // at each key, so every key goes where the focus really is.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    // Leaving the spin box ends the editing and so saves the days; no signal is sent by hand here.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    data::Workspace check;
    ASSERT_TRUE(data::zapros(db(), check, u"nap").ok());
    data::WorkTable& nap = check.table(u"nap");
    nap.first();
    EXPECT_EQ(nap.integer(u"kol"), 12);
    EXPECT_TRUE(nap.logical(u"kl"));
    // A key that landed on the wrong button could have closed the list or opened a form; neither
    // may have happened.
    EXPECT_TRUE(list.isVisible());
    EXPECT_TRUE(t.prompter.forms.isEmpty()) << t.prompter.forms.join(u' ').toStdString();
}

// Printing goes through the list report; the export writes a workbook and opens it.
TEST_P(BirthdayListForm, PrintsThePreviewOrExportsTheWorkbook)
{
    ShellTestContext t(db());
    loadTables(t);
    reminders::BirthdayList list(t.ctx, reminders::BirthdayList::Mode::Month);
    const ui::Report report = list.report();
    // The report holds the same two rows in the same order as the grid, with the full name in
    // column 2 and the jubilee flag kept separately in marked.
    ASSERT_EQ(report.rows.size(), 2u);
    EXPECT_EQ(report.objectName, QStringLiteral("joursotd"));
    EXPECT_EQ(report.rows[0][2], QStringLiteral("Белова Анна Ивановна"));
    EXPECT_EQ(report.marked, (std::vector<bool>{true, false}));

    auto* print = list.findChild<QToolButton*>(QStringLiteral("printButton"));
    print->click();
    // With the export box off, the button shows the report as a form, which the context's prompter
    // records by its object name.
    EXPECT_EQ(t.prompter.forms, QStringList{QStringLiteral("joursotd")});

    QString opened;
    // Takes the place of opening the workbook in an outside program; true tells the list that the
    // file was opened.
    list.setFileOpener([&opened](const QString& file) {
        opened = file;
        return true;
    });
    auto* exportBox = list.findChild<QCheckBox*>(QStringLiteral("exportBox"));
    EXPECT_EQ(exportBox->text(), QStringLiteral("в MS Excel"));
    exportBox->setChecked(true);
    // A preview belongs to the printed report, so its box is switched off while the export is
    // chosen.
    EXPECT_FALSE(list.findChild<QCheckBox*>(QStringLiteral("preview"))->isEnabled());
    print->click();
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_TRUE(QFile::exists(opened));
    EXPECT_TRUE(opened.startsWith(t.home.path()));
    // Still one form, the one from the first click: the export does not show the report as well.
    EXPECT_EQ(t.prompter.forms.size(), 1);
}

// The export says it is at work in the Excel layout, and a month without birthdays gives
// no workbook at all, in either layout.
TEST_P(BirthdayListForm, ExportWritesAWorkbookOnlyWhenThereAreRows)
{
    struct Case {
        const char* name;
        int oof;
        bool emptyMonth;
        bool waitShown;
    };
    // The cases with rows stand first on purpose. The month chosen in an empty case is stored in
    // the database and the next list opens on it, so a case that needs the current month could not
    // follow.
    for (const Case& c : {Case{"Excel layout", 0, false, true}, Case{"office-suite layout", 1, false, false},
                          Case{"Excel layout, no birthdays", 0, true, false},
                          Case{"office-suite layout, no birthdays", 1, true, false}}) {
        SCOPED_TRACE(c.name);
        ShellTestContext t(db());
        // Chooses the layout: 0 gives the Excel one and 1 the office suite's. It is set before the
        // list is built.
        t.g.oof = c.oof;
        loadTables(t);
        reminders::BirthdayList list(t.ctx, reminders::BirthdayList::Mode::Month);
        if (c.emptyMonth) {
            // Two months ahead, where nobody is born, as SetUp uses only the current month and the
            // next. In November (11 + 1) % 12 + 1 gives 1, in December 2.
            const int nobody = (month + 1) % 12 + 1;
            auto* box = list.findChild<QComboBox*>(QStringLiteral("monthBox"));
            box->setCurrentIndex(nobody - 1);
            Q_EMIT box->activated(nobody - 1);
        }
        QStringList opened;
        list.setFileOpener([&opened](const QString& file) {
            opened << file;
            return true;
        });
        list.findChild<QCheckBox*>(QStringLiteral("exportBox"))->setChecked(true);
        list.findChild<QToolButton*>(QStringLiteral("printButton"))->click();

        const QString wait = QStringLiteral("ПОДОЖДИТЕ! Идет формирование данных для таблицы EXCEL");
        EXPECT_EQ(t.prompter.shown.contains(wait), c.waitShown) << t.prompter.shown.join(u'|').toStdString();
        // The trailing star also catches an unfinished file that has a further ending, so a count
        // of 1 means that nothing was left beside the workbook.
        const QStringList written = QDir(t.home.filePath(QStringLiteral("shabl")))
                                        .entryList({QStringLiteral("*.xlsx*")}, QDir::Files);
        EXPECT_EQ(written.size(), c.emptyMonth ? 0 : 1) << written.join(u'|').toStdString();
        EXPECT_EQ(opened.size(), c.emptyMonth ? 0 : 1);
        EXPECT_EQ(t.prompter.errors, QStringList());
        if (c.emptyMonth) {
            // Comparing the whole list shows that the waiting message does not appear either when
            // there is nothing to export.
            EXPECT_EQ(t.prompter.shown,
                      QStringList{QStringLiteral("Нет сотрудников для выгрузки: таблица не сформирована.")});
        }
    }
}

// The card button prepares the card as the register would and keeps the list on its row.
TEST_P(BirthdayListForm, CardButtonLoadsTheCardTablesAndKeepsToTheEmployee)
{
    ShellTestContext t(db());
    t.g.podrosos = 1;
    loadTables(t);
    reminders::BirthdayList list(t.ctx, reminders::BirthdayList::Mode::Month);
    auto* grid = list.findChild<QTableView*>(QStringLiteral("grid"));
    // The card is opened for the current row, so the test first moves away from the top one.
    grid->setCurrentIndex(grid->model()->index(1, 0));  // Волкова, nono 1
    int ftomnapp = -1;
    qint64 bal1 = 0;
    int cards = 0;
    // Runs in place of the card form while the button's click is still being handled. The globals
    // are copied here because they are only set for the time the card is open; ftomnapp is back at
    // 0 afterwards.
    t.ctx.hooks.openCard = [&](shell::Context& c, bool editCard, shell::FormVariant) {
        ++cards;
        EXPECT_TRUE(editCard);
        ftomnapp = c.g.ftomnapp;
        bal1 = c.g.bal1;
        data::WorkTable& vade = c.ws.table(u"vade");
        // The table's current record and nomrec must agree, since the card finds its employee
        // through them.
        EXPECT_EQ(vade.recno(), c.g.nomrec);
        EXPECT_EQ(vade.valueAt(c.g.nomrec, u"family").toString(), QStringLiteral("Волкова"));
        for (const char* table : {"sotrdop", "kff", "insa1", "chbas", "medk", "videos"})
            EXPECT_TRUE(c.ws.isOpen(QString::fromLatin1(table))) << table;
    };
    list.findChild<QPushButton*>(QStringLiteral("cardButton"))->click();
    EXPECT_EQ(cards, 1);
    EXPECT_EQ(ftomnapp, 1);
    EXPECT_EQ(bal1, 1);
    EXPECT_EQ(t.g.ftomnapp, 0);
    // After the card closes, the workspace must still stand on the same employee, although opening
    // the card loaded further tables.
    EXPECT_EQ(t.ws.table(u"vade").recno(), t.g.nomrec);
    EXPECT_EQ(t.ws.table(u"vade").integer(u"nono"), 1);
    EXPECT_EQ(families(grid).size(), 2);

    data::Workspace check;
    ASSERT_TRUE(data::zapros(db(), check, u"syslog").ok());
    QStringList phrases;
    for (int r : check.table(u"syslog").view())
        phrases << check.table(u"syslog").valueAt(r, u"inout").toString();
    // Two entries in this order: one for opening the list, one for editing the card with the
    // employee's surname and initials. Both name the database in use.
    EXPECT_EQ(phrases, QStringList({QStringLiteral("напоминание по дням рождения по базе ООО «Ромашка»"),
                                    QStringLiteral("редактирование карточки сотрудника Волкова А. И. база ООО «Ромашка»")}));
}

TEST_P(BirthdayListForm, ComingListShowsTheNextDaysAndStoresNewDaysForLater)
{
    // With a reminder of 7 days the seventh day is still included and the eighth is not. Today
    // counts and yesterday does not, so these four mark both ends of the window.
    add(8, 8, QStringLiteral("Скоро"), today.addDays(7).addYears(-33));
    add(9, 9, QStringLiteral("Позже"), today.addDays(8).addYears(-33));
    add(10, 10, QStringLiteral("Вчера"), today.addDays(-1).addYears(-33));
    add(11, 11, QStringLiteral("Сегодня"), today.addYears(-40));
    // The days are stored before the tables are loaded, so the list finds 7 when it opens.
    ASSERT_TRUE(data::updateRow(db(), def("nap"), {}, {{QStringLiteral("kl"), true}, {QStringLiteral("kol"), 7}}).ok());
    ShellTestContext t(db());
    t.g.v1 = 800;
    loadTables(t);
    reminders::BirthdayList list(t.ctx, reminders::BirthdayList::Mode::Coming);
    EXPECT_EQ(list.objectName(), QStringLiteral("dnironq"));
    EXPECT_EQ(t.g.nnp, 7);
    auto* grid = list.findChild<QTableView*>(QStringLiteral("grid"));
    const QStringList shown = families(grid);
    // Single names are looked up instead of comparing the whole list, because the employees from
    // SetUp may also fall into the next days, depending on the date of the run.
    EXPECT_TRUE(shown.contains(QStringLiteral("Скоро")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Сегодня")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Позже")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Вчера")));
    EXPECT_EQ(grid->model()->columnCount(), 5);
    // Unlike the month list, this one does not let its cells be edited.
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsEditable);

    auto* days = list.findChild<QSpinBox*>(QStringLiteral("daysBox"));
    days->setValue(30);
    Q_EMIT days->editingFinished();
    // The new number is saved for the next opening, but the list on screen keeps the rows it was
    // opened with.
    EXPECT_EQ(families(grid), shown);
    data::Workspace check;
    ASSERT_TRUE(data::zapros(db(), check, u"nap").ok());
    check.table(u"nap").first();
    EXPECT_EQ(check.table(u"nap").integer(u"kol"), 30);
}

// The menu's list is modeless: the next top-level form's clean-up closes it and its tables
// while it is still on screen.
TEST_P(BirthdayListForm, MenuListIsClosedByTheNextCleanUp)
{
    ShellTestContext t(db());
    // The tables are not loaded beforehand: opening from the menu does that itself, as the two
    // rows in the grid show. The QPointer becomes null when the window is deleted, which is how
    // the test notices the closing.
    QPointer<reminders::BirthdayList> list = reminders::openBirthdayMonthList(t.ctx);
    ASSERT_FALSE(list.isNull());
    EXPECT_FALSE(list->isModal());
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->findChild<QTableView*>(QStringLiteral("grid"))->model()->rowCount(), 2);
    t.ctx.cleanUp();
    // Deferred deletion waits for the event loop, which does not run here, so the pending
    // deletions are carried out explicitly before the pointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(list.isNull());
    // The clean-up has to close the tables along with the window, leaving the workspace without an
    // open table.
    EXPECT_TRUE(t.ws.names().isEmpty());
}

// The tests above are parameterised and would not run without being instantiated for the
// databases.
SHTATORIA_ON_EACH_DATABASE(BirthdayListForm);

}  // namespace
