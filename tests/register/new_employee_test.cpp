/*
 * Drives the creation of employees on each database: a plain one, one hired into a vacancy row,
 * and one chosen through the vacancy picker. The row number passed in picks the path, 0 for a
 * plain creation and a vacancy's own row for a hire. The tests then compare the globals in t->g,
 * the working table vade and the rows read back from the server, which must agree. Vacancies are
 * inserted on the server and reach the working table by a reload. The last test breaks a creation
 * partway and looks for leftovers.
 */
#include "record_fixture.h"

#include "data/work/values.h"
#include "form_driving.h"
#include "register/creation_template.h"
#include "register/new_employee.h"
#include "register/register_view.h"
#include "shell/globals.h"
#include "staff/employee_record.h"

#include <QDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

using record_testing::RecordTest;

class NewEmployee : public RecordTest {
protected:
    // A vacancy of organisation 1 with its department, position and pay.
    qint64 addVacancy(qint64 nono, const QString& tn)
    {
        data::FieldValues row = reg::creationTemplate(t->g, reg::RowKind::Vacancy, nono, 0, tn);
        row[QStringLiteral("spod")] = QStringLiteral("Бухгалтерия");
        row[QStringLiteral("doltru")] = QStringLiteral("Бухгалтер");
        row[QStringLiteral("okl")] = 500.0;
        row[QStringLiteral("nadpro")] = 20.0;
        row[QStringLiteral("itogo")] = 500.0;
        data::Connection c = db().connect();
        // An ASSERT would not compile here, as it returns without a value and this function
        // returns a number.
        EXPECT_TRUE(data::insertRow(c, *data::findTable(u"vade"), row).ok());
        // The insert went only to the server; without the reload recnoOf would not find the
        // vacancy.
        reload();
        return nono;
    }
    // Returns 0 when no live row has the key. Since runNewEmployee takes 0 as a plain creation, a
    // lost vacancy would create another row, and the hire tests catch that by comparing the
    // returned row with recnoOf.
    int recnoOf(qint64 nono)
    {
        // Record numbers start at 1, and a deleted row keeps its number, so it has to be skipped
        // explicitly.
        for (int recno = 1; recno <= vade().recordCount(); ++recno)
            if (!vade().isDeleted(recno) && vade().valueAt(recno, u"nono").toLongLong() == nono)
                return recno;
        return 0;
    }
    int companionRows(qint64 nfam)
    {
        // Packs two counts into one number: the units are sotrdop rows, the tens filesotr rows.
        // One of each gives 1 + 10 = 11, while a missing filesotr row gives 1 and a doubled one
        // 21.
        return serverCount("sotrdop", QStringLiteral("\"nfam\" = ?"), {nfam})
               + 10 * serverCount("filesotr", QStringLiteral("\"nom\" = ?"), {nfam});
    }
};

