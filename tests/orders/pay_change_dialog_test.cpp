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

}  // namespace
