/*
 * Drives the employee dismissal form against a test database and checks what reaches the server,
 * the working tables and the logs. The fixture seeds one employee and loads the rows into the
 * workspace; a test then queues a callback with `prompter.onForm` and calls `reg::runDismissal`,
 * which opens the form and so runs the callback. The callback must be queued first and must leave
 * the form accepted or rejected. Results are read back from the server through `t->column`,
 * `employeeRow` or a fresh `Workspace`, and from `t->ws` for the local copy. One test calls
 * `reg::dismissEmployee` without the form.
 */
#include "orders/number_series.h"
#include "register/creation_template.h"
#include "data/connection/dialect.h"
#include "register/dismissal.h"
#include "register/dismissal_form.h"
#include "staff/dismissal_grounds.h"
#include "staff/employee_record.h"

#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/work/values.h"

#include "form_driving.h"
#include "shell_database_test.h"
#include "ui/date_box.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::child;
using testing_support::ShellDatabaseTest;

// The key (`nono`) identifies the `vade` row, while the number links the companion rows: `nfam` in
// `sotrdop`, `nn` in `trud`. The two differ on purpose of the checks: a lookup that mixed them up
// would find nothing.
constexpr qint64 employeeKey = 10;
constexpr qint64 employeeNumber = 7;

// One employee of organisation 1 with a registered labour contract and three labour-book
// entries; `avtoprik` on with the series К-15/у.
class Dismissal : public ShellDatabaseTest {
protected:
    // Builds the rows on the server first and loads the working tables last, because the workspace
    // holds a copy that later server updates do not reach. A test that changes the employee
    // afterwards has to change both sides.
    void SetUp() override
    {
        // A skip or a fatal failure in the base only returns from the base function, so it has to
        // be checked here before the database is used.
        ShellDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t->g.avtoprik = true;
        // Organisation 1 ties the seed together: it is the key of the `chbas` row updated below
        // and the `nfill` text "1" of the contract and of the journal row.
        t->g.podrosos = 1;
        t->g.usid = u"кадры"_qs;

        // The template supplies a complete row, and the values in `own` then replace or extend it
        // field by field, so only what the tests look at is spelled out.
        data::FieldValues person = reg::creationTemplate(t->g, reg::RowKind::Employee, employeeKey, employeeNumber,
                                                         u"15"_qs);
        const data::FieldValues own{{u"family"_qs, u"Петров"_qs}, {u"name"_qs, u"Иван"_qs},
                                    {u"name1"_qs, u"Сергеевич"_qs}, {u"spod"_qs, u"Склад"_qs},
                                    {u"doltru"_qs, u"Кладовщик"_qs}, {u"okl"_qs, 200.0},
                                    {u"nadpro"_qs, 10.0}, {u"nadrub"_qs, 20.0},
                                    {u"nadrub1"_qs, 10.0}, {u"ktu"_qs, 1.5},
                                    {u"dattru"_qs, QDate(2020, 2, 1)}, {u"dztk"_qs, QDate(2020, 2, 1)},
                                    {u"ndtru"_qs, u"ТД-5"_qs}};
        for (const auto& [field, value] : own)
            person[field] = value;
        ASSERT_TRUE(data::insertRow(db(), table(u"vade"), person).ok());
        // `nompri` is the next number to issue, not the last one issued. With the two affixes, 15
        // reads as К-15/у, and after one registration the column holds 16.
        ASSERT_TRUE(data::updateRow(db(), table(u"chbas"), 1,
                                    {{u"nompri"_qs, 15}, {u"prefpri1"_qs, u"К-"_qs}, {u"prefpri2"_qs, u"/у"_qs}})
                        .ok());
        // The contract is matched to the employee by the full name in `nakogo`; changing the
        // family name in a later test is enough to leave this row untouched. The note already has
        // text, so the tests can see that a dismissal appends to it.
        ASSERT_TRUE(data::insertRow(db(), table(u"trudog"),
                                    {{u"nn"_qs, 1}, {u"nom"_qs, u"ТД-5"_qs}, {u"datt"_qs, QDate(2020, 2, 1)},
                                     {u"nakogo"_qs, u"Петров Иван Сергеевич"_qs}, {u"nfill"_qs, u"1"_qs},
                                     {u"prim"_qs, u"Срок договора 31.12.2024"_qs}})
                        .ok());
        // Keys 101 to 103 carry entry numbers 1 to 3, so the entry a dismissal adds must get `nn1`
        // 4.
        for (int i = 1; i <= 3; ++i)
            ASSERT_TRUE(data::insertRow(db(), table(u"trud"), {{u"nono"_qs, 100 + i}, {u"nn"_qs, employeeNumber},
                                                              {u"nn1"_qs, i}})
                            .ok());
        // `trudog` and `sotrdop` are not loaded into the workspace here; the tests read those two
        // from the server.
        for (const char* name : {"vade", "chbas", "prikj", "trud"})
            ASSERT_TRUE(data::zapros(db(), t->ws, QString::fromLatin1(name)).ok());
        // Puts the cursor on the employee, and the record number it lands on is what every test
        // passes to the code under test.
        t->ws.table(u"vade").locate(
            [](const data::WorkTable& v, int r) { return v.valueAt(r, u"nono").toLongLong() == employeeKey; });
        recno = t->ws.table(u"vade").recno();
    }

