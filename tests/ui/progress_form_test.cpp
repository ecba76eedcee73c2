#include "ui/progress_form.h"
#include "ui/progress_steps.h"

#include <QApplication>
#include <QTest>

#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Step {
    const char* name;
    int done;
    int total;
    int value;
    int maximum;
};

class ProgressFormSteps : public ::testing::TestWithParam<Step> {};

TEST_P(ProgressFormSteps, BarShowsTheShareDone)
{
    const Step& s = GetParam();
    ui::ProgressForm form(nullptr, QStringLiteral("Очистка истории"), QStringLiteral("Идет удаление"));
    form.setValue(s.done, s.total);
    EXPECT_EQ(form.value(), s.value);
    EXPECT_EQ(form.maximum(), s.maximum);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressFormSteps,
                         ::testing::Values(Step{"Start", 0, 40, 0, 40}, Step{"Halfway", 20, 40, 20, 40},
                                           Step{"Done", 40, 40, 40, 40}, Step{"PastTheEnd", 41, 40, 40, 40},
                                           Step{"NoStepsIsComplete", 0, 0, 1, 1}),
                         [](const ::testing::TestParamInfo<Step>& p) { return std::string(p.param.name); });

// The job runs on the interface thread: each step must let waiting events through, or
// the window stays grey until the job is over.
TEST(ProgressForm, EachStepShowsTheWindowAndLetsItRepaint)
{
    ui::ProgressForm form(nullptr, QStringLiteral("Загрузка списка сотрудников"), QStringLiteral("Идет импорт данных"));
    EXPECT_FALSE(form.isVisible());
    bool delivered = false;
    QMetaObject::invokeMethod(&form, [&delivered] { delivered = true; }, Qt::QueuedConnection);
    form.setValue(1, 10);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(delivered);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Загрузка списка сотрудников"));
}

TEST(ProgressForm, TheUserCannotCloseItOnlyTheJobCan)
{
    ui::ProgressForm form(nullptr, QStringLiteral("Очистка истории"), QStringLiteral("Идет удаление"));
    form.setValue(3, 10);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    form.close();
    EXPECT_TRUE(form.isVisible());
    form.finish();
    EXPECT_FALSE(form.isVisible());
    form.setValue(4, 10);
    EXPECT_FALSE(form.isVisible()) << "a finished job's window came back";
}

// A job that can stop offers "Отмена": a click or Esc asks it once to stop, the window
// stays until the job ends it.
TEST(ProgressForm, CancelAsksTheJobOnceToStop)
{
    for (const bool byKey : {false, true}) {
        ui::ProgressForm form(nullptr, QStringLiteral("Отправка сообщений"), QStringLiteral("Отправлено 0 из 3"));
        int asked = 0;
        form.offerCancel([&asked] { ++asked; });
        form.setValue(0, 3);
        auto* cancel = form.findChild<QPushButton*>(QStringLiteral("Cancel"));
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), QStringLiteral("Отмена"));
        for (int i = 0; i < 2; ++i) {
            if (byKey)
                QTest::keyClick(&form, Qt::Key_Escape);
            else
                cancel->click();
        }
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(cancel->isEnabled());
    }
}

// A routine that reports steps sees no form: the window comes with its first step, the
// same window takes every later one, and it is gone with the last copy of the steps.
TEST(ProgressSteps, OneWindowFromTheFirstStepUntilTheStepsAreGone)
{
    const auto windows = [] {
        std::vector<ui::ProgressForm*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<ui::ProgressForm*>(w))
                out.push_back(form);
        return out;
    };
    ASSERT_TRUE(windows().empty());
    {
        ui::ProgressSteps steps =
            ui::progressSteps(nullptr, QStringLiteral("Расчет стажа"), QStringLiteral("Выполняется расчет стажа"));
        EXPECT_TRUE(windows().empty()) << "a job that reported no step showed its window";
        const ui::ProgressSteps copy = steps;
        steps(5, 20);
        copy(12, 20);
        ASSERT_EQ(windows().size(), 1u);
        ui::ProgressForm* form = windows().front();
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Расчет стажа"));
        EXPECT_EQ(form->text(), QStringLiteral("Выполняется расчет стажа"));
        EXPECT_EQ(form->value(), 12);
        EXPECT_EQ(form->maximum(), 20);
        steps = nullptr;
        EXPECT_EQ(windows().size(), 1u) << "the window went while a copy of the steps was left";
    }
    EXPECT_TRUE(windows().empty());
}

}  // namespace
