#include "data/rows/counter.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/values.h"
#include "data/work/work_table_model.h"
#include "data/work/workspace.h"
#include "form_driving.h"
#include "register/employee_grid.h"
#include "register/register_form.h"
#include "register/register_loading.h"
#include "register/register_view.h"
#include "right_click.h"
#include "shell_database_test.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

namespace {

using testing_support::ShellDatabaseTest;
using testing_support::ShellTestContext;
using Row = std::map<QString, QVariant>;

const data::TableDef& vadeDef() { return *data::findTable(u"vade"); }

QString u8(const char* s) { return QString::fromUtf8(s); }

Row employee(qint64 nono, qint64 nfam, const char* family, const char* nfil = "1")
{
    return {{QStringLiteral("nono"), nono},         {QStringLiteral("nfam"), nfam},
            {QStringLiteral("family"), u8(family)}, {QStringLiteral("name"), u8("Анна")},
            {QStringLiteral("name1"), u8("Петровна")}, {QStringLiteral("nfil"), QString::fromLatin1(nfil)},
            {QStringLiteral("pol"), u8("жен")}};
}

// The surnames of the rows `vade` shows, in its order.
QStringList shown(const data::WorkTable& vade)
{
    QStringList out;
    for (int r : vade.view())
        out << vade.valueAt(r, u"family").toString();
    return out;
}

// A working `vade` with rows of every kind, for the view rules without a server.
class RegisterViews : public ::testing::Test {
protected:
    RegisterViews() : ctx(scratchDb())
    {
        auto table = data::makeWorkTable(vadeDef());
        vade = &ctx.ws.put(std::move(table));
        add(employee(1, 1, "Иванов"), {{"mregul", "пр. Мира"}, {"pol", "муж"}, {"tn", "2"}});
        add(employee(2, 2, "ИВАНЕНКО"), {{"email", "ivan@mail.ru"}, {"tn", "5"}});
        add(employee(3, 3, "Петров"), {{"pol", "муж"}, {"duvol", "2024-03-01"}, {"tn", "9"}});
        add(employee(4, 3, "Петров"), {{"his", "1"}, {"tn", "9"}});
        add(employee(5, 0, "Вакансия"), {{"his", "1"}});
        add(employee(6, 6, "Иванченко", "12"), {});
        add(employee(7, 7, ""), {});
    }

    static data::Database& scratchDb()
    {
        static testing_support::ScratchDatabase scratch(testing_support::ScratchDatabase::Kind::Sqlite);
        return scratch.db();
    }

    void add(Row row, std::map<std::string, const char*> extra)
    {
        for (const auto& [field, value] : extra) {
            const QString f = QString::fromStdString(field);
            if (f == u"duvol")
                row[f] = QDate::fromString(QString::fromLatin1(value), Qt::ISODate);
            else if (f == u"his")
                row[f] = true;
            else
                row[f] = u8(value);
        }
        vade->append(row);
    }

    QStringList search(int sotsoh, const char* text)
    {
        vade->setFilter(reg::currentFilter(*vade, QStringLiteral("1"), sotsoh, u8(text)));
        vade->setOrder(QStringLiteral("1"));
        return shown(*vade);
    }

