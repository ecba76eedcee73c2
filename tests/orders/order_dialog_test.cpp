/*
 * Runs the order dialog through askOrder and checks the answer it returns. Each test first hands
 * prompter.onForm a handler, which gets the open dialog, fills its boxes and presses its buttons;
 * askOrder returns once the dialog has closed, so the handler has to be set beforehand and has to
 * end by closing it. Flags in t.g, also set before the call, decide whether the labour-book box is
 * offered. The cases cover the three buttons, the keyboard path and the refusal of an empty number
 * or date.
 */
#include "orders/order_dialog.h"

#include "form_driving.h"
#include "shell_test_context.h"
#include "test_databases.h"
#include "ui/date_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::child;

struct DialogCase {
    const char* name;
    int jPerev;           // the transfer order is running
    // The object name by which the handler finds the button.
    const char* button;   // what the user presses
    bool tickLabourBook;  // the check box state left by the user (when shown)
    // False means askOrder returns no value, and the two fields after this one are then not
    // compared.
    bool answered;
    bool registered;
    bool labourBook;
};

class OrderDialogAnswers : public ::testing::TestWithParam<DialogCase> {};

TEST_P(OrderDialogAnswers, LeaveTheChoiceTheNumberAndTheDate)
{
    const DialogCase& c = GetParam();
    testing_support::ScratchDatabase scratch(testing_support::ScratchDatabase::Kind::Sqlite);
    testing_support::ShellTestContext t(scratch.db());
    t.g.j_perev = c.jPerev;

    // Noted inside the handler, since isVisible is true only while the dialog itself is on screen
    // and would be false after it closes.
    bool boxShown = false;
    t.prompter.onForm([&](QDialog& d) {
        auto* box = child<QCheckBox>(d, "labourBook");
        boxShown = box->isVisible();
        // Ticked even when the box is hidden: the "Register" case does so with jPerev 0 and
        // expects no entry, so a tick the user could not see must not count.
        box->setChecked(c.tickLabourBook);
        child<QLineEdit>(d, "number")->setText(u" 12-к "_qs);
        child<ui::DateBox>(d, "date")->setDate(QDate(2024, 3, 15));
        // Comes last because the click ends the dialog; the boxes must be filled by then.
        child<QPushButton>(d, c.button)->click();
    });
    // The question offers number 7 and no date, so the 12-к and 15.03.2024 expected below can only
    // come from the boxes. The blanks typed around 12-к are trimmed.
    const auto answer = orders::askOrder(
        t.ctx, {u"Приказ о переводе работника на другую работу (Т-5)"_qs, u"Петров Иван Сергеевич"_qs, u"7"_qs,
                QDate(), false, std::nullopt});

    EXPECT_EQ(boxShown, c.jPerev == 1);
    ASSERT_EQ(answer.has_value(), c.answered);
    if (!answer)
        return;
    EXPECT_EQ(answer->registerOrder, c.registered);
    EXPECT_EQ(answer->addLabourBookEntry, c.labourBook);
    EXPECT_EQ(answer->number, u"12-к"_qs);
    EXPECT_EQ(answer->date, QDate(2024, 3, 15));
}

// An entry needs the transfer flag, the tick and registration together: the last case has the
// first two but only prints, so it gets none.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderDialogAnswers,
    ::testing::Values(DialogCase{"Register", 0, "register", true, true, true, false},
                      DialogCase{"PrintOnly", 0, "printOnly", true, true, false, false},
                      DialogCase{"Cancel", 0, "cancel", true, false, false, false},
                      DialogCase{"TransferWithEntry", 1, "register", true, true, true, true},
                      DialogCase{"TransferWithoutEntry", 1, "register", false, true, true, false},
                      DialogCase{"TransferPrintedOnlyHasNoEntry", 1, "printOnly", true, true, false, false}),
    [](const auto& c) { return std::string(c.param.name); });