TEST_P(NewEmployee, PlainCreationWritesTheWholeTemplateAndBothCompanionRows)
{
    const int recno = reg::runNewEmployee(ctx(), 0);
    // A result of 0 means nothing was created; the collected messages then show the reason in the
    // test output.
    ASSERT_GT(recno, 0) << (t->prompter.errors + t->reported).join(u'\n').toStdString();
    const qint64 nono = vade().valueAt(recno, u"nono").toLongLong();
    const qint64 nfam = vade().valueAt(recno, u"nfam").toLongLong();
    EXPECT_GT(nfam, 0);
    EXPECT_EQ(t->g.nomrec, recno);
    EXPECT_EQ(t->g.nikkino, nfam);
    EXPECT_EQ(t->g.newkxu, 1);
    EXPECT_EQ(vade().recno(), recno);
    EXPECT_TRUE(vade().valueAt(recno, u"zap").toBool());

    // From here on the server's row is read, so a value set only in the working table does not
    // pass.
    EXPECT_EQ(serverVade(nono, "nfam").toLongLong(), nfam);
    EXPECT_EQ(serverVade(nono, "pol").toString(), QStringLiteral("муж"));
    EXPECT_EQ(serverVade(nono, "prof").toString(), QStringLiteral("да"));
    EXPECT_DOUBLE_EQ(serverVade(nono, "dokl").toDouble(), 1.0);
    EXPECT_FALSE(serverVade(nono, "his").toBool());
    EXPECT_EQ(serverVade(nono, "datt").toDate(), QDate::currentDate());
    EXPECT_EQ(serverVade(nono, "user1").toString(), QStringLiteral("kadry"));
    EXPECT_EQ(serverVade(nono, "levv").toString(), QStringLiteral("3"));
    EXPECT_EQ(serverVade(nono, "nfil").toString(), QStringLiteral("1"));
    // A null QString equals an empty one, so a NULL and an empty text both pass here.
    EXPECT_EQ(serverVade(nono, "tn").toString(), QString());
    EXPECT_EQ(serverVade(nono, "nspod").toString(), QString());
    // One row each, and the card, which makes a missing one, finds it.
    EXPECT_EQ(companionRows(nfam), 11);

    // A second employee gets numbers of its own.
    const int second = reg::runNewEmployee(ctx(), 0);
    ASSERT_GT(second, 0);
    EXPECT_NE(vade().valueAt(second, u"nfam").toLongLong(), nfam);
    EXPECT_NE(vade().valueAt(second, u"nono").toLongLong(), nono);
}

TEST_P(NewEmployee, AutomaticNumberingIssuesTheNextPersonnelNumber)
{
    // Turns numbering on for organisation 1 with 41 as the last number issued, so the next is 41 +
    // 1 = 42.
    run(QStringLiteral("UPDATE \"chbas\" SET \"tabn\" = 1, \"tabno\" = 41 WHERE \"nn\" = 1"));
    const int recno = reg::runNewEmployee(ctx(), 0);
    ASSERT_GT(recno, 0) << (t->prompter.errors + t->reported).join(u'\n').toStdString();
    EXPECT_EQ(vade().valueAt(recno, u"tn").toString(), QStringLiteral("42"));
    EXPECT_EQ(serverVade(vade().valueAt(recno, u"nono").toLongLong(), "tn").toString(), QStringLiteral("42"));
    // The counter itself must move on to 42, or the next employee would get the same number again.
    EXPECT_EQ(t->column("chbas", "tabno"), QVariantList{qint64{42}});
    EXPECT_TRUE(t->g.databelo);
    EXPECT_EQ(t->g.nomertab, 42);
}

TEST_P(NewEmployee, HireFromVacancyKeepsItsRowAndPayAndTakesANewNumber)
{
    const qint64 nono = addVacancy(900, QStringLiteral("7"));
    const int recno = reg::runNewEmployee(ctx(), recnoOf(nono));
    // The hire reuses the vacancy's row instead of appending one, so the returned number must be
    // the row that still has key 900.
    ASSERT_EQ(recno, recnoOf(nono)) << (t->prompter.errors + t->reported).join(u'\n').toStdString();
    const qint64 nfam = vade().valueAt(recno, u"nfam").toLongLong();
    EXPECT_GT(nfam, 0);
    EXPECT_EQ(t->g.uniknomer, nono);
    // First the two copies are compared with each other, then the server's values with the
    // expected ones below.
    for (const char* field : {"nfam", "his", "nadrub", "spod", "doltru", "okl", "tn", "prof"})
        EXPECT_EQ(serverVade(nono, field), vade().valueAt(recno, QString::fromLatin1(field))) << field;
    EXPECT_EQ(serverVade(nono, "nfam").toLongLong(), nfam);
    EXPECT_FALSE(serverVade(nono, "his").toBool());
    // The vacancy was given no nadrub of its own: 20 percent (nadpro) of the pay 500 (okl) makes
    // 100.
    EXPECT_DOUBLE_EQ(serverVade(nono, "nadrub").toDouble(), 100.0);
    EXPECT_EQ(serverVade(nono, "spod").toString(), QStringLiteral("Бухгалтерия"));
    EXPECT_DOUBLE_EQ(serverVade(nono, "okl").toDouble(), 500.0);
    // Without automatic numbering the vacancy's personnel number stays.
    EXPECT_EQ(serverVade(nono, "tn").toString(), QStringLiteral("7"));
    EXPECT_EQ(companionRows(nfam), 11);

    // This was the one vacancy added, so once filled it must leave the vacancy view empty.
    vade().setFilter(reg::vacancyFilter(vade(), t->g.upravl));
    EXPECT_EQ(vade().viewCount(), 0);
}

