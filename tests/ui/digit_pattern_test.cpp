/*
 * Runs single edits on a line edit whose validator lays digits out in groups, then compares both
 * the text and the cursor. Each case starts with the cursor at the end of its text, and its edit
 * may move it before pressing keys.
 */
#include "ui/digit_pattern.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Editing inside a number already typed: the digits flow through the groups and the cursor
// stays after the digit it followed, so the next key lands where the user looks.
TEST(DigitPattern, EditingInsideTheNumberLaysTheDigitsOutAgainAndKeepsTheCursor)
{
    struct Case {
        const char* name;
        const char* before;
        std::function<void(QLineEdit&)> edit;
        const char* after;
        // Counted in characters of the laid-out text, separators included: after "123-4" it is 5,
        // though only four digits stand before it.
        int cursor;
    };
    const Case cases[] = {
        {"a digit after the first group", "123", [](QLineEdit& b) { QTest::keyClicks(&b, "4"); }, "123-4", 5},
        {"backspace at a group's start", "123-4", [](QLineEdit& b) { QTest::keyClick(&b, Qt::Key_Backspace); }, "123", 3},
        {"a digit typed in the middle", "123-4",
         [](QLineEdit& b) {
             // The cursor stands after "12", so 9 makes the digits 12934, shown as "129-34", with
             // the cursor at 3, before the hyphen.
             b.setCursorPosition(2);
             QTest::keyClicks(&b, "9");
         },
         "129-34", 3},
        {"a digit removed in the middle", "123-456-789 01",
         [](QLineEdit& b) {
             // Delete removes the 2, and each later digit moves up one place across the
             // separators.
             b.setCursorPosition(1);
             QTest::keyClick(&b, Qt::Key_Delete);
         },
         "134-567-890 1", 1},
        {"a twelfth digit", "123-456-789 01", [](QLineEdit& b) { QTest::keyClicks(&b, "5"); }, "123-456-789 01", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit box;
        // The box is the validator's parent and deletes it at the end of each case.
        box.setValidator(new ui::DigitPatternValidator(QStringLiteral("000-000-000 00"), &box));
        box.setText(QString::fromLatin1(c.before));
        box.setCursorPosition(static_cast<int>(box.text().size()));
        c.edit(box);
        EXPECT_EQ(box.text().toStdString(), c.after);
        EXPECT_EQ(box.cursorPosition(), c.cursor);
    }
}

}  // namespace