// Typed at once into the hire order's dialog as it opens: the number, Tab, the date, Tab to
// «Добавить запись в трудовую книжку» shown under the date, Tab to «Зарегистрировать и
// печатать», Space: the order is registered with its labour-book entry.
TEST(OrderDialog, TabGoesFromTheDateToTheLabourBookAndThenToTheButtons)
{
    testing_support::ScratchDatabase scratch(testing_support::ScratchDatabase::Kind::Sqlite);
    testing_support::ShellTestContext t(scratch.db());
    t.g.j_priem = 1;
    t.prompter.onForm([](QDialog& d) {
        // Key events go to the focus widget, and there is none until a window of the application
        // is active, hence the activation and the wait before typing.
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        // One round for each stop: the number, the date as day, month and year digits, then the
        // check box, where nothing is typed. The focus widget is looked up anew every time because
        // Tab has moved it.
        for (const char* keys : {"12", "15032024", ""}) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(keys));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    });
    const auto answer = orders::askOrder(t.ctx, {u"Приказ (распоряжение) о приеме работника на работу (Т-1)"_qs,
                                                 u"Петров Иван Сергеевич"_qs, u"7"_qs, QDate(), false, std::nullopt});
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->registerOrder);
    // The handler never touches the box, so it must already be ticked when the hire dialog opens.
    EXPECT_TRUE(answer->addLabourBookEntry);
    // Typing replaces the offered 7; were it appended, the number would read 712.
    EXPECT_EQ(answer->number, u"12"_qs);
    EXPECT_EQ(answer->date, QDate(2024, 3, 15));
}

// A number box left empty cannot register: the dialog says why and stays open on it;
// printing alone still goes on.
TEST(OrderDialog, EmptyNumberIsNotRegistered)
{
    testing_support::ScratchDatabase scratch(testing_support::ScratchDatabase::Kind::Sqlite);
    testing_support::ShellTestContext t(scratch.db());
    bool stayed = false;
    t.prompter.onForm([&](QDialog& d) {
        // Blanks alone count as an empty number.
        child<QLineEdit>(d, "number")->setText(u"  "_qs);
        child<QPushButton>(d, "register")->click();
        stayed = d.isVisible();
        // Closes the dialog, which the refused registration left open; askOrder would otherwise
        // not return.
        child<QPushButton>(d, "printOnly")->click();
    });
    const auto answer = orders::askOrder(t.ctx, {u"Приказ о поощрении работника (Т-11)"_qs, u"Петров И.С."_qs, QString(),
                                                 QDate(), false, std::nullopt});
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(t.prompter.shown.contains(u"Впишите номер: документ без номера не регистрируется."_qs));
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->registerOrder);
}

// An empty date box registers only with automatic numbering, which dates the order today;
// without it the dialog says why and stays open on the date.
TEST(OrderDialog, EmptyDateIsRegisteredOnlyWithAutomaticNumbering)
{
    testing_support::ScratchDatabase scratch(testing_support::ScratchDatabase::Kind::Sqlite);
    testing_support::ShellTestContext t(scratch.db());
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "numbering on" : "numbering off");
        // The prompter serves both rounds, so messages of an earlier round must not be found in
        // the next one.
        t.prompter.shown.clear();
        bool stayed = false;
        t.prompter.onForm([&](QDialog& d) {
            child<QLineEdit>(d, "number")->setText(u"15"_qs);
            child<QPushButton>(d, "register")->click();
            stayed = d.isVisible();
            // With numbering on, the register click has already closed the dialog; only the
            // refused round still needs cancelling.
            if (stayed)
                child<QPushButton>(d, "cancel")->click();
        });
        orders::OrderQuestion question{u"Приказ о поощрении работника (Т-11)"_qs, u"Петров И.С."_qs, QString(),
                                       QDate(), false, std::nullopt};
        question.automaticNumber = automatic;
        const auto answer = orders::askOrder(t.ctx, question);
        EXPECT_EQ(stayed, !automatic);
        EXPECT_EQ(answer.has_value(), automatic);
        EXPECT_EQ(t.prompter.shown.contains(u"Впишите дату: документ без даты не регистрируется."_qs), !automatic);
        if (answer) {
            EXPECT_TRUE(answer->registerOrder);
            // The answer carries the empty date on instead of filling in today, so whoever uses it
            // must allow for an invalid date.
            EXPECT_FALSE(answer->date.isValid()) << "the registration dates it";
        }
    }
}

}  // namespace