    // The name must be a defined table, since the pointer found is dereferenced at once.
    static const data::TableDef& table(QStringView name) { return *data::findTable(name); }

    // Every column of the employee's server row, to see that nothing moved.
    QVariantList employeeRow()
    {
        // Reads the server rather than `t->ws`, so a change made only to the local copy does not
        // show. The values come in column order, which lets two snapshots be compared with a plain
        // `==`.
        data::Connection c = db().connect();
        auto r = data::select(c, u"row"_qs, u"SELECT * FROM \"vade\" WHERE \"nono\" = ?"_qs, {employeeKey});
        EXPECT_TRUE(r.ok());
        QVariantList out;
        // The cursor is put on the first row because the loop reads at `recno()`.
        r.value->first();
        for (int i = 0; i < r.value->fieldCount(); ++i)
            out << r.value->valueAt(r.value->recno(), i);
        return out;
    }

    // The form as a user fills it: a ground picked, then "Уволить".
    void fillAndDismiss(QDialog& d, const QString& ground = u"По собственному желанию"_qs)
    {
        // The order number is left as the form offers it, so tests that care about numbering see
        // the form's own value go through.
        child<QLineEdit>(d, "osuvol")->setText(ground);
        child<QLineEdit>(d, "statuvol")->setText(u"77"_qs);
        child<QLineEdit>(d, "punkt")->setText(u"3"_qs);
        // The dismissal date and the order date are one day apart, so a field filled from the
        // wrong box fails its check.
        child<ui::DateBox>(d, "duvol")->setDate(QDate(2024, 3, 15));
        child<ui::DateBox>(d, "dapruv")->setDate(QDate(2024, 3, 14));
        // `click()` runs the connected handler before it returns, so a callback can look at the
        // dialog's result right after this helper.
        child<QPushButton>(d, "dismiss")->click();
    }
    // Record number of the employee in the local `vade` table, not a database key. `SetUp` sets it
    // for each test.
    int recno = 0;
};

// Offering a number does not reserve it: К-15/у is shown, yet `nompri` is still 15 after the form
// is rejected.
TEST_P(Dismissal, OpeningOffersTodayAndTheNextNumberAndEscChangesNothing)
{
    const QVariantList before = employeeRow();
    QString offered, dismissal, order;
    // The captured strings are filled while `runDismissal` is executing, so they are meaningful
    // only after it has returned.
    t->prompter.onForm([&](QDialog& d) {
        offered = child<QLineEdit>(d, "npruvol")->text();
        dismissal = child<QLineEdit>(d, "duvol")->text();
        order = child<QLineEdit>(d, "dapruv")->text();
        d.reject();
    });
    EXPECT_FALSE(reg::runDismissal(t->ctx, recno));

    EXPECT_EQ(offered, u"К-15/у"_qs);
    EXPECT_EQ(dismissal, data::dateText(QDate::currentDate()));
    EXPECT_EQ(order, data::dateText(QDate::currentDate()));
    EXPECT_EQ(employeeRow(), before);
    EXPECT_TRUE(t->column("sotrdop", "nfam").isEmpty());
    EXPECT_EQ(t->column("chbas", "nompri"), QVariantList{15});
    EXPECT_TRUE(t->column("prikj", "nn").isEmpty());
    EXPECT_FALSE(t->ws.table(u"vade").valueAt(recno, u"duvol").toDate().isValid());
}