    ShellTestContext ctx;
    data::WorkTable* vade = nullptr;
};

TEST_F(RegisterViews, SearchByPrefixOrContainmentWithoutRegardToCase)
{
    struct Case {
        const char* name;
        int sotsoh;
        const char* text;
        QStringList expected;
    };
    const Case cases[] = {
        {"surname prefix, Cyrillic case", 5, "иван", {u8("ИВАНЕНКО"), u8("Иванов")}},
        {"longer text than the surname", 5, "Иванова", {}},
        {"prefix is not containment", 5, "ванов", {}},
        {"dismissed employees are found", 5, "пет", {u8("Петров")}},
        {"empty prefix: every filled field", 5, "", {u8("ИВАНЕНКО"), u8("Иванов"), u8("Петров")}},
        {"street contains", 13, "мир", {u8("Иванов")}},
        {"empty containment finds nothing", 13, "", {}},
        {"e-mail contains", 14, "MAIL", {u8("ИВАНЕНКО")}},
        {"personnel number prefix", 8, "2", {u8("Иванов")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(search(c.sotsoh, c.text), c.expected) << c.name;
}

TEST_F(RegisterViews, ViewsFollowTheGlobalsHistoryFirst)
{
    ctx.g.kluu1 = 1;
    ctx.g.kluu2 = 1;
    EXPECT_EQ(reg::applyView(ctx.ctx, 3), reg::RegisterView::History);
    ASSERT_EQ(vade->viewCount(), 1);
    EXPECT_TRUE(vade->valueAt(vade->view().front(), u"his").toBool());
    EXPECT_EQ(vade->order(), QStringLiteral("2"));
    // No employee chosen: an empty history, not the vacancies (which carry number 0).
    reg::applyView(ctx.ctx, 0);
    EXPECT_EQ(vade->viewCount(), 0);

    ctx.g.kluu1 = 2;
    EXPECT_EQ(reg::applyView(ctx.ctx, 3), reg::RegisterView::Dismissed);
    EXPECT_EQ(shown(*vade), QStringList{u8("Петров")});

    // The current view: organisation '1' only, never '12'; the sex filter and the sort.
    ctx.g.kluu2 = 2;
    struct Case {
        int sotsoh;
        int sotsor;
        QString tag;
        QStringList expected;
    };
    const Case cases[] = {
        {1, 1, QStringLiteral("1"), {u8(""), u8("ИВАНЕНКО"), u8("Иванов")}},
        {2, 1, QStringLiteral("1"), {u8("Иванов")}},
        {3, 1, QStringLiteral("1"), {u8(""), u8("ИВАНЕНКО")}},
        {4, 4, QStringLiteral("2"), {u8(""), u8("Иванов"), u8("ИВАНЕНКО")}},
        {42, 99, QStringLiteral("1"), {u8(""), u8("ИВАНЕНКО"), u8("Иванов")}},
    };
    for (const Case& c : cases) {
        ctx.g.sotsoh = c.sotsoh;
        ctx.g.sotsor = c.sotsor;
        EXPECT_EQ(reg::applyView(ctx.ctx, 0), reg::RegisterView::Current);
        EXPECT_EQ(vade->order(), c.tag) << c.sotsor;
        EXPECT_EQ(shown(*vade), c.expected) << "sotsoh " << c.sotsoh;
    }
    // A search applied through the globals shows dismissed employees, as after a card closed.
    ctx.g.sotsoh = 5;
    ctx.g.vvpos = u8("пЕт");
    reg::applyView(ctx.ctx, 0);
    EXPECT_EQ(shown(*vade), QStringList{u8("Петров")});
}

TEST(RegisterCount, WordFollowsTheLastDigits)
{
    const std::pair<int, const char*> cases[] = {
        {0, "0 сотрудников"},   {1, "1 сотрудник"},     {2, "2 сотрудника"},    {5, "5 сотрудников"},
        {11, "11 сотрудников"}, {12, "12 сотрудников"}, {21, "21 сотрудник"},   {22, "22 сотрудника"},
        {101, "101 сотрудник"}, {111, "111 сотрудников"}, {112, "112 сотрудников"}};
    for (const auto& [n, text] : cases)
        EXPECT_EQ(reg::rowCountText(n, false), u8(text));
    EXPECT_EQ(reg::rowCountText(21, true), u8("21 запись"));
    EXPECT_EQ(reg::rowCountText(3, true), u8("3 записи"));
    EXPECT_EQ(reg::rowCountText(11, true), u8("11 записей"));
}

// The department column's share follows the register window's width: a 1210-pixel window
// on a 1920-pixel screen leaves room for the position and the hire date.
TEST(RegisterDepartmentColumn, FollowsTheWindowWidth)
{
    const struct {
        int window;
        bool large;
        int width;
    } cases[] = {{800, false, 260}, {1024, false, 334}, {640, false, 207}, {320, false, 160},
                 {1010, true, 260}, {1210, true, 326}, {1920, true, 563}};
    for (const auto& c : cases)
        EXPECT_EQ(reg::departmentColumnWidth(c.window, c.large), c.width) << c.window << (c.large ? " large" : "");
}

// The register form on a server with three employees of organisation 1, one of them with a
// history snapshot.
class RegisterForm : public ShellDatabaseTest {
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ctx = std::make_unique<shell::Context>(
            shell::Context{t->g, db(), t->ws, t->prompter, t->errors, nullptr, {}});
        // The counters issue the keys the rows below take, as the program would have drawn them.
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(data::drawNumber(db(), QStringLiteral("lnsotr")).ok());
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(data::drawNumber(db(), QStringLiteral("lastn12")).ok());
        for (const Row& r : {employee(1, 1, "Иванов"), employee(2, 2, "Петров"), employee(3, 3, "Сидоров")})
            ASSERT_TRUE(data::insertRow(db(), vadeDef(), r).ok());
        Row snapshot = employee(4, 2, "Петров");
        snapshot[QStringLiteral("his")] = true;
        ASSERT_TRUE(data::insertRow(db(), vadeDef(), snapshot).ok());
        ASSERT_TRUE(reg::loadRegister(*ctx).ok());
        form = std::make_unique<reg::RegisterForm>(*ctx, shell::FormVariant::Plain);
        form->activate();
    }

    int rowOf(qint64 nono)
    {
        for (int r = 1; r <= vade().recordCount(); ++r)
            if (!vade().isDeleted(r) && vade().valueAt(r, u"nono").toLongLong() == nono)
                return r;
        return 0;
    }
    void press(const char* name) { testing_support::child<QPushButton>(*form, name)->click(); }
    QString countLabel() { return testing_support::child<QLabel>(*form, "Label14")->text(); }
    // Paints the grid and reads every cell and its flags as a repaint does; the surnames shown.
    QStringList paintGrid()
    {
        form->grid().grab();
        const QAbstractItemModel* m = form->grid().model();
        QStringList families;
        for (int r = 0; r < m->rowCount(); ++r) {
            for (int col = 0; col < m->columnCount(); ++col) {
                const QModelIndex i = m->index(r, col);
                static_cast<void>(m->flags(i));
                static_cast<void>(m->data(i));
            }
            families << m->index(r, reg::EmployeeGrid::Family).data().toString();
        }
        return families;
    }

    std::unique_ptr<shell::Context> ctx;
    std::unique_ptr<reg::RegisterForm> form;
};

TEST_P(RegisterForm, TheDepartmentColumnTakesItsShareOfTheWindow)
{
    t->g.h1 = 1920;  // a wide screen, the register in a window narrower than it
    form = std::make_unique<reg::RegisterForm>(*ctx, shell::FormVariant::Plain);
    form->resize(1210, 900);
    form->show();
    EXPECT_EQ(form->grid().columnWidth(reg::EmployeeGrid::Department), reg::departmentColumnWidth(1210, false));
    form->resize(1000, 900);
    EXPECT_EQ(form->grid().columnWidth(reg::EmployeeGrid::Department), reg::departmentColumnWidth(1000, false));
}

TEST_P(RegisterForm, OpensOnTheFirstEmployeeWithItsCaptionAndCount)
{
    EXPECT_EQ(form->objectName(), QStringLiteral("predssoo"));
    EXPECT_EQ(form->windowTitle(), u8("Журнал сотрудников -  ООО «Ромашка»"));
    EXPECT_EQ(countLabel(), u8("3 сотрудника"));
    EXPECT_EQ(form->grid().currentRecno(), rowOf(1));
    EXPECT_EQ(t->g.pukk, 2);
}

// Tab moves between the cells; Ctrl+Tab leaves the grid for the next control and
// Ctrl+Shift+Tab for the previous one, from a cell being edited too.
TEST_P(RegisterForm, CtrlTabLeavesTheGridBothWays)
{
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    reg::EmployeeGrid& grid = form->grid();
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &grid);
    QTest::keyClick(&grid, Qt::Key_Tab, Qt::ControlModifier);
    QWidget* next = QApplication::focusWidget();
    EXPECT_TRUE(next && next != &grid && !grid.isAncestorOf(next));
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QWidget* previous = QApplication::focusWidget();
    EXPECT_TRUE(previous && previous != &grid && previous != next && !grid.isAncestorOf(previous));

    grid.setEditMode(true);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_NE(QApplication::focusWidget(), &grid) << "F2 opens the cell";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), next);
}