TEST_P(NewEmployee, VacancyPickerChoosesAndCancelDrawsNothing)
{
    const qint64 nono = addVacancy(900, {});
    // Taken before the picker opens, to show that a cancelled choice uses up no employee number.
    const QVariantList counterBefore = t->column("lastn12", "pn");
    // Any value other than 1 will do: the check below must see the picker set it, even when
    // cancelled.
    t->g.sotsoh = 7;
    EXPECT_EQ(reg::runNewEmployeeFromVacancy(ctx()), 0);
    EXPECT_EQ(t->prompter.forms, QStringList{QStringLiteral("vibvakan")});
    EXPECT_EQ(t->g.sotsoh, 1);
    EXPECT_EQ(t->column("lastn12", "pn"), counterBefore);
    EXPECT_EQ(serverVade(nono, "nfam").toLongLong(), 0);

    // Runs while the picker is open. A failed ASSERT in it leaves only this lambda, not the test.
    t->prompter.onForm([](QDialog& d) {
        auto* grid = testing_support::child<QTableView>(d, "Grid1");
        ASSERT_EQ(grid->model()->rowCount(), 1);
        grid->setCurrentIndex(grid->model()->index(0, 1));
        QTest::mouseClick(testing_support::child<QPushButton>(d, "Command1"), Qt::LeftButton);
    });
    const int recno = reg::runNewEmployeeFromVacancy(ctx());
    ASSERT_EQ(recno, recnoOf(nono));
    EXPECT_GT(serverVade(nono, "nfam").toLongLong(), 0);
}

TEST_P(NewEmployee, FailedCreationLeavesNothingAndSaysWhy)
{
    // The file rows' table is gone: the employee and additional rows written before it
    // must not stay behind.
    run(QStringLiteral("DROP TABLE \"filesotr\""));
    // Counted after the table is dropped and before the attempt, so a row left in the working
    // table shows as a difference.
    const int rowsBefore = vade().recordCount();
    EXPECT_EQ(reg::runNewEmployee(ctx(), 0), 0);
    ASSERT_EQ(t->reported.size(), 1);
    EXPECT_TRUE(t->reported.front().startsWith(QStringLiteral("Сотрудник не создан."))) << t->reported.front().toStdString();
    EXPECT_EQ(t->errorLog().size(), 1) << "the failure is in the error log";
    // Vacancies carry nfam 0, so the condition counts employees only.
    EXPECT_EQ(serverCount("vade", QStringLiteral("\"nfam\" > 0"), {}), 0);
    EXPECT_EQ(serverCount("sotrdop", QStringLiteral("\"nfam\" > 0"), {}), 0);
    EXPECT_EQ(vade().recordCount(), rowsBefore);

    // A vacancy that cannot be filled stays a vacancy.
    const qint64 nono = addVacancy(901, {});
    // The table is still missing, so this hire fails too; its row must go back to nfam 0 both on
    // the server and in the working table.
    EXPECT_EQ(reg::runNewEmployee(ctx(), recnoOf(nono)), 0);
    EXPECT_EQ(serverVade(nono, "nfam").toLongLong(), 0);
    EXPECT_TRUE(serverVade(nono, "his").toBool());
    EXPECT_EQ(vade().valueAt(recnoOf(nono), u"nfam").toLongLong(), 0);
}

// Parameterised tests run only once instantiated; this makes each test above run per database.
SHTATORIA_ON_EACH_DATABASE(NewEmployee);

}  // namespace