// Follows one accepted form through each table it touches. Every check on the server goes through
// newly loaded data, and the local copy is checked separately at the end.
TEST_P(Dismissal, DismissingWritesTheEmployeeTheOrderTheContractNoteTheVacancyAndTheLabourBook)
{
    t->prompter.onForm([&](QDialog& d) { fillAndDismiss(d); });
    ASSERT_TRUE(reg::runDismissal(t->ctx, recno)) << t->reported.join(u'\n').toStdString();

    // The employee.
    data::Workspace server;
    // A second workspace is filled from the server, so these checks cannot pass on values that
    // exist only in `t->ws`.
    ASSERT_TRUE(data::zapros(db(), server, u"vade").ok());
    data::WorkTable& vade = server.table(u"vade");
    // The row is searched by key because `vade` now holds the vacancy too. The search moves the
    // cursor that `date`, `text` and `logical` read from, so a miss must stop the test.
    ASSERT_TRUE(vade.locate([](const data::WorkTable& v, int r) { return v.valueAt(r, u"nono").toLongLong() == employeeKey; }));
    EXPECT_EQ(vade.date(u"duvol"), QDate(2024, 3, 15));
    EXPECT_EQ(vade.text(u"osuvol"), u"По собственному желанию"_qs);
    EXPECT_EQ(vade.text(u"npruvol"), u"К-15/у"_qs);
    EXPECT_EQ(vade.date(u"dapruv"), QDate(2024, 3, 14));
    EXPECT_TRUE(vade.logical(u"kluvol"));
    // The article and the clause are kept in the companion table `sotrdop`, not in the `vade` row.
    // The table started empty, so a one-element list also shows that a single row was created.
    EXPECT_EQ(t->column("sotrdop", "statuvol"), QVariantList{u"77"_qs});
    EXPECT_EQ(t->column("sotrdop", "punkt"), QVariantList{u"3"_qs});

    // The order, its journal row and the series.
    EXPECT_EQ(t->column("chbas", "nompri"), QVariantList{16});
    EXPECT_EQ(t->column("prikj", "nom"), QVariantList{u"К-15/у"_qs});
    EXPECT_EQ(t->column("prikj", "namprik"), QVariantList{u"Приказ об увольнении работника (Т-8)"_qs});
    // The journal stores the short name with its trailing comma, so the comma belongs to the
    // expected text.
    EXPECT_EQ(t->column("prikj", "nakogo"), QVariantList{u"Петров И.С.,"_qs});
    // `value(0)` yields an invalid variant for an empty list, so a missing journal row fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(t->column("prikj", "datt").value(0).toDate(), QDate(2024, 3, 14));
    EXPECT_EQ(t->column("prikj", "nfill"), QVariantList{u"1"_qs});

    // The contract note, once.
    EXPECT_EQ(t->column("trudog", "prim"), QVariantList{u"Срок договора 31.12.2024, уволен 15.03.2024"_qs});

    // The labour book: the fourth entry of the employee.
    data::Workspace book;
    ASSERT_TRUE(data::zapros(db(), book, u"trud").ok());
    data::WorkTable& trud = book.table(u"trud");
    // Entry 4 follows the three seeded ones. Finding it also sets the cursor for the reads below.
    ASSERT_TRUE(trud.locate([](const data::WorkTable& r, int n) { return r.valueAt(n, u"nn1").toInt() == 4; }));
    EXPECT_EQ(trud.integer(u"nn"), employeeNumber);
    EXPECT_EQ(trud.text(u"vidkod"), u"5"_qs);
    EXPECT_EQ(trud.text(u"vidkadr"), u"Увольнение"_qs);
    EXPECT_EQ(trud.text(u"sveper"), u"По собственному желанию"_qs);
    EXPECT_EQ(trud.text(u"statuvol"), u"77"_qs);
    EXPECT_EQ(trud.text(u"punkt"), u"3"_qs);
    EXPECT_EQ(trud.text(u"nomerdok"), u"К-15/у"_qs);
    EXPECT_EQ(trud.date(u"dattr"), QDate(2024, 3, 15));
    EXPECT_EQ(trud.date(u"datadok"), QDate(2024, 3, 14));

    // The vacancy the post leaves.
    ASSERT_TRUE(vade.locate([](const data::WorkTable& v, int r) { return v.valueAt(r, u"nfam").toLongLong() == 0; }));
    EXPECT_TRUE(vade.logical(u"his"));
    EXPECT_EQ(vade.text(u"nfil"), u"1"_qs);
    EXPECT_EQ(vade.text(u"spod"), u"Склад"_qs);
    EXPECT_EQ(vade.text(u"doltru"), u"Кладовщик"_qs);
    EXPECT_DOUBLE_EQ(vade.number(u"okl"), 200.0);
    EXPECT_DOUBLE_EQ(vade.number(u"ktu"), 1.5);
    // `SetUp` gives no `itogo` of its own, and the expected 230.0 lies above the salary of 200.0,
    // so the supplements have to be carried into the vacancy along with `okl`.
    EXPECT_DOUBLE_EQ(vade.number(u"itogo"), 230.0);
    EXPECT_DOUBLE_EQ(vade.number(u"dokl"), 0.0);
    EXPECT_EQ(vade.text(u"pol"), u"муж"_qs);

    // The working tables after the server, positioned on the employee again.
    data::WorkTable& local = t->ws.table(u"vade");
    EXPECT_TRUE(local.valueAt(recno, u"kluvol").toBool());
    EXPECT_EQ(local.valueAt(recno, u"npruvol").toString(), u"К-15/у"_qs);
    // Two rows: the employee and the new vacancy. The next check matters because a caller goes on
    // working with the current record, which must still be the employee.
    EXPECT_EQ(local.viewCount(), 2);
    EXPECT_EQ(local.recno(), recno);
    EXPECT_EQ(t->ws.table(u"prikj").viewCount(), 1);

    // Texts reach the server trimmed, the phrases' closing blank with them.
    EXPECT_EQ(t->journalPhrases(), (QStringList{u"создание вакансии Кладовщик в базе ООО «Ромашка»"_qs,
                                                u"увольнение сотрудника Петров И.С. в базе ООО «Ромашка»"_qs}));
}