TEST_P(RegisterForm, SearchNarrowsAsTheUserTypesAndStaysAfterTheNextActivation)
{
    auto* box = testing_support::child<QLineEdit>(*form, "Text14");
    box->setText(u8("пе"));
    EXPECT_EQ(shown(vade()), QStringList{u8("Петров")});
    EXPECT_EQ(countLabel(), u8("1 сотрудник"));
    EXPECT_EQ(t->g.sotsoh, 5);
    // Down in the search box goes into the list, on the employee found.
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), &form->grid());
    EXPECT_EQ(form->grid().currentRecno(), rowOf(2));
    form->activate();
    EXPECT_EQ(shown(vade()), QStringList{u8("Петров")});
    EXPECT_EQ(form->grid().currentRecno(), rowOf(2));
    press("Command10");
    EXPECT_EQ(shown(vade()).size(), 3);
}

TEST_P(RegisterForm, GridCellIsWrittenOnlyWhenItsValueChanged)
{
    press("Command18");
    ASSERT_TRUE(form->grid().editMode());
    QAbstractItemModel* model = form->grid().model();
    const int row = 0;  // Иванов, surname order
    // Another workstation renames the employee after our load.
    ASSERT_TRUE(data::updateRow(db(), vadeDef(), 1, {{QStringLiteral("family"), u8("Иванова")}}).ok());
    EXPECT_TRUE(model->setData(model->index(row, reg::EmployeeGrid::Family), u8("Иванов")));
    EXPECT_EQ(t->column("vade", "family", "nono").front().toString(), u8("Иванова"));
    EXPECT_TRUE(model->setData(model->index(row, reg::EmployeeGrid::Name), u8("  Мария  ")));
    EXPECT_EQ(t->column("vade", "name", "nono").front().toString(), u8("Мария"));
    EXPECT_EQ(vade().valueAt(rowOf(1), u"name").toString(), u8("Мария"));
    // The hire date is saved like the other cells.
    EXPECT_TRUE(model->setData(model->index(row, reg::EmployeeGrid::HireDate), QDate(2020, 2, 3)));
    EXPECT_EQ(t->column("vade", "dattru", "nono").front().toDate(), QDate(2020, 2, 3));
    // A cleared one is stored as the empty date.
    EXPECT_TRUE(model->setData(model->index(row, reg::EmployeeGrid::HireDate), QDate()));
    EXPECT_EQ(t->column("vade", "dattru", "nono").front(), QVariant(QDate()));

    // A history snapshot takes no input.
    press("Command6");
    ASSERT_EQ(form->view(), reg::RegisterView::History);
    EXPECT_EQ(vade().viewCount(), 0);  // Иванов has no history
    press("Command6");
    form->grid().setCurrentRecno(rowOf(2));
    press("Command6");
    ASSERT_EQ(vade().viewCount(), 1);
    EXPECT_FALSE(model != form->grid().model());
    EXPECT_FALSE(form->grid().model()->flags(form->grid().model()->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_EQ(countLabel(), u8("1 запись"));

    // Outside edit mode nothing takes input.
    press("Command6");
    press("Command18");
    EXPECT_FALSE(form->grid().model()->flags(form->grid().model()->index(0, 0)) & Qt::ItemIsEditable);
}

TEST_P(RegisterForm, DeleteAsksWithNoPreselectedAndKeepsTheOtherServerRows)
{
    form->grid().setCurrentRecno(rowOf(2));
    press("Command13");  // answered No
    ASSERT_EQ(t->prompter.yesNoDefaults, std::vector<bool>{false});
    EXPECT_EQ(t->prompter.shown.back(), u8("Удаление: Удалить эту запись?"));
    EXPECT_EQ(t->column("vade", "nono", "nono").size(), 4);
    EXPECT_EQ(vade().viewCount(), 3);
    // No steps on to the next row all the same; on the last row it stays.
    EXPECT_EQ(form->grid().currentRecno(), rowOf(3));
    press("Command13");
    EXPECT_EQ(form->grid().currentRecno(), rowOf(3));
    EXPECT_EQ(t->column("vade", "nono", "nono").size(), 4);

    form->grid().setCurrentRecno(rowOf(2));
    t->prompter.answer(true);
    press("Command13");
    EXPECT_EQ(shown(vade()), (QStringList{u8("Иванов"), u8("Сидоров")}));
    EXPECT_EQ(form->grid().currentRecno(), rowOf(3));
    EXPECT_EQ(rowOf(4), 0);  // the history row leaves the working table
    EXPECT_EQ(t->column("vade", "nono", "nono"), (QVariantList{1, 3, 4}));
}

TEST_P(RegisterForm, CommandsThatNeedAnEmployeeSayWhy)
{
    form->grid().setCurrentRecno(0);
    for (const char* command : {"Command5", "Command2", "Command4", "Command13"}) {
        t->prompter.shown.clear();
        press(command);
        EXPECT_EQ(t->prompter.shown, QStringList{u8("Выберите сотрудника")}) << command;
        EXPECT_EQ(t->prompter.messageSeconds.back(), 2.0);
    }
    // A history row opens in the view card only.
    form->grid().setCurrentRecno(rowOf(2));
    press("Command6");
    form->grid().setCurrentRecno(rowOf(4));
    t->prompter.shown.clear();
    press("Command2");
    EXPECT_EQ(t->prompter.shown, QStringList{u8("Историю не изменить!")});
}

TEST_P(RegisterForm, DismissedToggleShowsTheDismissedAndTheNextActivationKeepsIt)
{
    ASSERT_TRUE(data::updateRow(db(), vadeDef(), 3, {{QStringLiteral("duvol"), QDate(2024, 5, 6)}}).ok());
    form->activate();
    EXPECT_EQ(shown(vade()).size(), 2);
    press("Command12");
    EXPECT_EQ(form->view(), reg::RegisterView::Dismissed);
    EXPECT_EQ(shown(vade()), QStringList{u8("Сидоров")});
    EXPECT_FALSE(form->grid().isColumnHidden(reg::EmployeeGrid::DismissalDate));
    form->activate();
    EXPECT_EQ(shown(vade()), QStringList{u8("Сидоров")});
    t->prompter.shown.clear();
    press("Command4");
    EXPECT_EQ(t->prompter.shown, QStringList{u8("Сотрудник уже уволен!!!")});
    press("Command12");
    EXPECT_EQ(shown(vade()).size(), 2);
}

// Each view's own columns come back wide enough to read, after a card was opened and closed
// and the views were switched to and fro.
TEST_P(RegisterForm, ViewsShowTheirOwnColumnsReadably)
{
    ASSERT_TRUE(data::updateRow(db(), vadeDef(), 3, {{QStringLiteral("duvol"), QDate(2024, 5, 6)}}).ok());
    form->resize(790, 545);
    form->show();
    reg::EmployeeGrid& grid = form->grid();
    const auto readable = [&grid](int column) {
        return !grid.isColumnHidden(column) && grid.columnWidth(column) >= grid.fontMetrics().horizontalAdvance(u8("увольнения"));
    };
    for (int round = 0; round < 2; ++round) {
        testing_support::child<QAbstractButton>(*form, "Option1")->click();
        testing_support::child<QAbstractButton>(*form, "Option2")->click();
        press("Command2");
        press("Command5");  // the view card, closed at once
        form->activate();
        press("Command12");
        ASSERT_EQ(form->view(), reg::RegisterView::Dismissed);
        EXPECT_TRUE(readable(reg::EmployeeGrid::DismissalDate)) << round << ": " << grid.columnWidth(reg::EmployeeGrid::DismissalDate);
        press("Command5");
        form->activate();
        EXPECT_TRUE(readable(reg::EmployeeGrid::DismissalDate)) << round << " after the card";
        press("Command12");
        EXPECT_TRUE(grid.isColumnHidden(reg::EmployeeGrid::DismissalDate));

        grid.setCurrentRecno(rowOf(2));
        press("Command6");
        ASSERT_EQ(form->view(), reg::RegisterView::History);
        form->activate();
        for (int column : {reg::EmployeeGrid::ChangedAt, reg::EmployeeGrid::ChangedBy})
            EXPECT_TRUE(readable(column)) << round << ": column " << column << " " << grid.columnWidth(column);
        press("Command6");
        EXPECT_TRUE(grid.isColumnHidden(reg::EmployeeGrid::ChangedAt));
    }
}

// Coming back to the register keeps the row, the column and the scroll position the user
// had, so that typing after a card closed edits the cell that was chosen.
TEST_P(RegisterForm, ActivationKeepsTheUsersPlace)
{
    for (qint64 n = 5; n < 45; ++n)
        ASSERT_TRUE(data::insertRow(db(), vadeDef(), employee(n, n, "Яковлев")).ok());
    form->resize(500, 300);
    form->show();
    form->activate();
    reg::EmployeeGrid& grid = form->grid();
    press("Command18");  // edit mode
    const int chosen = grid.model()->rowCount() - 3;
    grid.setCurrentIndex(grid.model()->index(chosen, reg::EmployeeGrid::Patronymic));
    grid.scrollTo(grid.currentIndex());
    const int recno = grid.currentRecno();
    const int top = grid.verticalScrollBar()->value();
    const int left = grid.horizontalScrollBar()->value();
    ASSERT_GT(top, 0);
    for (const char* step : {"activation", "view card"}) {
        if (std::string(step) == "view card")
            press("Command5");  // opened and closed at once; the command activates after it
        else
            form->activate();
        EXPECT_EQ(grid.currentRecno(), recno) << step;
        EXPECT_EQ(grid.currentIndex().column(), reg::EmployeeGrid::Patronymic) << step;
        EXPECT_EQ(grid.verticalScrollBar()->value(), top) << step;
        EXPECT_EQ(grid.horizontalScrollBar()->value(), left) << step;
    }
    // Typing goes into the chosen column of the chosen row.
    QTest::keyClick(&grid, Qt::Key_I);
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(u8("Ильич"));
    Q_EMIT grid.itemDelegateForIndex(grid.currentIndex())->commitData(editor);
    EXPECT_EQ(vade().valueAt(recno, u"name1").toString(), u8("Ильич"));
    EXPECT_EQ(vade().valueAt(recno, u"family").toString(), u8("Яковлев"));
}

// The search box and the grid's cells open the input boxes' right-click menu: in edit mode
// a right click on a closed cell of the first seven columns opens the cell and the menu on
// its editor; in view mode nothing opens.
TEST_P(RegisterForm, RightClickOnACellOpensItWithTheShortcutMenu)
{
    EXPECT_EQ(testing_support::child<QLineEdit>(*form, "Text14")->contextMenuPolicy(), Qt::CustomContextMenu);
    form->show();
    reg::EmployeeGrid& grid = form->grid();
    const QStringList textItems{u8("Отменить"), u8("Вырезать"), u8("Копировать"), u8("Вставить"), u8("Удалить"),
                                u8("Выделить все")};
    const QStringList dateItems = textItems + QStringList{u8("Календарь"), u8("Сегодня")};
    const QModelIndex family = grid.model()->index(0, reg::EmployeeGrid::Family);
    EXPECT_TRUE(testing_support::rightClickCell(grid, family).empty()) << "view mode";
    EXPECT_EQ(grid.indexWidget(family), nullptr);

    press("Command18");
    const struct {
        int column;
        QStringList items;
    } cases[] = {
        {reg::EmployeeGrid::Family, textItems},       {reg::EmployeeGrid::Name, textItems},
        {reg::EmployeeGrid::Patronymic, textItems},   {reg::EmployeeGrid::PersonnelNumber, textItems},
        {reg::EmployeeGrid::Department, textItems},   {reg::EmployeeGrid::Position, textItems},
        {reg::EmployeeGrid::HireDate, dateItems},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        const QModelIndex cell = grid.model()->index(1, c.column);
        const testing_support::CellClick click = testing_support::rightClickClosedCell(grid, cell);
        ASSERT_NO_FATAL_FAILURE(testing_support::expectInputMenuOnTheOpenCell(click, c.items));
        EXPECT_EQ(grid.currentIndex(), cell);
        // A right click into the open cell opens the same menu again, not Qt's own. (Offscreen
        // a closing menu takes the window's focus along, which closes the cell.)
        if (!grid.indexWidget(cell))
            grid.edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(cell));
        ASSERT_NE(editor, nullptr);
        const std::vector<testing_support::OpenedMenu> again = testing_support::rightClick(editor, QPoint(5, 5));
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(again[0].name, QStringLiteral("vspl"));
        grid.setCurrentIndex(grid.model()->index(0, reg::EmployeeGrid::Family));  // leaving the cell
    }
    EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
}

TEST_P(RegisterForm, DetailedJournalNamesEachCommand)
{
    t->g.podrosos = 1;
    press("Command5");  // the view card of Иванов, closed at once
    form->grid().setCurrentRecno(rowOf(2));
    press("Command6");
    press("Command6");
    press("Command12");
    press("Command12");
    press("Command18");
    testing_support::child<QAbstractButton>(*form, "Option1")->click();
    testing_support::child<QAbstractButton>(*form, "Option2")->click();
    const QStringList expected = {
        u8("просмотр карточки сотрудника Иванов А. П. база ООО «Ромашка»"),
        u8("история сотрудника Петров А. П."),
        u8("уволенные сотрудники базы - ООО «Ромашка»"),
        u8("редактирование списка сотрудников базы - ООО «Ромашка»"),
        u8("вакансии базы - ООО «Ромашка»"),
        u8("список сотрудников базы - ООО «Ромашка»"),
    };
    EXPECT_EQ(t->journalPhrases(), expected);
}

// Past midnight the next activation re-reads `vade` and runs the daily check, which stands
// a progress window over the register or, when it fails (a read-only database, a full
// disk), an error box; either repaints the register meanwhile. The grid must then show the
// table just read under the register's view, never the one the reload freed.
TEST_P(RegisterForm, GridShowsTheReloadedTableWhileTheDailyCheckPaintsIt)
{
    struct Case {
        const char* name;
        const char* renamedTo;  // by another workstation before the activation
        bool checkFails;
    };
    // The failing case comes last: it takes the stored day away.
    const Case cases[] = {{"recalculation under a progress window", "Сидоренко", false},
                          {"failing check under an error box", "Сидорчук", true}};
    t->g.stara = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(data::updateRow(db(), vadeDef(), 3, {{QStringLiteral("family"), u8(c.renamedTo)}}).ok());
        // The day of the last check was yesterday, for this workstation and on the server.
        const QDate yesterday = QDate::currentDate().addDays(-1);
        data::WorkTable& ldds = t->ws.table(u"ldds");
        ldds.setValueAt(ldds.view().front(), u"dd", yesterday);
        {
            data::Connection conn = db().connect();
            const data::Status s =
                c.checkFails ? data::exec(conn, QStringLiteral("день"), QStringLiteral("DROP TABLE \"ldds\""))
                             : data::exec(conn, QStringLiteral("день"), QStringLiteral("UPDATE \"ldds\" SET \"dd\" = ?"),
                                          {data::dateText(yesterday)});
            ASSERT_TRUE(s.ok()) << s.message().toStdString();
        }
        QStringList painted;
        bool paintedOnce = false;
        auto paint = [&] {
            painted = paintGrid();
            paintedOnce = true;
        };
        if (c.checkFails)
            t->errors.setNotify([&](const QString& m) {
                t->reported << m;
                paint();
            });
        else
            QTimer::singleShot(0, form.get(), paint);  // runs while the progress window repaints

        form->activate();
        ASSERT_TRUE(paintedOnce);
        const QStringList expected = {u8("Иванов"), u8("Петров"), u8(c.renamedTo)};
        EXPECT_EQ(painted, expected);
        EXPECT_EQ(paintGrid(), expected);
        EXPECT_EQ(t->reported.size(), c.checkFails ? 1 : 0);
    }
}

