#include "card_fixture.h"

#include "card/employment_page.h"
#include "form_driving.h"
#include "right_click.h"
#include "shell/globals.h"
#include "ui/date_picker.h"
#include "ui/field_binder.h"

#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using card::CardMode;
using card_testing::EmployeePageTest;
using testing_support::typeAndLeave;
using testing_support::child;

class EmploymentPageTest : public EmployeePageTest {
protected:
    std::unique_ptr<card::EmploymentPage> page(CardMode mode = CardMode::Edit)
    {
        return std::make_unique<card::EmploymentPage>(session(mode));
    }
    static QLineEdit* box(QWidget& page, const char* name) { return child<QLineEdit>(page, name); }
    static void clickInto(QLineEdit* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, 4)); }
};

TEST_P(EmploymentPageTest, SalaryAndRateRecomputeThePayAndAnUntouchedBoxSendsNothing)
{
    addEmployee({{QStringLiteral("okl"), 800.0}, {QStringLiteral("nadpro"), 15.0}, {QStringLiteral("nadrub"), 120.0},
                 {QStringLiteral("itogo"), 920.0}});
    auto p = page();
    typeAndLeave(box(*p, "Text10"), QStringLiteral("900"));
    EXPECT_DOUBLE_EQ(serverVade("okl").toDouble(), 900.0);
    EXPECT_DOUBLE_EQ(serverVade("nadrub").toDouble(), 135.0);
    EXPECT_DOUBLE_EQ(serverVade("itogo").toDouble(), 1035.0);

    // The rate keeps its third decimal, typed with a comma.
    typeAndLeave(box(*p, "Text21"), QStringLiteral("0,125"));
    EXPECT_DOUBLE_EQ(serverVade("dokl").toDouble(), 0.125);
    EXPECT_DOUBLE_EQ(serverVade("nadrub").toDouble(), 16.88);
    EXPECT_DOUBLE_EQ(serverVade("itogo").toDouble(), 129.38);
    EXPECT_EQ(box(*p, "Text14")->text(), QStringLiteral("129,38"));

    // Another workstation changes the salary; leaving the box untouched overwrites nothing.
    changeElsewhere("vade", "okl", 1000.0);
    typeAndLeave(box(*p, "Text10"), box(*p, "Text10")->text());
    EXPECT_DOUBLE_EQ(serverVade("okl").toDouble(), 1000.0);
    EXPECT_DOUBLE_EQ(serverVade("itogo").toDouble(), 129.38);
}

