/*
 * Checks how a date box turns keystrokes, set dates and set text into a shown string, a blank
 * flag, a validity flag and a date. A table of typed inputs runs through one parameterized test,
 * where each case gets a fresh box. The remaining tests set the date or text directly, move focus
 * between two fields, and click before typing. Blank and half-typed are kept apart throughout: a
 * blank box counts as valid input, a half-typed one does not, and both give a null date.
 */
#include "ui/date_box.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct Typed {
    const char* name;
    const char* keys;  // what the user types into the empty box
    // The whole ten-character text, unfilled places included: "1203" shows as "12.03." followed by
    // four spaces.
    const char* shown;
    bool blank;
    bool valid;
    QDate date;
};

class DateBoxTyping : public ::testing::TestWithParam<Typed> {};

TEST_P(DateBoxTyping, TypedDigitsBecomeADateOnlyWhenComplete)
{
    const Typed& c = GetParam();
    ui::DateBox box;
    // Typing starts at the day, so the first digit of `keys` fills the first place.
    box.setCursorPosition(0);
    QTest::keyClicks(&box, QString::fromLatin1(c.keys));
    EXPECT_EQ(box.displayText().toStdString(), c.shown);
    EXPECT_EQ(box.isBlank(), c.blank);
    EXPECT_EQ(box.isValidInput(), c.valid);
    EXPECT_EQ(box.date(), c.date);
}

// Letters are dropped without using up a place: "ab05cd032024" leaves 05032024, shown as
// 05.03.2024. A two-digit year stays incomplete: "120324" shows "12.03.24" with two spaces after
// it and gives no date.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateBoxTyping,
    ::testing::Values(Typed{"Nothing", "", "  .  .    ", true, true, QDate()},
                      Typed{"LeapDay", "29022024", "29.02.2024", false, true, QDate(2024, 2, 29)},
                      Typed{"LeapDayOfCommonYear", "29022023", "29.02.2023", false, false, QDate()},
                      Typed{"NoSuchDay", "31022024", "31.02.2024", false, false, QDate()},
                      Typed{"NoSuchMonth", "01132024", "01.13.2024", false, false, QDate()},
                      Typed{"DayAndMonthOnly", "1203", "12.03.    ", false, false, QDate()},
                      Typed{"ShortYear", "120324", "12.03.24  ", false, false, QDate()},
                      Typed{"LettersAreNotTaken", "ab05cd032024", "05.03.2024", false, true, QDate(2024, 3, 5)},
                      // A dot jumps to the month: an unpadded day is left half-typed, not guessed.
                      Typed{"UnpaddedDay", "5.3.2024", "5 .3 .2024", false, false, QDate()},
                      Typed{"SeparatorsTypedToo", "05.03.2024", "05.03.2024", false, true, QDate(2024, 3, 5)}),
    [](const ::testing::TestParamInfo<Typed>& p) { return std::string(p.param.name); });

TEST(DateBox, SetDateShowsTheDateAndAnInvalidDateBlanksTheBox)
{
    ui::DateBox box;
    box.setDate(QDate(2024, 3, 5));
    EXPECT_EQ(box.displayText().toStdString(), "05.03.2024");
    EXPECT_EQ(box.date(), QDate(2024, 3, 5));

    box.setDate(QDate());
    EXPECT_EQ(box.displayText().toStdString(), "  .  .    ");
    EXPECT_TRUE(box.isBlank());
    EXPECT_FALSE(box.date().isValid());

    // The form a loader hands over: the server's text, blank mask included.
    box.setText(QStringLiteral("31.12.1999"));
    EXPECT_EQ(box.date(), QDate(1999, 12, 31));
    box.setText(QStringLiteral("  .  .    "));
    EXPECT_TRUE(box.isBlank());
}

// The save of a date box runs on leaving it: a cleared box and a half-typed one must
// reach it too, the first to be saved as an empty date, the second to be refused.
TEST(DateBox, LeavingAClearedOrHalfTypedBoxFinishesTheEdit)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* box = new ui::DateBox(&form);
    auto* next = new QLineEdit(&form);
    layout->addWidget(box);
    layout->addWidget(next);
    box->setDate(QDate(2024, 3, 5));
    form.show();
    // Focus events reach the fields only in an active window, and the edit finishes on such an
    // event when focus leaves the box.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The spy counts from here on and is never cleared, so the second leave is expected to bring
    // the total to 2.
    QSignalSpy finished(box, &QLineEdit::editingFinished);

    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    next->setFocus();
    ASSERT_EQ(finished.count(), 1) << "a cleared box is never saved";
    EXPECT_TRUE(box->isBlank());
    EXPECT_TRUE(box->isValidInput());

    // The box is blank again at this point, so "3102" fills day 31 and month 02 and leaves the
    // year empty.
    box->setFocus();
    box->setCursorPosition(0);
    QTest::keyClicks(box, QStringLiteral("3102"));
    next->setFocus();
    ASSERT_EQ(finished.count(), 2) << "a half-typed date is never refused";
    EXPECT_FALSE(box->isValidInput());
}

TEST(DateBox, AClickIntoAnEmptyBoxStartsTypingAtTheDay)
{
    ui::DateBox box;
    box.show();
    // The click lands near the right edge, over the year end of the box. Typing must still begin
    // at the day, or the eight digits would not give 5 March 2024.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 6, box.height() / 2));
    QTest::keyClicks(&box, QStringLiteral("05032024"));
    EXPECT_EQ(box.date(), QDate(2024, 3, 5));
}

}  // namespace
