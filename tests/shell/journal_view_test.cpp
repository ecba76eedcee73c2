/*
 * Checks the journal's selection by period and search text, the report printed from it, and the
 * viewer form that offers both to the user. The selection and report cases work on a table built
 * in memory by journal(), with no database. The viewer cases store rows in syslog first and then
 * drive the dialog from a handler given to the prompter, which must be registered before
 * openJournalViewer is called. The handler only collects what it sees, and the case compares it
 * after the dialog has been closed.
 */
#include "shell/journal_view.h"
#include "shell/journal_viewer_form.h"

#include "data/rows/journal.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table_model.h"

#include "shell_test_context.h"
#include "test_databases.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using shell::JournalSelection;

// A text that does not fit the pattern gives an invalid QDateTime and no error, so days, months
// and hours need both digits.
QDateTime at(const char* text) { return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy hh:mm:ss")); }

// Builds seven records, numbered from 1 in the order they are added. The expected rows below name
// these numbers, so a new record belongs at the end.
std::unique_ptr<data::WorkTable> journal()
{
    auto t = data::makeWorkTable(*data::findTable(u"syslog"));
    auto add = [&t](const QDateTime& when, const char* user, const char* phrase) {
        t->append({{QStringLiteral("dtime"), when},
                   {QStringLiteral("usr"), QString::fromUtf8(user)},
                   {QStringLiteral("inout"), QString::fromUtf8(phrase)},
                   {QStringLiteral("kl"), 1}});
    };
    add(at("29.02.2024 23:59:59"), "", "вход");  // the evening before the period
    add(at("01.03.2024 00:00:00"), "ИВАНОВА", "вход");
    // Records 3 and 4 share one moment, which fixes the order of ties: the later record is shown
    // first.
    add(at("10.03.2024 12:00:00"), "ИВАНОВА", "пользователи");
    add(at("10.03.2024 12:00:00"), "ПЕТРОВ", "удаление пользователя - Сидоров");
    add(at("31.03.2024 23:59:59"), "ПЕТРОВ", "создан архив в папке D:\\Arch");
    add(at("01.04.2024 00:00:00"), "ИВАНОВА", "вход");  // the morning after
    add(QDateTime(), "ПЕТРОВ", "вход");  // an unreadable time
    return t;
}

// Goes through view(), which gives record numbers after filtering and in display order, so one
// comparison checks both. Record 1 has no user and comes out as "1 " with a trailing space.
QStringList shown(const data::WorkTable& t)
{
    QStringList out;
    for (int recno : t.view())
        out << QStringLiteral("%1 %2").arg(recno).arg(t.valueAt(recno, u"usr").toString());
    return out;
}

TEST(JournalSelection, KeepsWholeDaysOfThePeriodAndTheSearchNewestFirst)
{
    // A selection is written as first day, last day and search text; null dates and an empty text
    // do not narrow anything.
    struct Case {
        const char* name;
        JournalSelection selection;
        QStringList rows;  // record number and user, in the order shown
    };
    const QDate first(2024, 3, 1), last(2024, 3, 31);
    // The search ignores case and outer spaces and looks in the user and the event: " иванова "
    // finds records 2 and 3 by user, with 6 outside the period, and "СИДОРОВ" finds 4 by its
    // phrase. Record 7 has no time and appears only where no period is given.
    const Case cases[] = {
        {"the period's first and last seconds are in, the next ones out", {first, last, {}},
         {"5 ПЕТРОВ", "4 ПЕТРОВ", "3 ИВАНОВА", "2 ИВАНОВА"}},
        {"a search matches the user whatever the case", {first, last, QStringLiteral(" иванова ")},
         {"3 ИВАНОВА", "2 ИВАНОВА"}},
        {"a search matches the event", {first, last, QStringLiteral("СИДОРОВ")}, {"4 ПЕТРОВ"}},
        {"one day", {QDate(2024, 3, 10), QDate(2024, 3, 10), {}}, {"4 ПЕТРОВ", "3 ИВАНОВА"}},
        {"a first day after the last shows nothing", {last, first, {}}, {}},
        {"no period: everything, the unreadable time last", {QDate(), QDate(), QStringLiteral("вход")},
         {"6 ИВАНОВА", "2 ИВАНОВА", "1 ", "7 ПЕТРОВ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh table, so no filter or order is carried over from the one before.
        auto t = journal();
        shell::applyJournalSelection(*t, c.selection);
        EXPECT_EQ(shown(*t), c.rows);
    }
}

TEST(JournalSelection, TheReportPrintsWhatIsShown)
{
    auto t = journal();
    const JournalSelection selection{QDate(2024, 3, 10), QDate(2024, 3, 31), QStringLiteral("петров")};
    // The selection is applied to the table first and handed to the report again for its heading.
    // Of the records from 10.03 to 31.03, number 3 drops out by its user, which leaves 5 and 4.
    shell::applyJournalSelection(*t, selection);
    const ui::Report r = shell::journalReport(*t, selection);
    // The heading repeats the search as it was typed, in small letters, though the match ignores
    // case.
    EXPECT_EQ(r.headerLines, (QStringList{QStringLiteral("за период с 10.03.2024 по 31.03.2024"),
                                          QStringLiteral("Отбор: «петров»")}));
    // Asserted, because the checks below index rows 0 and 1.
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[0], (QStringList{QStringLiteral("31.03.2024 23:59:59"), QStringLiteral("ПЕТРОВ"),
                                      QStringLiteral("создан архив в папке D:\\Arch")}));
    EXPECT_EQ(r.rows[1][0], QStringLiteral("10.03.2024 12:00:00"));
    EXPECT_EQ(r.footerLines, QStringList{QStringLiteral("Всего записей: 2")});
}

class JournalViewer : public testing_support::OnEachDatabase {};

TEST_P(JournalViewer, ShowsTheServersJournalNewestFirst)
{
    testing_support::ShellTestContext f(db());
    const data::TableDef& syslog = *data::findTable(u"syslog");
    const QDateTime now = QDateTime::currentDateTime();
    // The times are relative to now because the period the viewer offers follows the current date.
    // An entry 40 days old is beyond a month of any length and must not be listed.
    for (const auto& [when, phrase] : {std::pair{now.addSecs(-3600), "вход"}, std::pair{now.addSecs(-60), "пользователи"},
                                       std::pair{now.addDays(-40), "очень давно"}})
        ASSERT_TRUE(data::insertRow(db(), syslog,
                                    {{QStringLiteral("dtime"), when},
                                     {QStringLiteral("usr"), QStringLiteral("АДМИН")},
                                     {QStringLiteral("inout"), QString::fromUtf8(phrase)},
                                     {QStringLiteral("kl"), 1}})
                        .ok());
    QStringList events;
    // The handler runs while openJournalViewer is being called, so capturing the local list by
    // reference is sound. The ASSERT lines in it leave only the handler.
    f.prompter.onForm([&events](QDialog& d) {
        auto* grid = d.findChild<QTableView*>(QStringLiteral("Grid1"));
        ASSERT_NE(grid, nullptr);
        // Column 2 holds the event phrase; the next case reads the time from column 0.
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            events << grid->model()->index(row, 2).data().toString();
        auto* search = d.findChild<QLineEdit*>(QStringLiteral("search"));
        // The list narrows as soon as the text changes: "ПОЛЬЗ" matches "пользователи" and not
        // "вход", so the row count read next is 1.
        search->setText(QStringLiteral("ПОЛЬЗ"));
        events << QString::number(grid->model()->rowCount());
        // Down in the search line goes into the list, on its first row.
        d.show();
        // Focus can be given and checked only in an active window, so this comes before setFocus.
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        search->setFocus();
        QTest::keyClick(search, Qt::Key_Down);
        // The outcome is recorded as words, so a wrong focus shows up readably in the final
        // comparison.
        events << (QApplication::focusWidget() == grid ? QStringLiteral("в списке") : QStringLiteral("в поиске"))
               << QString::number(grid->currentIndex().row());
        d.reject();
    });
    shell::openJournalViewer(f.ctx);
    EXPECT_EQ(events, (QStringList{QStringLiteral("пользователи"), QStringLiteral("вход"), QStringLiteral("1"),
                                   QStringLiteral("в списке"), QStringLiteral("0")}))
        << "the last month is offered, newest first";
}

// Typed at once into the viewer as it opens: the first day, Tab, the last day left as
// offered, Tab, a name to search for. Each lands in its box, as in every date box of the
// program, and F4 in a date box opens the calendar.
TEST_P(JournalViewer, DatesTypedBoxAfterBoxNarrowThePeriodAndF4OpensTheCalendar)
{
    testing_support::ShellTestContext f(db());
    auto rows = journal();
    // Copies the sample journal into the database, including record 7 with its null time, before
    // the viewer reads it.
    for (int recno = 1; recno <= rows->recordCount(); ++recno) {
        data::FieldValues values;
        for (const char* field : {"dtime", "usr", "inout", "kl"})
            values[QString::fromLatin1(field)] = rows->valueAt(recno, QString::fromLatin1(field));
        ASSERT_TRUE(data::insertRow(db(), *data::findTable(u"syslog"), values).ok());
    }
    QStringList shownRows;
    f.prompter.onForm([&shownRows](QDialog& d) {
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        // Each character goes as the text of a key event with an unknown key code, so Cyrillic
        // letters can be typed as well as digits. The receiver is looked up again for every
        // character, so typing follows the focus if a box passes it on.
        const auto type = [](const QString& text) {
            for (const QChar c : text)
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        };
        type(u"01032024"_qs);
        // The first Tab leaves the first day and the second passes over the last day, which keeps
        // its offered value; the name then goes into the search line.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        type(u"петров"_qs);
        QApplication::processEvents();
        auto* grid = d.findChild<QTableView*>(QStringLiteral("Grid1"));
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            shownRows << grid->model()->index(row, 0).data().toString();
        // Shift+Tab steps back from the search line to the last day, the date box in which F4 is
        // tried.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        d.reject();
    });
    shell::openJournalViewer(f.ctx);
    // From 01.03.2024 on, ПЕТРОВ has records 5 and 4, newest first; his record 7 has no time and
    // falls outside any period.
    EXPECT_EQ(shownRows.join(u", "_qs).toStdString(), "31.03.2024 23:59:59, 10.03.2024 12:00:00");
    EXPECT_TRUE(f.prompter.forms.contains(u"kalendar0"_qs)) << f.prompter.forms.join(u' ').toStdString();
}

// Only the viewer cases are repeated for each database; the JournalSelection cases are plain tests
// and run once.
SHTATORIA_ON_EACH_DATABASE(JournalViewer);

}  // namespace
