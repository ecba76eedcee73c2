/*
 * Exercises the adding, pay calculation, deletion and grid editing of vacancies, running the
 * fixture's tests on each database the suite is instantiated for. A vacancy lives in two places: a
 * row of the `vade` work table, addressed by record number, and a row on the server, addressed by
 * nono. The helpers write through staff::saveVacancyCell and compare both copies, since a save
 * must leave them equal. The grid tests reach the same rows through the model, the keyboard and
 * the mouse.
 */
#include "record_fixture.h"
#include "right_click.h"

#include "register/register_view.h"
#include "register/vacancies.h"
#include "register/vacancy_grid.h"
#include "shell/globals.h"
#include "staff/vacancy_rules.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTest>

namespace {

using record_testing::RecordTest;

class Vacancies : public RecordTest {
protected:
    qint64 nonoAt(int recno) { return vade().valueAt(recno, u"nono").toLongLong(); }
    // Returns void because ASSERT_TRUE needs it. A failed save ends only this helper; the calling
    // test goes on to its own checks.
    void save(int recno, const char* field, double value)
    {
        const data::Status s =
            staff::saveVacancyCell(ctx().db, ctx().ws.table(u"vade"), recno, QString::fromLatin1(field), value);
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
    }
    // Each field is read twice, from the work table and from the server row with the same nono, so
    // a calculation that reached only one of them fails with "grid" or "server" in the message.
    void expectPay(int recno, std::initializer_list<std::pair<const char*, double>> expected)
    {
        for (const auto& [field, value] : expected) {
            EXPECT_DOUBLE_EQ(vade().valueAt(recno, QString::fromLatin1(field)).toDouble(), value) << "grid " << field;
            EXPECT_DOUBLE_EQ(serverVade(nonoAt(recno), field).toDouble(), value) << "server " << field;
        }
    }
};

TEST_P(Vacancies, NewVacancyIsATemplateRowShownAtOnce)
{
    t->g.databelo = true;
    // Comes back below as the text "57" in tn.
    t->g.nomertab = 57;
    const int recno = reg::addVacancy(ctx());
    ASSERT_GT(recno, 0) << t->reported.join(u'\n').toStdString();
    const qint64 nono = nonoAt(recno);
    EXPECT_EQ(t->g.nomrec, recno);
    EXPECT_EQ(vade().recno(), recno);
    // Position 0 is the top of the view: the new row is visible without a refresh and is also the
    // current one.
    EXPECT_EQ(vade().viewPosition(recno), 0);
    EXPECT_TRUE(serverVade(nono, "his").toBool());
    EXPECT_EQ(serverVade(nono, "nfam").toLongLong(), 0);
    EXPECT_EQ(serverVade(nono, "prof").toString(), QString());
    EXPECT_EQ(serverVade(nono, "pol").toString(), QStringLiteral("муж"));
    EXPECT_DOUBLE_EQ(serverVade(nono, "dokl").toDouble(), 1.0);
    EXPECT_TRUE(serverVade(nono, "zap").toBool());
    EXPECT_EQ(serverVade(nono, "tn").toString(), QStringLiteral("57"));
    EXPECT_DOUBLE_EQ(serverVade(nono, "itogo").toDouble(), 0.0);
    // No companion rows for a vacancy.
    EXPECT_EQ(serverCount("sotrdop", QStringLiteral("1 = 1"), {}), 0);
    EXPECT_EQ(serverCount("filesotr", QStringLiteral("1 = 1"), {}), 0);
}

TEST_P(Vacancies, PayIgnoresTheRateAndFollowsEverySalaryChange)
{
    const int recno = reg::addVacancy(ctx());
    ASSERT_GT(recno, 0);
    // A raw UPDATE bypasses the work table, so the next line sets its copy as well. Both then hold
    // 0.5, and a calculation that used the rate would show halved amounts.
    run(QStringLiteral("UPDATE \"vade\" SET \"dokl\" = 0.5 WHERE \"nono\" = ?"), {nonoAt(recno)});
    vade().setValueAt(recno, u"dokl", 0.5);

    save(recno, "okl", 200);
    save(recno, "nadpro", 10);
    save(recno, "nadpro1", 5);
    // Allowances are percentages of the salary: 10% of 200 is 20 and 5% is 10, so the total is 200
    // + 20 + 10 = 230.
    expectPay(recno, {{"okl", 200}, {"nadrub", 20}, {"nadrub1", 10}, {"nadrub2", 0}, {"itogo", 230}});

    save(recno, "okl", 300);
    save(recno, "chepriz", 1);
    // The percentages entered earlier are applied to the new salary: 30 + 15, plus 1% for chepriz,
    // which is 3, gives 348.
    expectPay(recno, {{"okl", 300}, {"nadrub", 30}, {"nadrub1", 15}, {"chepridol", 3}, {"itogo", 348}});

    save(recno, "okl", 0);
    // The percentages are still stored, but of a zero salary each amount, and so the total, is 0.
    expectPay(recno, {{"nadrub", 0}, {"nadrub1", 0}, {"chepridol", 0}, {"itogo", 0}});
}

TEST_P(Vacancies, UnchangedCellSendsNothing)
{
    const int recno = reg::addVacancy(ctx());
    ASSERT_GT(recno, 0);
    save(recno, "okl", 200);
    // Another workstation changes the salary; leaving our cell with the value we had
    // must not overwrite it.
    run(QStringLiteral("UPDATE \"vade\" SET \"okl\" = 999 WHERE \"nono\" = ?"), {nonoAt(recno)});
    // The work table still holds 200, so the value counts as unchanged although the server now has
    // 999. The comparison is with our own copy, not with the server.
    save(recno, "okl", 200);
    EXPECT_DOUBLE_EQ(serverVade(nonoAt(recno), "okl").toDouble(), 999.0);

    ASSERT_TRUE(staff::saveVacancyCell(ctx().db, ctx().ws.table(u"vade"), recno, QStringLiteral("spod"),
                                       QStringLiteral("  Склад "))
                    .ok());
    // The blanks around the text are cut off before it is stored.
    EXPECT_EQ(serverVade(nonoAt(recno), "spod").toString(), QStringLiteral("Склад"));
}

TEST_P(Vacancies, DeleteAsksAndMovesOn)
{
    const int first = reg::addVacancy(ctx());
    const int second = reg::addVacancy(ctx());
    const int third = reg::addVacancy(ctx());
    ASSERT_GT(third, 0);
    vade().setOrder(QString());  // order of appending, so the next row is known

    // No: nothing goes and the next row becomes current; at the end it stays on the last.
    EXPECT_FALSE(reg::deleteVacancy(ctx(), first));
    // No answer has been set yet, so the prompter's reply counts as No.
    EXPECT_TRUE(t->prompter.shown.back().endsWith(QStringLiteral("Удалить эту запись?")));
    EXPECT_EQ(vade().recno(), second);
    EXPECT_FALSE(reg::deleteVacancy(ctx(), third));
    EXPECT_EQ(vade().recno(), third);
    EXPECT_EQ(serverCount("vade", QStringLiteral("\"his\" = 1"), {}), 3);

    t->prompter.answer(true);
    // Read before the deletion, while the record number still leads to this row; afterwards the
    // server can be searched only by nono.
    const qint64 nono = nonoAt(second);
    EXPECT_TRUE(reg::deleteVacancy(ctx(), second));
    EXPECT_EQ(serverCount("vade", QStringLiteral("\"nono\" = ?"), {nono}), 0);
    EXPECT_EQ(vade().viewCount(), 2);
    // After a deletion the row that followed becomes current, as it does after No.
    EXPECT_EQ(vade().recno(), third);

    // With no vacancy in the view the question still comes and Yes deletes nothing.
    t->prompter.answer(true);
    // Record number 0 stands for no current vacancy. The answer is Yes, yet the result is false
    // and both remaining rows stay.
    EXPECT_FALSE(reg::deleteVacancy(ctx(), 0));
    EXPECT_EQ(serverCount("vade", QStringLiteral("\"his\" = 1"), {}), 2);
}

// A right click on any closed cell that takes typing opens it with the input boxes' menu
// on its editor; the total, which is worked out, opens nothing.
TEST_P(Vacancies, RightClickOnACellOpensItWithTheShortcutMenu)
{
    ASSERT_GT(reg::addVacancy(ctx()), 0);
    reg::VacancyGrid grid(ctx());
    grid.bind();
    grid.resize(1300, 300);
    grid.show();
    const QStringList items{QStringLiteral("Отменить"), QStringLiteral("Вырезать"), QStringLiteral("Копировать"),
                            QStringLiteral("Вставить"), QStringLiteral("Удалить"), QStringLiteral("Выделить все")};
    const struct {
        int column;
        bool menu;
    } cases[] = {
        {reg::VacancyGrid::Department, true}, {reg::VacancyGrid::Position, true}, {reg::VacancyGrid::Salary, true},
        {reg::VacancyGrid::Allowance, true},  {reg::VacancyGrid::Extra5, true},   {reg::VacancyGrid::Total, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        const QModelIndex cell = grid.model()->index(0, c.column);
        const testing_support::CellClick click = testing_support::rightClickClosedCell(grid, cell);
        // For the total, neither a menu nor an editor widget may appear.
        if (!c.menu) {
            EXPECT_TRUE(click.menus.empty());
            EXPECT_EQ(grid.indexWidget(cell), nullptr);
            continue;
        }
        // A fatal failure inside the helper would end only the helper; this wrapper ends the test
        // as well.
        ASSERT_NO_FATAL_FAILURE(testing_support::expectInputMenuOnTheOpenCell(click, items));
        // Closes the editor so that the next case starts from a closed cell. Total is a suitable
        // place to go because it opens no editor of its own.
        grid.setCurrentIndex(grid.model()->index(0, reg::VacancyGrid::Total));  // leaving the cell
    }
    EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
}

TEST_P(Vacancies, GridSavesPayCellsAndOpensTheDirectories)
{
    const int recno = reg::addVacancy(ctx());
    ASSERT_GT(recno, 0);
    reg::VacancyGrid grid(ctx());
    grid.bind();
    grid.resize(900, 300);
    QString count;
    // Connected before reload(), which is expected to emit the text; count is captured by
    // reference and has to outlive the grid's signals.
    QObject::connect(&grid, &reg::VacancyGrid::countChanged, [&](const QString& text) { count = text; });
    grid.reload();
    EXPECT_EQ(count, QStringLiteral("1 вакансия"));
    EXPECT_EQ(grid.currentRecno(), recno);

    QAbstractItemModel* model = grid.model();
    EXPECT_FALSE(model->flags(model->index(0, reg::VacancyGrid::Total)) & Qt::ItemIsEditable);
    // Editing through the model must save and recalculate like a direct save: 10% of 200 is 20, so
    // the total is 220.
    ASSERT_TRUE(model->setData(model->index(0, reg::VacancyGrid::Salary), 200.0));
    ASSERT_TRUE(model->setData(model->index(0, reg::VacancyGrid::Allowance), 10.0));
    expectPay(recno, {{"okl", 200}, {"nadrub", 20}, {"itogo", 220}});
    EXPECT_EQ(model->index(0, reg::VacancyGrid::Total).data(Qt::EditRole).toDouble(), 220.0);

    // Typing into a zero replaces it; either decimal separator and group blanks are taken.
    grid.show();
    const QModelIndex extra1 = model->index(0, reg::VacancyGrid::Extra1);
    grid.setCurrentIndex(extra1);
    grid.edit(extra1);
    // Item views make their cell editors children of the viewport, which is why the search starts
    // there.
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->contextMenuPolicy(), Qt::CustomContextMenu);  // the input boxes' menu
    QTest::keyClicks(editor, QStringLiteral("2,5"));
    EXPECT_EQ(editor->text(), QStringLiteral("2,5"));
    // Moving to another cell commits the typed text. "2,5" is taken as 2.5, and 2.5% of 200 is 5,
    // so the total is 200 + 20 + 5 = 225.
    grid.setCurrentIndex(model->index(0, reg::VacancyGrid::Extra2));  // leaving the cell
    expectPay(recno, {{"nadpro1", 2.5}, {"nadrub1", 5}, {"itogo", 225}});

    // A click on the department or position opens its directory on this row.
    for (int column : {reg::VacancyGrid::Department, reg::VacancyGrid::Position}) {
        const QRect cell = grid.visualRect(model->index(0, column));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    }
    // One form for each click, in the order of the columns clicked.
    ASSERT_EQ(t->prompter.forms.size(), 2);
    EXPECT_EQ(t->prompter.forms.at(0), QStringLiteral("spstpod"));
    EXPECT_EQ(t->prompter.forms.at(1), QStringLiteral("spdoll"));
    EXPECT_EQ(t->g.nomrec, recno);
}

// Counts the rows the view asks to be measured.
class MeasuredRows final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ++measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    // Mutable because sizeHint is const and still has to count.
    mutable int measured = 0;
};