// Each case leaves exactly one required field empty, and the message is the same for all three.
TEST_P(Dismissal, MissingRequiredFieldKeepsTheFormOpenAndWritesNothing)
{
    struct Case {
        const char* name;
        // Runs after the form has a valid ground, so it alone decides which field is missing.
        std::function<void(QDialog&)> spoil;
    };
    // A ground of three blanks counts as empty, just like a cleared number and an invalid date.
    const Case cases[] = {
        {"ground", [](QDialog& d) { child<QLineEdit>(d, "osuvol")->setText(u"   "_qs); }},
        {"number", [](QDialog& d) { child<QLineEdit>(d, "npruvol")->clear(); }},
        {"date", [](QDialog& d) { child<ui::DateBox>(d, "duvol")->setDate(QDate()); }},
    };
    const QVariantList before = employeeRow();
    for (const Case& c : cases) {
        // Messages pile up in the prompter, so without clearing them the exact list comparison
        // would fail from the second case on.
        t->prompter.shown.clear();
        bool stayedOpen = false;
        t->prompter.onForm([&](QDialog& d) {
            child<QLineEdit>(d, "osuvol")->setText(u"По собственному желанию"_qs);
            c.spoil(d);
            child<QPushButton>(d, "dismiss")->click();
            // Recorded before `reject()`, which closes the form and would hide whether the click
            // had already done so.
            stayedOpen = d.isVisible() && d.result() != QDialog::Accepted;
            d.reject();
        });
        EXPECT_FALSE(reg::runDismissal(t->ctx, recno)) << c.name;
        EXPECT_TRUE(stayedOpen) << c.name;
        EXPECT_EQ(t->prompter.shown, QStringList{u"Заполните ВСЕ поля!"_qs}) << c.name;
        EXPECT_EQ(t->prompter.messageSeconds.back(), 3.0) << c.name;
    }
    // Checked once after the loop: none of the three attempts may have changed the row, registered
    // an order or used up number 15.
    EXPECT_EQ(employeeRow(), before);
    EXPECT_TRUE(t->column("prikj", "nn").isEmpty());
    EXPECT_EQ(t->column("chbas", "nompri"), QVariantList{15});
}

