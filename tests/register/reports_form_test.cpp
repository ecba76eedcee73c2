/*
 * Checks the birthday report of reg::ReportsForm against a `vade` work table of four rows. SetUp
 * fills the table, narrows its view and stands it on row 3. The test then picks a month in Combo1,
 * clicks Command3 and reads the view from inside the prompter's form callback. Comparing the view
 * before, during and after shows that the report is made from the register's own table, which must
 * then get its view and current row back.
 */
#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "register/register_view.h"
#include "register/reports_form.h"
#include "shell/globals.h"
#include "shell_test_context.h"
#include "test_databases.h"

#include <QComboBox>
#include <QPrintPreviewDialog>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The register of an organisation: two employees born in March, one in May, and one
// born in March but dismissed; the grid searched down to the names beginning with "П".
class ReportsForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto vade = data::makeWorkTable(*data::findTable(u"vade"));
        const struct {
            qint64 nono;
            const char* family;
            QDate born;
        } people[] = {{1, "Петров", {1980, 3, 15}}, {2, "Сидоров", {1990, 5, 1}}, {3, "Павлов", {1975, 3, 2}},
                      {4, "Пестов", {1985, 3, 9}}};
        for (const auto& p : people)
            vade->append({{QStringLiteral("nono"), p.nono},
                          {QStringLiteral("nfam"), p.nono},
                          {QStringLiteral("nfil"), QStringLiteral("1")},
                          {QStringLiteral("family"), QString::fromUtf8(p.family)},
                          {QStringLiteral("drosh"), p.born}});
        // Row 4 is Пестов, the fourth one appended. This date is all that marks him as dismissed,
        // so his March birthday alone must not list him.
        vade->setValueAt(4, u"duvol", QDate(2025, 12, 31));
        t.ws.put(std::move(vade));
        t.g.sotsoh = 5;
        t.g.vvpos = QStringLiteral("п");
        // Comes after the globals and the table are in place, because the view is built from them;
        // go(3) then makes Павлов current.
        reg::applyView(t.ctx, 0);
        t.ws.table(u"vade").go(3);
    }

    QStringList viewFamilies()
    {
        const data::WorkTable& vade = t.ws.table(u"vade");
        QStringList out;
        for (int recno : vade.view())
            out << vade.valueAt(recno, u"family").toString();
        return out;
    }

    // Declared before t, whose initialiser takes scratch.db(), and so destroyed after it.
    testing_support::ScratchDatabase scratch{testing_support::ScratchDatabase::Kind::Sqlite};
    testing_support::ShellTestContext t{scratch.db()};
};

TEST_F(ReportsForm, BirthdaysOfAMonthListTheWorkingEmployeesAndTheRegisterKeepsItsView)
{
    const QStringList before = viewFamilies();
    reg::ReportsForm form(t.ctx);
    form.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(2);  // март
    QString title;
    QStringList listed;
    // Must be set before the click: the form is shown and closed inside it, and the register's
    // view is back once click() returns.
    t.prompter.onForm([&](QDialog& d) {
        title = d.windowTitle();
        listed = viewFamilies();  // what the report was made of
        d.reject();
    });
    form.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    EXPECT_EQ(title, QStringLiteral("Список именинников за март"));
    // Павлов (2 March) comes before Петров (15 March); Сидоров, born in May, is left out.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Павлов"), QStringLiteral("Петров")})) << "the dismissed is not listed";
    EXPECT_EQ(viewFamilies(), before);
    EXPECT_EQ(t.ws.table(u"vade").recno(), 3) << "the register stays on its employee";

    // Nobody in the fixture was born in January, so a message appears, and the view has to survive
    // this path too.
    form.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(0);  // январь
    form.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    EXPECT_TRUE(t.prompter.shown.contains(QStringLiteral("В этом месяце дней рождения нет")));
    EXPECT_EQ(viewFamilies(), before);
}

}  // namespace
