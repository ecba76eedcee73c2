#include "orders/pay_change_dialog.h"

#include "form_driving.h"
#include "shell_test_context.h"
#include "staff/directory_pick.h"
#include "test_databases.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::child;

orders::PayChangeQuestion transferOfAnAccountant()
{
    orders::PayChangeQuestion q;
    q.objectName = u"vvdop3"_qs;
    q.title = u"Перевод сотрудника"_qs;
    q.withPost = true;
    q.fromCaption = u"Дата перевода:"_qs;
    q.toCaption = u"Срок перевода:"_qs;
    q.before.department = u"Бухгалтерия"_qs;
    q.before.position = u"Главный бухгалтер"_qs;
    q.before.salary = 42000;
    q.before.rate = 1;
    q.offered = q.before;
    q.from = QDate(2025, 3, 1);
    return q;
}

void typeAtTheFocus(const QString& keys)
{
    QTest::keyClicks(QApplication::focusWidget(), keys);
    QApplication::processEvents();
}

void pressAtTheFocus(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
    QApplication::processEvents();
}

// The transfer is typed from the keyboard: after the position one Tab goes to the salary,
// never to the directory's button, where the new salary would be lost.
TEST(PayChangeDialog, TabFromThePositionGoesToTheSalaryAndF4OpensThePositions)
{
    testing_support::ScratchDatabase scratch(testing_support::ScratchDatabase::Kind::Sqlite);
    testing_support::ShellTestContext t(scratch.db());
    int directoryOpened = 0;
    t.ctx.hooks.pickPosition = [&](shell::Context&) -> std::optional<staff::DirectoryPick> {
        ++directoryOpened;
        staff::DirectoryPick pick;
        pick.name = u"Экономист"_qs;
        return pick;
    };
    t.prompter.answer(true);  // the salary change is confirmed

    orders::PayChangeDialog d(t.ctx, transferOfAnAccountant());
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    auto* position = child<QLineEdit>(d, "newdol");
    position->setFocus(Qt::TabFocusReason);
    pressAtTheFocus(Qt::Key_F4);
    EXPECT_EQ(directoryOpened, 1);
    EXPECT_EQ(position->text(), u"Экономист"_qs);

    pressAtTheFocus(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), child<QDoubleSpinBox>(d, "okl"));
    typeAtTheFocus(u"50000"_qs);
    pressAtTheFocus(Qt::Key_Tab);
    child<QPushButton>(d, "Command1")->click();

    ASSERT_TRUE(d.answer().has_value());
    EXPECT_EQ(d.answer()->after.position, u"Экономист"_qs);
    EXPECT_EQ(d.answer()->after.salary, 50000.0);
}