TEST_P(EmploymentPageTest, TypedAmountKeepsThePercentAndTypedTotalIsKeptAsTyped)
{
    addEmployee({{QStringLiteral("okl"), 800.0}, {QStringLiteral("nadpro"), 15.0}, {QStringLiteral("nadrub"), 120.0},
                 {QStringLiteral("itogo"), 920.0}});
    auto p = page();
    typeAndLeave(box(*p, "Text12"), QStringLiteral("200"));
    EXPECT_DOUBLE_EQ(serverVade("nadpro").toDouble(), 15.0);
    EXPECT_DOUBLE_EQ(serverVade("itogo").toDouble(), 1000.0);

    typeAndLeave(box(*p, "Text14"), QStringLiteral("5 000,5"));
    EXPECT_DOUBLE_EQ(serverVade("itogo").toDouble(), 5000.5);
    EXPECT_DOUBLE_EQ(serverVade("nadrub").toDouble(), 200.0);

    typeAndLeave(box(*p, "Text11"), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(serverVade("nadrub").toDouble(), 80.0);
    EXPECT_DOUBLE_EQ(serverVade("itogo").toDouble(), 880.0);
}

TEST_P(EmploymentPageTest, HireDateTypedOrPickedAlsoSetsTheServiceStart)
{
    addEmployee({{QStringLiteral("stg2"), QDate(2001, 1, 1)}});
    auto p = page();
    typeAndLeave(box(*p, "Text1"), QStringLiteral("01.03.2020"));
    EXPECT_EQ(serverVade("dattru").toDate(), QDate(2020, 3, 1));
    EXPECT_EQ(serverVade("stg2").toDate(), QDate(2020, 3, 1));
    EXPECT_EQ(box(*p, "Text17")->text(), QStringLiteral("01.03.2020"));

    t->prompter.onForm([](QDialog& d) {
        static_cast<ui::DatePicker&>(d).setSelectedDate(QDate(2021, 5, 10));
        d.accept();
    });
    child<QAbstractButton>(*p, "Command30")->click();
    EXPECT_EQ(serverVade("dattru").toDate(), QDate(2021, 5, 10));
    EXPECT_EQ(serverVade("stg2").toDate(), QDate(2021, 5, 10));

    // A calendar closed without a choice changes nothing.
    changeElsewhere("vade", "stg2", QStringLiteral("02.02.2002"));
    child<QAbstractButton>(*p, "Command30")->click();
    EXPECT_EQ(serverVade("stg2").toDate(), QDate(2002, 2, 2));
}

TEST_P(EmploymentPageTest, ClickIntoTheRateFillsItsDefaultsWithoutRecomputing)
{
    addEmployee({{QStringLiteral("okl"), 800.0}, {QStringLiteral("nadpro"), 15.0}, {QStringLiteral("dokl"), 0.0},
                 {QStringLiteral("itogo"), 500.0}});
    auto p = page();
    clickInto(box(*p, "Text18"));
    EXPECT_EQ(serverVade("stv").toString(), QStringLiteral("100%"));
    EXPECT_DOUBLE_EQ(serverVade("dokl").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(serverVade("itogo").toDouble(), 500.0);
    EXPECT_DOUBLE_EQ(serverVade("nadrub").toDouble(), 0.0);

    // A box holding 0 is selected whole, one holding a value is not.
    QLineEdit* ktu = box(*p, "Text19");
    clickInto(ktu);
    EXPECT_EQ(ktu->selectedText(), ktu->text());
    QLineEdit* salary = box(*p, "Text10");
    clickInto(salary);
    EXPECT_TRUE(salary->selectedText().isEmpty());
}

TEST_P(EmploymentPageTest, UnionChoiceIsWrittenAtOnceAndAnUnknownValueShowsYes)
{
    addEmployee({{QStringLiteral("prof"), QString()}});
    auto p = page();
    auto* yes = child<QRadioButton>(*p, "Option1");
    auto* no = child<QRadioButton>(*p, "Option2");
    EXPECT_TRUE(yes->isChecked());
    EXPECT_EQ(serverVade("prof").toString(), QString());
    no->click();
    EXPECT_EQ(serverVade("prof").toString(), QStringLiteral("нет"));
    EXPECT_EQ(box(*p, "Text22")->text(), QStringLiteral("нет"));
    yes->click();
    EXPECT_EQ(serverVade("prof").toString(), QStringLiteral("да"));
}

TEST_P(EmploymentPageTest, PositionTypedOnThisPageAndTheSharedAllowanceTextAreWritten)
{
    addEmployee({{QStringLiteral("doltru"), QStringLiteral("Инженер")}});
    // Page 1 binds the position too, before this page does.
    QLineEdit firstPage;
    auto& s = session(CardMode::Edit);
    s.employeeFields().bindText(&firstPage, QStringLiteral("doltru"));
    card::EmploymentPage p(s);
    typeAndLeave(box(p, "Text2"), QStringLiteral("Ведущий инженер"));
    EXPECT_EQ(serverVade("doltru").toString(), QStringLiteral("Ведущий инженер"));

    typeAndLeave(box(p, "Text23"), QStringLiteral(" Надбавка за вредность "));
    data::Workspace own;
    ASSERT_TRUE(data::zapros(db(), own, u"namnad").ok());
    own.table(u"namnad").first();
    EXPECT_EQ(own.table(u"namnad").text(u"nam1"), QStringLiteral("Надбавка за вредность"));
}

TEST_P(EmploymentPageTest, VacationsButtonTakesTheRegimeDaysOrTheDefault)
{
    addEmployee({{QStringLiteral("reshim"), QStringLiteral("Северный")}});
    ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"dop2"),
                                {{QStringLiteral("nam"), QStringLiteral("Северный")}, {QStringLiteral("dney"), 52}})
                    .ok());
    ASSERT_TRUE(data::zapros(db(), t->ws, u"dop2").ok());
    auto p = page();
    child<QPushButton>(*p, "Command12")->click();
    EXPECT_EQ(t->g.dneot, 52);
    vade().setValueAt(t->g.nomrec, u"reshim", QStringLiteral("Сменный"));
    child<QPushButton>(*p, "Command12")->click();
    EXPECT_EQ(t->g.dneot, 28);
}

