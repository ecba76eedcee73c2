/*
 * Drives the calendar dialog by keyboard and mouse and checks which date, if any, comes out of it.
 * Most tests queue a handler on a scripted prompter and then call `pickDate`; the handler acts on
 * the open dialog and must end it by choosing or cancelling. The handler has to be queued before
 * the call, since the result is checked only after the dialog has closed. The last test builds the
 * dialog directly to look at its opening state.
 */
#include "ui/date_picker.h"

#include "ui/prompter.h"

#include <QCalendarWidget>
#include <QTableView>
#include <QTextCharFormat>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QCalendarWidget* calendarOf(QDialog& d) { return d.findChild<QCalendarWidget*>(); }

// The day grid inside the calendar, where Enter and double clicks arrive.
QAbstractItemView* daysOf(QDialog& d) { return calendarOf(d)->findChild<QAbstractItemView*>(); }

TEST(DatePicker, EnterOnADayChoosesIt)
{
    ui::ScriptedPrompter prompter;
    prompter.onForm([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Календарь"));
        calendarOf(d)->setSelectedDate(QDate(2024, 2, 29));
        QTest::keyClick(daysOf(d), Qt::Key_Return);
    });
    EXPECT_EQ(ui::pickDate(prompter, nullptr, QDate(2024, 3, 5)), QDate(2024, 2, 29));
    EXPECT_EQ(prompter.forms, QStringList{QStringLiteral("kalendar0")});
}

// Digits typed on the calendar open no editor of their own that could take garbage: the
// day stays the one shown, and Enter chooses it.
TEST(DatePicker, TypedDigitsLeaveTheShownDay)
{
    ui::ScriptedPrompter prompter;
    // Starts as true so that a handler that never runs, or that stops at its ASSERT, still fails
    // the final check; an ASSERT inside the lambda leaves only the lambda.
    bool editorShown = true;
    prompter.onForm([&](QDialog& d) {
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QTest::keyClicks(daysOf(d), QStringLiteral("0000000000"));
        editorShown = false;
        // Looks before Enter closes the dialog: a visible descendant of the calendar that is a
        // window of its own would be a popup editor.
        for (QWidget* w : calendarOf(d)->findChildren<QWidget*>())
            if (w->isVisible() && w->isWindow())
                editorShown = true;
        QTest::keyClick(daysOf(d), Qt::Key_Return);
    });
    EXPECT_EQ(ui::pickDate(prompter, nullptr, QDate(2024, 3, 5)), QDate(2024, 3, 5));
    EXPECT_FALSE(editorShown);
}

TEST(DatePicker, DoubleClickOnADayChoosesIt)
{
    ui::ScriptedPrompter prompter;
    prompter.onForm([](QDialog& d) {
        calendarOf(d)->setSelectedDate(QDate(2023, 12, 31));
        QAbstractItemView* days = daysOf(d);
        // `visualRect` gives viewport coordinates, so the clicks go to the viewport and not to the
        // view itself.
        const QPoint cell = days->visualRect(days->currentIndex()).center();
        QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(days->viewport(), Qt::LeftButton, {}, cell);
    });
    EXPECT_EQ(ui::pickDate(prompter, nullptr, QDate()), QDate(2023, 12, 31));
}

TEST(DatePicker, EscAndCancelChooseNothing)
{
    ui::ScriptedPrompter prompter;
    prompter.onForm([](QDialog& d) {
        // Selects a day other than the opening one, so an empty result shows that Esc discards a
        // changed selection too.
        calendarOf(d)->setSelectedDate(QDate(2024, 1, 10));
        QTest::keyClick(daysOf(d), Qt::Key_Escape);
    });
    prompter.onForm([](QDialog& d) { QTest::mouseClick(d.findChild<QWidget*>(QStringLiteral("Cancel")), Qt::LeftButton); });
    EXPECT_EQ(ui::pickDate(prompter, nullptr, QDate(2024, 3, 5)), std::nullopt);
    EXPECT_EQ(ui::pickDate(prompter, nullptr, QDate(2024, 3, 5)), std::nullopt);
}

TEST(DatePicker, OpensOnTheGivenDateOrOnTodayRussianAndFromMonday)
{
    ui::DatePicker onDate(nullptr, QDate(1987, 6, 14));
    EXPECT_EQ(onDate.selectedDate(), QDate(1987, 6, 14));
    QCalendarWidget* calendar = calendarOf(onDate);
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(calendar->locale().language(), QLocale::Russian);

    // An invalid date stands for no date given, and the calendar then falls back to today.
    ui::DatePicker onToday(nullptr, QDate());
    EXPECT_EQ(onToday.selectedDate(), QDate::currentDate());
    EXPECT_TRUE(calendarOf(onToday)->dateTextFormat(QDate::currentDate()).font().bold()) << "today is not marked";
}

}  // namespace