// Enter on a row of the grid does what a double click on it does: in edit mode, on a cell
// before the hire date, it opens the view card of that row's employee; otherwise nothing.
TEST_P(RegisterForm, EnterOnARowDoesWhatADoubleClickDoes)
{
    std::vector<std::pair<qint64, bool>> cards;
    ctx->hooks.openCard = [&cards](shell::Context& c, bool editCard, shell::FormVariant) {
        cards.emplace_back(c.ws.table(u"vade").valueAt(c.g.nomrec, u"nfam").toLongLong(), editCard);
    };
    struct Case {
        bool editMode;
        int column;
        bool opens;
    };
    const Case cases[] = {
        {false, reg::EmployeeGrid::Family, false},
        {true, reg::EmployeeGrid::Family, true},
        {true, reg::EmployeeGrid::Department, true},
        {true, reg::EmployeeGrid::HireDate, false},
    };
    for (const Case& c : cases) {
        for (const bool enter : {false, true}) {
            SCOPED_TRACE(testing::Message() << (c.editMode ? "edit mode" : "view mode") << ", column " << c.column
                                            << (enter ? ", Enter" : ", double click"));
            if (form->grid().editMode() != c.editMode)
                press("Command18");
            ASSERT_EQ(form->grid().editMode(), c.editMode);
            form->grid().setCurrentRecno(rowOf(2));
            const QModelIndex cell = form->grid().model()->index(form->grid().currentIndex().row(), c.column);
            form->grid().setCurrentIndex(cell);
            cards.clear();
            if (enter)
                QTest::keyClick(&form->grid(), Qt::Key_Return);
            else
                Q_EMIT form->grid().doubleClicked(cell);
            const std::vector<std::pair<qint64, bool>> expected =
                c.opens ? std::vector<std::pair<qint64, bool>>{{2, false}} : std::vector<std::pair<qint64, bool>>{};
            EXPECT_EQ(cards, expected);
        }
    }
}