// Tab after «КТУ» goes on down, as the dialog shows its controls: to the choices under the
// pay and the buttons under them, never back up to the dates. The КТУ typed, Tab, Space
// unticks the first choice; three Tabs on, Space presses «Записать».
TEST(PayChangeDialog, TabFromTheKtuGoesDownToTheChoicesAndTheButtons)
{
    testing_support::ScratchDatabase scratch(testing_support::ScratchDatabase::Kind::Sqlite);
    testing_support::ShellTestContext t(scratch.db());
    orders::PayChangeQuestion q = transferOfAnAccountant();
    q.choices = {u"Изменить отдел, должность и оклад в карточке сотрудника"_qs,
                 u"Открыть вакансию на прежней должности"_qs, u"Добавить период в историю окладов"_qs};
    orders::PayChangeDialog d(t.ctx, q);
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    auto* ktu = child<QDoubleSpinBox>(d, "ktu");
    QTest::mouseClick(ktu->findChild<QLineEdit*>(), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    typeAtTheFocus(u"2"_qs);
    pressAtTheFocus(Qt::Key_Tab);
    pressAtTheFocus(Qt::Key_Space);
    for (int i = 0; i < 3; ++i)
        pressAtTheFocus(Qt::Key_Tab);
    pressAtTheFocus(Qt::Key_Space);

    ASSERT_TRUE(d.answer().has_value());
    EXPECT_DOUBLE_EQ(d.answer()->after.ktu, 2);
    EXPECT_EQ(d.answer()->choices, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(d.answer()->from, QDate(2025, 3, 1));
}

// The old department and position in «Было» show whole: a short name of two words on one
// line, a long one wrapped with every line in view.
TEST(PayChangeDialog, OldDepartmentAndPositionShowWhole)
{
    testing_support::ScratchDatabase scratch(testing_support::ScratchDatabase::Kind::Sqlite);
    testing_support::ShellTestContext t(scratch.db());
    for (const QString& department : {u"Бухгалтерия"_qs, u"Бухгалтерия управления капитального строительства и ремонта"_qs}) {
        orders::PayChangeQuestion q = transferOfAnAccountant();
        q.before.department = department;
        orders::PayChangeDialog d(t.ctx, q);
        d.show();
        QApplication::processEvents();
        for (const QString& old : {q.before.department, q.before.position}) {
            SCOPED_TRACE(old.toStdString());
            QLabel* was = nullptr;
            for (QLabel* label : d.findChildren<QLabel*>())
                if (label->text() == old)
                    was = label;
            ASSERT_TRUE(was);
            EXPECT_GE(was->height(), was->heightForWidth(was->width()));
            if (old == q.before.position) {
                EXPECT_GE(was->width(), was->fontMetrics().horizontalAdvance(old));
            }
        }
    }
}

// Typed roubles are kept and their percent follows them, through a percent typed in another
// row and a new salary after; a typed percent gives its roubles by the pay formula. What the
// dialog answers agrees with the formula (as far as a percent of two decimals can).
TEST(PayChangeDialog, TypedRoublesAreKeptAndTheirPercentFollows)
{
    testing_support::ScratchDatabase scratch(testing_support::ScratchDatabase::Kind::Sqlite);
    testing_support::ShellTestContext t(scratch.db());
    orders::PayChangeDialog d(t.ctx, transferOfAnAccountant());
    d.show();
    QApplication::processEvents();
    const auto typeInto = [&](const char* box, const char* keys) {
        auto* spin = child<QDoubleSpinBox>(d, box);
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QString::fromLatin1(keys));
        QApplication::processEvents();
    };
    const auto value = [&](const char* box) { return child<QDoubleSpinBox>(d, box)->value(); };

    typeInto("amount5", "66");
    EXPECT_DOUBLE_EQ(value("amount5"), 66);
    EXPECT_DOUBLE_EQ(value("percent5"), 0.16);  // 66 of 42 000 is 0,157 %
    typeInto("percent0", "10");
    EXPECT_DOUBLE_EQ(value("amount0"), 4200);
    EXPECT_DOUBLE_EQ(value("amount5"), 66) << "a percent typed elsewhere leaves typed roubles alone";
    // The roubles typed over a percent's: the percent follows them.
    typeInto("amount0", "5000");
    EXPECT_DOUBLE_EQ(value("percent0"), 11.9);  // 5000 of 42 000 is 11,905 %
    typeInto("percent0", "10");
    EXPECT_DOUBLE_EQ(value("amount0"), 4200);
    typeInto("okl", "50000");
    EXPECT_DOUBLE_EQ(value("amount0"), 5000);
    EXPECT_DOUBLE_EQ(value("amount5"), 66);
    EXPECT_DOUBLE_EQ(value("percent5"), 0.13);  // 66 of 50 000 is 0,132 %

    t.prompter.answer(true);  // the new salary confirmed
    child<QPushButton>(d, "Command1")->click();
    ASSERT_TRUE(d.answer());
    const orders::PostPay& after = d.answer()->after;
    EXPECT_DOUBLE_EQ(after.percents[0], 10);
    EXPECT_DOUBLE_EQ(after.amounts[0], 5000);
    EXPECT_DOUBLE_EQ(after.percents[5], 0.13);
    EXPECT_DOUBLE_EQ(after.amounts[5], 66);
    EXPECT_DOUBLE_EQ(after.total, 55066);
}

}  // namespace