// An order without a date is not registered: with numbering off the form says so at the
// date box, as the other order dialogs do, and the error log hears nothing. Automatic
// numbering dates a dateless order today.
TEST_P(Dismissal, ClearedOrderDateIsToldAtTheBoxWithNumberingOffAndDatedTodayWithNumberingOn)
{
    const struct {
        bool automatic;
        // Whether the dismissal is expected to go through.
        bool dismissed;
    } cases[] = {{false, false}, {true, true}};
    // The refused case has to come first. The second one really dismisses the employee and adds a
    // journal row, after which the check for an empty `prikj` could not hold.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.automatic ? "numbering on" : "numbering off");
        t->g.avtoprik = c.automatic;
        t->prompter.shown.clear();
        const QVariantList before = employeeRow();
        bool stayedOpen = false;
        bool dateBoxFocused = false;
        t->prompter.onForm([&](QDialog& d) {
            d.show();
            child<QLineEdit>(d, "osuvol")->setText(u"По собственному желанию"_qs);
            // A number is typed in both cases, so the missing order date is the only gap in the
            // form.
            child<QLineEdit>(d, "npruvol")->setText(u"31-у"_qs);
            child<ui::DateBox>(d, "dapruv")->setDate(QDate());
            child<QPushButton>(d, "dismiss")->click();
            stayedOpen = d.result() != QDialog::Accepted;
            // `focusWidget()` gives the focus inside this dialog, so the check does not depend on
            // the window being active on the desktop.
            dateBoxFocused = d.focusWidget() == child<ui::DateBox>(d, "dapruv");
            // After an accepted click the dialog is finished, and calling `reject()` then would
            // overwrite its result.
            if (stayedOpen)
                d.reject();
        });
        EXPECT_EQ(reg::runDismissal(t->ctx, recno), c.dismissed);
        EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
        EXPECT_TRUE(t->errorLog().isEmpty());
        if (!c.dismissed) {
            EXPECT_TRUE(stayedOpen);
            EXPECT_TRUE(dateBoxFocused);
            EXPECT_EQ(t->prompter.shown, QStringList{u"Впишите дату: документ без даты не регистрируется."_qs});
            EXPECT_EQ(t->prompter.messageSeconds.back(), 3.0);
            EXPECT_EQ(employeeRow(), before);
            EXPECT_TRUE(t->column("prikj", "nn").isEmpty());
        } else {
            EXPECT_EQ(t->column("prikj", "datt"), QVariantList{QDate::currentDate()});
            // The date filled in by the numbering must reach the employee's local row as well as
            // the journal.
            EXPECT_EQ(t->ws.table(u"vade").valueAt(recno, u"dapruv").toDate(), QDate::currentDate());
        }
    }
}

