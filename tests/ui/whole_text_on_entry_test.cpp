/*
 * Types a 9 into a line edit or a spin box that has just received focus for a given reason, and
 * tells from the remaining text whether the value was selected. One test body serves both kinds of
 * box, with the cases listed at the end.
 */
#include "ui/whole_text_on_entry.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct EntryCase {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    bool spinBox;
    Qt::FocusReason reason;
    bool selected;
};

class WholeTextOnEntry : public ::testing::TestWithParam<EntryCase> {};

// Focus that comes by the keyboard or with the window selects the value, so typing
// replaces it; a click leaves the caret where it landed.
TEST_P(WholeTextOnEntry, TypingReplacesTheValueUnlessTheBoxWasClicked)
{
    const EntryCase& c = GetParam();
    QWidget window;
    QLineEdit other(&window);
    QLineEdit line(u"85000,50"_qs, &window);
    QDoubleSpinBox spin(&window);
    spin.setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Set before the value: the default maximum of 99.99 would cut 85000.5 down.
    spin.setRange(0, 1e9);
    spin.setValue(85000.5);
    QWidget* box = c.spinBox ? static_cast<QWidget*>(&spin) : &line;
    ui::selectWholeOnEntry(box);
    ui::selectWholeOnEntry(box);  // twice is harmless
    // Puts the caret in front, so an unselected line takes the digit there: "85000,50" becomes
    // "985000,50".
    line.setCursorPosition(0);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Focus must first be elsewhere: setFocus on a box that already has it would send no focus
    // event with the case's reason.
    other.setFocus();
    box->setFocus(c.reason);
    QTest::keyClick(box, Qt::Key_9);
    const QString text = c.spinBox ? spin.text() : line.text();
    if (c.selected)
        EXPECT_EQ(text, u"9"_qs);
    else if (c.spinBox)
        EXPECT_NE(text, u"9"_qs);  // the digit went in beside the value
    else
        EXPECT_EQ(text, u"985000,50"_qs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeTextOnEntry,
    ::testing::Values(EntryCase{"LineByTab", false, Qt::TabFocusReason, true},
                      EntryCase{"LineWithItsWindow", false, Qt::ActiveWindowFocusReason, true},
                      EntryCase{"LineByProgram", false, Qt::OtherFocusReason, true},
                      EntryCase{"LineClicked", false, Qt::MouseFocusReason, false},
                      EntryCase{"SpinWithItsWindow", true, Qt::ActiveWindowFocusReason, true},
                      EntryCase{"SpinByBacktab", true, Qt::BacktabFocusReason, true},
                      EntryCase{"SpinClicked", true, Qt::MouseFocusReason, false}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