// F4 in a directory box opens its directory, as a double click does; another key does not.
TEST_P(EmploymentPageTest, F4InADirectoryBoxOpensItsDirectory)
{
    addEmployee();
    auto p = page();
    ASSERT_FALSE(p->directoryBoxes().empty());
    for (QWidget* b : p->directoryBoxes()) {
        const qsizetype before = t->prompter.forms.size();
        QTest::keyClick(b, Qt::Key_F2);
        EXPECT_EQ(t->prompter.forms.size(), before) << b->objectName().toStdString();
        QTest::keyClick(b, Qt::Key_F4);
        EXPECT_EQ(t->prompter.forms.size(), before + 1) << b->objectName().toStdString();
    }
}

// A right click on a box of the page opens the input boxes' menu, with the calendar's items
// on a date; the contract date, the rate's text and the number boxes open no menu at all.
TEST_P(EmploymentPageTest, RightClickOpensTheShortcutMenuOnTheBoxesThatHaveIt)
{
    addEmployee({});
    auto p = page();
    p->show();
    const QStringList text{QStringLiteral("Отменить"), QStringLiteral("Вырезать"), QStringLiteral("Копировать"),
                           QStringLiteral("Вставить"), QStringLiteral("Удалить"), QStringLiteral("Выделить все")};
    const QStringList date = text + QStringList{QStringLiteral("Календарь"), QStringLiteral("Сегодня")};
    const struct {
        const char* box;
        QStringList items;  // none: no menu opens
    } cases[] = {
        {"Text1", date},  {"Text2", text},  {"Text3", text},  {"Text4", text},  {"Text20", date}, {"Text5", date},
        {"Text6", text},  {"Text7", text},  {"Text8", text},  {"Text9", text},  {"Text15", date}, {"Text16", date},
        {"Text17", date}, {"Text23", text}, {"Text13", {}},   {"Text18", {}},   {"Text10", {}},   {"Text11", {}},
        {"Text12", {}},   {"Text14", {}},   {"Text19", {}},   {"Text21", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        QLineEdit* b = box(*p, c.box);
        const std::vector<testing_support::OpenedMenu> menus = testing_support::rightClick(b, QPoint(5, 5));
        if (c.items.isEmpty()) {
            EXPECT_TRUE(menus.empty()) << (menus.empty() ? "" : menus[0].name.toStdString());
            continue;
        }
        ASSERT_EQ(menus.size(), 1u);
        EXPECT_EQ(menus[0].name, QStringLiteral("vspl"));
        EXPECT_EQ(menus[0].items, c.items);
    }
}

TEST_P(EmploymentPageTest, ViewCardShowsEveryBoxDisabledAndWritesNothing)
{
    addEmployee({{QStringLiteral("okl"), 800.0}, {QStringLiteral("stv"), QString()}, {QStringLiteral("dokl"), 0.0}});
    auto p = page(CardMode::View);
    for (QLineEdit* b : p->findChildren<QLineEdit*>())
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    clickInto(box(*p, "Text18"));
    EXPECT_EQ(serverVade("stv").toString(), QString());
    EXPECT_EQ(p->findChild<QWidget*>(QStringLiteral("Command25")), nullptr);
}

SHTATORIA_ON_EACH_DATABASE(EmploymentPageTest);

}  // namespace