// Turns off the optional parts together and checks that the dismissal itself still goes through
// under a number entered by hand.
TEST_P(Dismissal, UntickedVacancyAndLabourBookAndNumberingOffLeaveThoseAlone)
{
    t->g.avtoprik = false;
    // The same number is written to the server and to the working row, because the workspace was
    // loaded in `SetUp` and does not follow the server.
    ASSERT_TRUE(data::updateRow(db(), table(u"vade"), employeeKey, {{u"npruvol"_qs, u"31-у"_qs}}).ok());
    t->ws.table(u"vade").setValueAt(recno, u"npruvol", u"31-у"_qs);
    // The name changed after the contract was registered: no contract matches.
    ASSERT_TRUE(data::updateRow(db(), table(u"vade"), employeeKey, {{u"family"_qs, u"Сидоров"_qs}}).ok());
    t->ws.table(u"vade").setValueAt(recno, u"family", u"Сидоров"_qs);

    QString shown;
    t->prompter.onForm([&](QDialog& d) {
        shown = child<QLineEdit>(d, "npruvol")->text();
        child<QCheckBox>(d, "vacancy")->setChecked(false);
        child<QCheckBox>(d, "labourBook")->setChecked(false);
        fillAndDismiss(d);
    });
    ASSERT_TRUE(reg::runDismissal(t->ctx, recno)) << t->reported.join(u'\n').toStdString();

    // With numbering off the form shows the number stored on the employee, not the next one of the
    // series, and the series stays at 15.
    EXPECT_EQ(shown, u"31-у"_qs);
    EXPECT_EQ(t->column("prikj", "nom"), QVariantList{u"31-у"_qs});
    EXPECT_EQ(t->column("chbas", "nompri"), QVariantList{15});
    EXPECT_EQ(t->column("vade", "nono"), QVariantList{employeeKey});
    EXPECT_EQ(t->column("trud", "nn1", "nono"), (QVariantList{1, 2, 3}));
    EXPECT_TRUE(t->column("lnsotr", "pn").isEmpty());
    EXPECT_TRUE(t->column("lntrud", "pn").isEmpty());
    // The contract still names Петров Иван Сергеевич, so its note gets no suffix for the renamed
    // employee.
    EXPECT_EQ(t->column("trudog", "prim"), QVariantList{u"Срок договора 31.12.2024"_qs});
    EXPECT_EQ(t->journalPhrases(), QStringList{u"увольнение сотрудника Сидоров И.С. в базе ООО «Ромашка»"_qs});
}

// An employee without a position leaves no vacancy, whatever the box asks: a vacancy with
// neither department nor position would print as a blank row in every vacancy report.
// The officer is told why the box did nothing; the rest of the dismissal is done.
TEST_P(Dismissal, AnEmployeeWithoutAPositionLeavesNoVacancy)
{
    // Both ways of being blank are covered: an empty department and a position made only of
    // spaces.
    ASSERT_TRUE(data::updateRow(db(), table(u"vade"), employeeKey, {{u"spod"_qs, u""_qs}, {u"doltru"_qs, u"  "_qs}}).ok());
    t->ws.table(u"vade").setValueAt(recno, u"spod", QString());
    t->ws.table(u"vade").setValueAt(recno, u"doltru", u"  "_qs);
    bool ticked = false;
    t->prompter.onForm([&](QDialog& d) {
        // The box is ticked even for this employee, so the vacancy is withheld during the
        // dismissal and not by the form's initial state.
        ticked = child<QCheckBox>(d, "vacancy")->isChecked();
        fillAndDismiss(d);
    });
    ASSERT_TRUE(reg::runDismissal(t->ctx, recno)) << t->reported.join(u'\n').toStdString();

    EXPECT_TRUE(ticked);
    EXPECT_EQ(t->column("vade", "nono"), QVariantList{employeeKey});
    EXPECT_EQ(t->ws.table(u"vade").recordCount(), 1);
    EXPECT_TRUE(t->column("lnsotr", "pn").isEmpty());
    EXPECT_TRUE(t->column("vade", "kluvol").value(0).toBool()) << "the dismissal itself is written";
    EXPECT_EQ(t->journalPhrases(), QStringList{u"увольнение сотрудника Петров И.С. в базе ООО «Ромашка»"_qs});
    // The notice is informational: `runDismissal` has returned true, and the employee is marked as
    // dismissed.
    EXPECT_EQ(t->prompter.informed,
              QStringList{u"Увольнение сотрудника: Вакансия не создана: у сотрудника не указана должность."_qs});
}