// The main road: search, a new employee, its dismissal, and the employee among the dismissed.
TEST_P(RegisterForm, WalkFromSearchToANewEmployeeDismissed)
{
    testing_support::child<QLineEdit>(*form, "Text14")->setText(u8("сид"));
    ASSERT_EQ(shown(vade()), QStringList{u8("Сидоров")});

    // The new employee's edit card opens on its row, and is closed at once.
    std::vector<std::pair<qint64, bool>> cards;
    ctx->hooks.openCard = [&cards](shell::Context& c, bool editCard, shell::FormVariant) {
        cards.emplace_back(c.ws.table(u"vade").valueAt(c.g.nomrec, u"nfam").toLongLong(), editCard);
    };
    press("Command1");
    ASSERT_TRUE(t->prompter.shown.isEmpty()) << t->prompter.shown.join(u'\n').toStdString();
    const qint64 nfam = t->g.nikkino;
    ASSERT_GT(nfam, 3);
    ASSERT_EQ(cards, (std::vector<std::pair<qint64, bool>>{{nfam, true}}));
    // The search stays in force, and the new employee has no surname yet.
    EXPECT_EQ(shown(vade()), QStringList{u8("Сидоров")});
    press("Command10");
    int recno = 0;
    for (int r : vade().view())
        if (vade().valueAt(r, u"nfam").toLongLong() == nfam)
            recno = r;
    ASSERT_GT(recno, 0);
    EXPECT_EQ(countLabel(), u8("4 сотрудника"));

    // Named in the grid, then dismissed through the dismissal form.
    press("Command18");
    form->grid().setCurrentRecno(recno);
    QAbstractItemModel* model = form->grid().model();
    const int row = form->grid().currentIndex().row();
    ASSERT_TRUE(model->setData(model->index(row, reg::EmployeeGrid::Family), u8("Новиков")));
    press("Command18");
    t->prompter.onForm([](QDialog& d) {
        testing_support::child<QLineEdit>(d, "osuvol")->setText(u8("по собственному желанию"));
        testing_support::child<QLineEdit>(d, "npruvol")->setText(QStringLiteral("15-к"));
        testing_support::child<QPushButton>(d, "dismiss")->click();
    });
    press("Command4");
    ASSERT_EQ(t->prompter.forms.back(), QStringLiteral("vvspso"));
    EXPECT_EQ(shown(vade()).size(), 3);
    EXPECT_FALSE(shown(vade()).contains(u8("Новиков")));

    press("Command12");
    EXPECT_EQ(shown(vade()), QStringList{u8("Новиков")});
    EXPECT_EQ(countLabel(), u8("1 сотрудник"));
    EXPECT_EQ(t->column("vade", "family", "nono").contains(u8("Новиков")), true);
}

SHTATORIA_ON_EACH_DATABASE(RegisterForm);

}  // namespace