TEST_P(Vacancies, BindingMeasuresNoRowAndEveryRowHoldsTwoLines)
{
    // Whatever view `vade` stands in when the grid binds: here a few thousand rows.
    const int rows = 3000;
    // Even rows get a long department name and odd rows a short one, so heights fitted to the
    // content would differ between neighbours.
    for (int i = 0; i < rows; ++i)
        vade().append({{QStringLiteral("nono"), 1000 + i},
                       {QStringLiteral("nfil"), QStringLiteral("1")},
                       {QStringLiteral("his"), true},
                       {QStringLiteral("spod"), i % 2 ? QStringLiteral("Склад")
                                                       : QStringLiteral("Производственный цех № 2 участок сборки")}});
    vade().clearFilter();
    vade().first();
    MeasuredRows counter;  // outlives the grid that uses it
    reg::VacancyGrid grid(ctx());
    grid.resize(900, 300);
    // Installed before bind(), so that measuring done during binding is counted too.
    grid.setItemDelegateForColumn(reg::VacancyGrid::Department, &counter);
    grid.bind();
    grid.show();
    // Lets the pending show, layout and paint events run, so that their measuring is in the count.
    QApplication::processEvents();
    ASSERT_EQ(grid.model()->rowCount(), rows);
    // The limit leaves room for the few rows on screen; measuring each row would give at least
    // 3000.
    EXPECT_LT(counter.measured, 50) << "the rows were measured one by one";

    // A department that wraps keeps the height of a short one, and two lines fit in it.
    const int twoLines = grid.fontMetrics().lineSpacing() * 2;
    // Row 0 has the long name, row 1 and the last row, 2999, the short one.
    for (int row : {0, 1, rows - 1}) {
        EXPECT_EQ(grid.rowHeight(row), grid.rowHeight(0)) << row;
        EXPECT_GE(grid.rowHeight(row), twoLines) << row;
    }
}

// Supplies the databases as parameters for the TEST_P cases above; the count test below needs none
// and is a plain TEST.
SHTATORIA_ON_EACH_DATABASE(Vacancies);

TEST(VacancyCount, WordFollowsTheNumber)
{
    // The last digit chooses the word, except that 11 to 14 take the plural: 21 goes with 1, while
    // 11 and 112 (ending in 12) go with 0.
    const std::pair<int, const char*> cases[] = {{0, "0 вакансий"},  {1, "1 вакансия"},   {3, "3 вакансии"},
                                                 {11, "11 вакансий"}, {21, "21 вакансия"}, {112, "112 вакансий"}};
    for (const auto& [n, text] : cases)
        EXPECT_EQ(staff::vacancyCountText(n), QString::fromUtf8(text)) << n;
}

}  // namespace