// Another workstation registered an order between opening and "Уволить": the shown number
// is gone, so the dismissal takes the next one instead of issuing it twice.
TEST_P(Dismissal, NumberTakenMeanwhileElsewhereIsNotIssuedTwice)
{
    // A companion row exists beforehand, so the form has an article to show (80) and the dismissal
    // a row to update.
    ASSERT_TRUE(data::insertRow(db(), table(u"sotrdop"), {{u"nfam"_qs, employeeNumber}, {u"statuvol"_qs, u"80"_qs}}).ok());
    QString offered, article;
    t->prompter.onForm([&](QDialog& d) {
        offered = child<QLineEdit>(d, "npruvol")->text();
        article = child<QLineEdit>(d, "statuvol")->text();
        // Takes 15 while the form still shows К-15/у, which moves `nompri` to 16. The dismissal
        // then takes 16 and leaves 17. The assertion returns only from the callback, not from the
        // test.
        ASSERT_TRUE(orders::takeNumber(db(), 1, orders::Series::General).ok());
        fillAndDismiss(d);
    });
    ASSERT_TRUE(reg::runDismissal(t->ctx, recno)) << t->reported.join(u'\n').toStdString();

    EXPECT_EQ(offered, u"К-15/у"_qs);
    EXPECT_EQ(article, u"80"_qs);
    EXPECT_EQ(t->column("prikj", "nom"), QVariantList{u"К-16/у"_qs});
    EXPECT_EQ(t->ws.table(u"vade").valueAt(recno, u"npruvol").toString(), u"К-16/у"_qs);
    EXPECT_EQ(t->column("chbas", "nompri"), QVariantList{17});
    // The companion row that was there is updated, not doubled.
    EXPECT_EQ(t->column("sotrdop", "statuvol"), QVariantList{u"77"_qs});
}

// The labour-book entry is the part made to fail; the employee, order number, journal, contract
// note and vacancy must then all look as before.
TEST_P(Dismissal, ServerRefusingPartOfTheDismissalUndoesAllOfItAndKeepsTheFormOpen)
{
    {
        // The inner scope ends this connection's lifetime before the form is opened.
        data::Connection c = db().connect();
        ASSERT_TRUE(data::exec(c, u"break"_qs, u"DROP TABLE \"trud\""_qs).ok());
    }
    const QVariantList before = employeeRow();
    bool stayedOpen = false;
    t->prompter.onForm([&](QDialog& d) {
        fillAndDismiss(d);
        stayedOpen = d.result() != QDialog::Accepted;
        d.reject();
    });
    EXPECT_FALSE(reg::runDismissal(t->ctx, recno));

    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(t->reported.size(), 1);
    EXPECT_EQ(employeeRow(), before);
    EXPECT_TRUE(t->column("prikj", "nn").isEmpty());
    // The number goes back with the rest, so К-15/у is still the next one to be issued.
    EXPECT_EQ(t->column("chbas", "nompri"), QVariantList{15});
    EXPECT_EQ(t->column("trudog", "prim"), QVariantList{u"Срок договора 31.12.2024"_qs});
    EXPECT_EQ(t->column("vade", "nono"), QVariantList{employeeKey});
    // The local tables must match the undone server state: no dismissal mark, no vacancy row and
    // no journal row.
    EXPECT_FALSE(t->ws.table(u"vade").valueAt(recno, u"kluvol").toBool());
    EXPECT_EQ(t->ws.table(u"vade").viewCount(), 1);
    EXPECT_EQ(t->ws.table(u"prikj").viewCount(), 0);
}

// A dismissal that fails says in the error log in which of its steps: the order's
// registration, with the labour-book entry in its transaction, or the reading before it.
TEST_P(Dismissal, AFailureNamesItsStepInTheErrorLog)
{
    // The function is called directly, so the test holds the returned status itself and passes it
    // on to the error reporter.
    reg::DismissalInput input;
    input.dismissalDate = QDate(2024, 3, 15);
    input.ground = u"По собственному желанию"_qs;
    input.orderNumber = u"К-16/у"_qs;
    input.orderDate = QDate(2024, 3, 14);
    // Without a vacancy there is one step fewer that could fail ahead of the one being tested.
    input.createVacancy = false;
    // The order of the cases matters because the drops add up. With `trud` gone, the reading
    // succeeds and the registration fails; with `trudog` gone too, the earlier reading step fails,
    // so the missing `trud` is never reached.
    const struct {
        const char* dropped;  // each case drops one more table
        const char* step;
    } cases[] = {
        {"trud", "увольнение сотрудника: регистрация приказа: "},
        {"trudog", "увольнение сотрудника: чтение договоров и дополнительных записей: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dropped);
        {
            data::Connection conn = db().connect();
            ASSERT_TRUE(data::exec(conn, u"break"_qs, u"DROP TABLE "_qs + data::Dialect::quote(QString::fromLatin1(c.dropped))).ok());
        }
        const auto done = reg::dismissEmployee(t->ctx, recno, input);
        ASSERT_FALSE(done.ok());
        t->errors.report(done.status);
        ASSERT_FALSE(t->errorLog().isEmpty());
        // The log line is tab-separated, and `section(u'\t', 1, 1)` picks its second field, where
        // the text has to begin with the step.
        EXPECT_TRUE(t->errorLog().back().section(u'\t', 1, 1).startsWith(QString::fromUtf8(c.step)))
            << t->errorLog().back().toStdString();
        // The step prefix is for the log only; the message shown to the user must not carry it.
        EXPECT_FALSE(t->reported.back().contains(u"увольнение сотрудника: "_qs)) << "the user is told as before";
    }
}

// The grounds' boxes have no «…»: a double click or F4 in any of them opens the list.
TEST_P(Dismissal, ADoubleClickOrF4OnTheGroundPicksGroundArticleAndClause)
{
    // Each of the three boxes is tried once, and whichever one is used, all three must be filled.
    const struct {
        const char* box;
        bool byKey;
    } ways[] = {{"punkt", false}, {"osuvol", true}, {"statuvol", true}};
    for (const auto& way : ways) {
        SCOPED_TRACE(testing::Message() << way.box << (way.byKey ? " F4" : " double click"));
        t->prompter.forms.clear();
        QString ground, article, clause;
        // Two callbacks are queued, the first for the dismissal form and the second for the
        // picker. The key press or double click opens the picker inside the first callback, so the
        // second one runs and finishes before the boxes are read.
        t->prompter.onForm([&](QDialog& d) {
            auto* box = child<QLineEdit>(d, way.box);
            if (way.byKey)
                QTest::keyClick(box, Qt::Key_F4);
            else
                QTest::mouseDClick(box, Qt::LeftButton);
            ground = child<QLineEdit>(d, "osuvol")->text();
            article = child<QLineEdit>(d, "statuvol")->text();
            clause = child<QLineEdit>(d, "punkt")->text();
            d.reject();
        });
        t->prompter.onForm([](QDialog& picker) {
            // Rows count from 0, so this is the eighth entry, the same index as
            // `dismissalGrounds().at(7)` in the check below.
            child<QTableWidget>(picker, "entries")->selectRow(7);
            child<QPushButton>(picker, "choose")->click();
        });
        reg::runDismissal(t->ctx, recno);

        // The two names, in this order, show that the picker opened on top of the dismissal form,
        // and only once.
        EXPECT_EQ(t->prompter.forms, (QStringList{u"vvspso"_qs, u"spovl"_qs}));
        EXPECT_EQ(ground, staff::dismissalGrounds().at(7).text);
        EXPECT_TRUE(ground.contains(u"ликвидацией организации"_qs));
        EXPECT_EQ(article, u"81"_qs);
        EXPECT_EQ(clause, u"1"_qs);
        // Picking fills the boxes only; the server hears of it at "Уволить".
        EXPECT_TRUE(t->column("sotrdop", "nfam").isEmpty());
    }
}

// `TEST_P` bodies run only when their suite is instantiated, so without this line none of the
// tests above would execute.
SHTATORIA_ON_EACH_DATABASE(Dismissal);

// Needs no database, hence a plain `TEST`. A trailing blank is dropped before the suffix is added,
// an empty note becomes the suffix alone with its leading comma, and a note that already ends with
// the suffix comes back unchanged, so repeating the call is harmless.
TEST(DismissalTexts, ContractNoteGetsTheSuffixOnce)
{
    const QDate d(2024, 3, 15);
    EXPECT_EQ(reg::contractNoteAfterDismissal(u"Срок договора 31.12.2024 "_qs, d),
              u"Срок договора 31.12.2024, уволен 15.03.2024"_qs);
    EXPECT_EQ(reg::contractNoteAfterDismissal(QString(), d), u", уволен 15.03.2024"_qs);
    EXPECT_EQ(reg::contractNoteAfterDismissal(u"Срок договора 31.12.2024, уволен 15.03.2024"_qs, d),
              u"Срок договора 31.12.2024, уволен 15.03.2024"_qs);
}

}  // namespace
