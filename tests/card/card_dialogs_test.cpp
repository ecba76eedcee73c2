/*
 * Drives the card's dialogs through their named widgets, or the functions behind them, and checks
 * what ends up in the employee's server row. Each suite derives from EditCardTest, whose SetUp
 * writes one employee built from the virtual employee() and opens an edit session on him. A test
 * then makes a form on that session, types, closes it and reads the row back with server(). Where
 * a call opens a form itself, the handler or answer is queued on t->prompter before the call.
 * changeElsewhere() alters the row behind an open dialog, and openCard() reloads the tables when a
 * test needs the card to see such a change.
 */
#include "card/card_dialogs.h"
#include "card/extra_allowances_form.h"
#include "card/extra_documents_form.h"
#include "card/hire_conditions_form.h"
#include "card/job_description_form.h"
#include "card/military_information_form.h"
#include "card/service_calculation_form.h"
#include "ui/directory_picker_form.h"

#include "data/work/values.h"
#include "ui/date_box.h"

#include "card_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

using card_testing::EditCardTest;
using card_testing::employeeKey;
using card_testing::employeeNumber;
using testing_support::child;
using testing_support::leaveFocus;

// Types into the named box and commits the entry as leaving the field would.
void type(QWidget& form, const char* name, const QString& text)
{
    auto* box = child<QLineEdit>(form, name);
    box->setText(text);
    // setText() does not emit editingFinished, so the signal is sent by hand, after the text is in
    // place. Without it the form would see the new text but no finished entry.
    Q_EMIT box->editingFinished();
}

// ---------------------------------------------------------------------------------------
// vvdop

class HireConditions : public EditCardTest {};

// Three ways of entering a value must reach the server: a text, a number, and a text that is still
// pending when the form closes. A field the user never touched must keep what the other
// workstation wrote, so the form may not write back all its boxes.
TEST_P(HireConditions, WritesWhatWasTypedAndLeavesOtherWorkstationsChangesAlone)
{
    // The form has to exist before the other workstation's change. Built afterwards it would
    // already hold the new duration, and writing every box back would go unnoticed.
    card::HireConditionsForm form(*session, true);
    // Another workstation fills the duration meanwhile; this dialog shows the old, empty one.
    changeElsewhere("vade", "prodol", QStringLiteral("На неопределенный срок"));

    // The blanks around the word are deliberate: the row is expected to hold the bare word.
    type(form, "hara", QStringLiteral("  Постоянная  "));
    auto* ispit = child<QSpinBox>(form, "ispit");
    ispit->setValue(90);
    Q_EMIT ispit->editingFinished();
    // Typed but not left: closing writes it.
    child<QLineEdit>(form, "osnov")->setText(QStringLiteral("Трудовой договор № ТД-5"));
    // reject() is the cancelling way out, and it too must store the pending text; closing this
    // dialog discards nothing.
    form.reject();

    EXPECT_EQ(server("vade", "hara").toString(), QStringLiteral("Постоянная"));
    EXPECT_EQ(server("vade", "ispit").toLongLong(), 90);
    EXPECT_EQ(server("vade", "osnov").toString(), QStringLiteral("Трудовой договор № ТД-5"));
    EXPECT_EQ(server("vade", "prodol").toString(), QStringLiteral("На неопределенный срок"));
}

// The chosen name has to arrive both in the server row and in the form's own box.
TEST_P(HireConditions, RegimeComesFromTheRegimesDirectory)
{
    // The four values fill two rows in turn. Only the second name contains the searched fragment,
    // so the search leaves one candidate to choose.
    run(QStringLiteral("INSERT INTO \"dop2\" (\"nam\", \"dney\") VALUES (?, ?), (?, ?)"),
        {QStringLiteral("Пятидневка"), 0, QStringLiteral("Ненормированный рабочий день"), 3});
    card::HireConditionsForm form(*session, true);
    QStringList offered;
    // Queued before pickRegime(), which opens the picker. The lambda fills offered by reference
    // while that call runs, so the list can be checked afterwards.
    t->prompter.onForm([&offered](QDialog& d) {
        // The cast is unchecked and relies on the picker being the form that pickRegime() opens.
        auto& picker = static_cast<ui::DirectoryPickerForm&>(d);
        offered = picker.listed();
        // The fragment is in lower case while the stored name begins with a capital, so the search
        // has to ignore case.
        picker.search(QStringLiteral("ненорм"));
        picker.choose();
    });
    form.pickRegime();

    EXPECT_EQ(offered, (QStringList{QStringLiteral("Пятидневка"), QStringLiteral("Ненормированный рабочий день")}));
    EXPECT_EQ(server("vade", "reshim").toString(), QStringLiteral("Ненормированный рабочий день"));
    EXPECT_EQ(child<QLineEdit>(form, "reshim")->text(), QStringLiteral("Ненормированный рабочий день"));
}

// Goes through the card's own entry point instead of constructing the form, so it also covers the
// shared state set around the dialog.
TEST_P(HireConditions, OpenedFromTheCardNamesTheEmployeeAndTheCardShowsTheResult)
{
    t->prompter.onForm([](QDialog& d) {
        type(d, "hara", QStringLiteral("Временная"));
        d.accept();
    });
    card::openHireConditions(*session);

    EXPECT_EQ(t->prompter.forms, QStringList{QStringLiteral("vvdop")});
    // The full name is family, name and name1 of the fixture's employee joined with single spaces.
    EXPECT_EQ(session->ctx.g.norga1, QStringLiteral("Петров Иван Сергеевич"));
    EXPECT_EQ(t->g.bal1, employeeNumber);
    // Reads the session's record, not the server: the card has to show the new value without being
    // reopened. Trimming keeps any padding of the field out of the comparison.
    EXPECT_EQ(session->employee().text(u"hara").trimmed(), QStringLiteral("Временная"));
}

// A view card normally only shows these fields, but this entry point must let them be filled and
// saved.
TEST_P(HireConditions, HireOrderFillsThemAlsoFromTheViewCard)
{
    // SetUp has opened an edit card, so it is replaced by a view card before the dialog is called.
    openCard(card::CardMode::View);
    t->prompter.onForm([](QDialog& d) {
        type(d, "prodol", QStringLiteral("На определенный срок"));
        d.accept();
    });
    card::openHireConditionsToFill(*session);
    EXPECT_EQ(t->prompter.forms, QStringList{QStringLiteral("vvdop")});
    EXPECT_EQ(server("vade", "prodol").toString(), QStringLiteral("На определенный срок"));
}

SHTATORIA_ON_EACH_DATABASE(HireConditions);

// ---------------------------------------------------------------------------------------
// dopnad

class ExtraAllowances : public EditCardTest {
protected:
    // Called from EditCardTest::SetUp while the row is being written, so the figures are in place
    // before the card opens. They agree with each other: 15 % of 800 is 120, and with the salary
    // 920; at rate 0.5 the row holds 60 and 460.
    data::FieldValues employee() const override
    {
        data::FieldValues v = EditCardTest::employee();
        v[QStringLiteral("okl")] = 800.0;
        v[QStringLiteral("dokl")] = rate;
        v[QStringLiteral("nadpro")] = 15.0;
        v[QStringLiteral("nadrub")] = 120.0 * rate;
        v[QStringLiteral("itogo")] = 920.0 * rate;
        return v;
    }
    // Read by employee() during SetUp, so a derived suite has to change it before calling the base
    // SetUp.
    double rate = 1.0;
};

// 10 % of 800 at rate 1 gives 80, which lifts the total from 920 to 1000. The amount 50.5 typed
// next lifts it to 1050.5.
TEST_P(ExtraAllowances, PercentGivesItsAmountAndTheTotal)
{
    card::ExtraAllowancesForm form(*session);
    type(form, "nadpro1", QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(server("vade", "nadrub1").toDouble(), 80.0);
    EXPECT_DOUBLE_EQ(server("vade", "itogo").toDouble(), 1000.0);
    // The box shows the number in the Russian format with grouping and a decimal comma, so the
    // text is parsed instead of compared.
    EXPECT_EQ(data::parseUserNumber(child<QLineEdit>(form, "itogo")->text()), 1000.0);

    // An amount typed over keeps the percent; only the total follows it.
    type(form, "kat", QStringLiteral("50,5"));
    EXPECT_DOUBLE_EQ(server("vade", "kat").toDouble(), 50.5);
    EXPECT_DOUBLE_EQ(server("vade", "upr").toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(server("vade", "itogo").toDouble(), 1050.5);
    EXPECT_DOUBLE_EQ(server("vade", "nadpro1").toDouble(), 10.0);
}

// 999 differs from the 920 that the allowances add up to, so any recalculation would show in the
// total.
TEST_P(ExtraAllowances, LeavingAnUnchangedPercentRecomputesNothing)
{
    // A total typed on page 4 stands until an allowance really changes.
    changeElsewhere("vade", "itogo", 999.0);
    // The session from SetUp loaded the row with the old total; reopening reads 999 into the card.
    openCard(card::CardMode::Edit);
    card::ExtraAllowancesForm form(*session);
    // Zero is the value the box already has, so the entry is finished without a change.
    type(form, "nadpro2", QStringLiteral("0"));
    form.accept();
    EXPECT_DOUBLE_EQ(server("vade", "itogo").toDouble(), 999.0);
}

class ExtraAllowancesAtHalfRate : public ExtraAllowances {
protected:
    void SetUp() override
    {
        // Has to come before the base SetUp, which writes the employee with this rate; set later
        // it would not reach the row.
        rate = 0.5;
        ExtraAllowances::SetUp();
    }
};

// 10 % of 800 is 80, halved by the rate to 40. The total starts at 460 and becomes 500.
TEST_P(ExtraAllowancesAtHalfRate, AmountFollowsTheRate)
{
    card::ExtraAllowancesForm form(*session);
    type(form, "chepriz", QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(server("vade", "chepridol").toDouble(), 40.0);
    EXPECT_DOUBLE_EQ(server("vade", "itogo").toDouble(), 500.0);
}

SHTATORIA_ON_EACH_DATABASE(ExtraAllowances);
SHTATORIA_ON_EACH_DATABASE(ExtraAllowancesAtHalfRate);

// ---------------------------------------------------------------------------------------
// voenomer, and what every dialog does on the view card

class MilitaryInformation : public EditCardTest {};

// These fields live in sotrdop, whose row is found by nfam, not by the nono that identifies the
// vade row.
TEST_P(MilitaryInformation, KeptInTheAdditionalRecordByEmployeeNumber)
{
    card::MilitaryInformationForm form(*session);
    auto* date = child<ui::DateBox>(form, "vdsved");
    date->setDate(QDate(2024, 3, 5));
    // As with text boxes, setting the date in code is followed by the signal that marks the entry
    // as finished.
    Q_EMIT date->editingFinished();
    type(form, "vnsved", QStringLiteral("12/ВУ"));

    EXPECT_EQ(server("sotrdop", "vdsved").toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(server("sotrdop", "vnsved").toString(), QStringLiteral("12/ВУ"));
    // The similarly named date column next to it must stay empty, which shows that the entry went
    // to its own column only.
    EXPECT_FALSE(server("sotrdop", "vdsvedu").toDate().isValid());
}

// On a view card the boxes are filled but disabled, and the buttons that would change them do not
// exist. Closing must write nothing.
TEST_P(MilitaryInformation, ViewCardDialogsOnlyShow)
{
    changeElsewhere("sotrdop", "vnsved", QStringLiteral("7/ВУ"));
    changeElsewhere("vade", "hara", QStringLiteral("Постоянная"));
    // Opened after both changes, so the dialogs have stored values to show.
    openCard(card::CardMode::View);
    card::MilitaryInformationForm military(*session);
    EXPECT_FALSE(child<QLineEdit>(military, "vnsved")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(military, "vnsved")->text(), QStringLiteral("7/ВУ"));
    EXPECT_EQ(military.findChild<QWidget*>(QStringLiteral("vdsvedCalendar")), nullptr);
    card::HireConditionsForm hire(*session, false);
    EXPECT_FALSE(child<QLineEdit>(hire, "hara")->isEnabled());
    EXPECT_EQ(hire.findChild<QWidget*>(QStringLiteral("pickRegime")), nullptr);

    // Changed while the dialog still holds the older text. If closing wrote the box back, this
    // value would be lost.
    changeElsewhere("vade", "hara", QStringLiteral("Сезонная"));
    hire.reject();
    military.reject();
    EXPECT_EQ(server("vade", "hara").toString(), QStringLiteral("Сезонная"));
}

SHTATORIA_ON_EACH_DATABASE(MilitaryInformation);

// ---------------------------------------------------------------------------------------
// rassta

class ServiceCalculation : public EditCardTest {};

TEST_P(ServiceCalculation, CountsEarlierPeriodsAndPutsTheTextsIntoTheCard)
{
    // The period is keyed by the employee number, and its dates are stored as text in
    // day.month.year form.
    run(QStringLiteral("INSERT INTO \"intsta\" (\"nn\", \"dat10\", \"dat20\", \"koef\", \"kl\", \"kl1\", \"kl2\", \"kl3\", "
                       "\"kl4\") VALUES (?, ?, ?, 1, 1, 0, 1, 0, 0)"),
        {employeeNumber, QStringLiteral("01.02.2010"), QStringLiteral("31.01.2015")});
    // The figures are counted from the loaded working table, so the new row has to be read in
    // after the insert.
    ASSERT_TRUE(data::zapros(db(), t->ws, u"intsta").ok());

    // Employment from 01.02.2020 to 31.01.2021, both days included, is one year. The earlier
    // period from 01.02.2010 to 31.01.2015 is five, so the total begins with six.
    const card::ServiceFigures asOf = card::serviceFigures(vade(), t->g.nomrec, t->ws.table(u"intsta"), QDate(2021, 1, 31));
    EXPECT_EQ(asOf.organisation, QStringLiteral("1 год 0 месяцев 0 дней"));
    // The earlier period counts toward the total service only.
    EXPECT_TRUE(asOf.total.startsWith(QStringLiteral("6 лет"))) << asOf.total.toStdString();
    EXPECT_EQ(asOf.periods, 1);

    card::ServiceCalculationForm form(*session);
    auto* day = child<ui::DateBox>(form, "lastDay");
    day->setDate(QDate(2021, 1, 31));
    // Counts for the date just set, so that the button writes figures of the same day as asOf.
    form.calculate();
    child<QPushButton>(form, "writeToCard")->click();
    EXPECT_EQ(server("vade", "stamsm").toString(), asOf.organisation);
    EXPECT_EQ(server("vade", "staob").toString(), asOf.total);
    EXPECT_EQ(server("vade", "stanep").toString(), form.figures().continuous);
}

// The figures always belong to the date shown: a date typed and confirmed with Enter, or
// left with Tab, is counted at once, and what is written to the card is its figures.
TEST_P(ServiceCalculation, ADateTypedIsCountedWhenEnterOrTabConfirmsIt)
{
    // No earlier periods are inserted here, so the employment itself is all there is to count.
    ASSERT_TRUE(data::zapros(db(), t->ws, u"intsta").ok());
    // Hired on 01.02.2020: to 31.01.2021 inclusive, one whole year.
    const QString oneYear = QStringLiteral("1 год 0 месяцев 0 дней");
    // Each key gets a new form, so the second pass does not start from the date confirmed in the
    // first.
    for (const Qt::Key confirm : {Qt::Key_Return, Qt::Key_Tab}) {
        SCOPED_TRACE(confirm == Qt::Key_Return ? "Enter" : "Tab");
        card::ServiceCalculationForm form(*session);
        form.show();
        // Key and focus handling needs the active window. The events are processed after the focus
        // is set so that the box really has it before typing begins.
        QApplication::setActiveWindow(&form);
        auto* day = child<ui::DateBox>(form, "lastDay");
        day->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // If the form already opened on a day giving one year, the checks below would pass without
        // the typed date being counted.
        ASSERT_NE(form.figures().organisation, oneYear) << "the form opens on another day";
        // Only digits are typed; the box itself has to divide them into day, month and year.
        QTest::keyClicks(day, QStringLiteral("31012021"));
        QTest::keyClick(day, confirm);
        QApplication::processEvents();
        EXPECT_EQ(form.figures().organisation, oneYear);
        EXPECT_EQ(child<QLabel>(form, "stamsm")->text(), oneYear);
        child<QPushButton>(form, "writeToCard")->click();
        EXPECT_EQ(server("vade", "stamsm").toString(), oneYear);
        form.reject();
    }
}

SHTATORIA_ON_EACH_DATABASE(ServiceCalculation);

// ---------------------------------------------------------------------------------------
// aa1

class JobDescription : public EditCardTest {
protected:
    data::FieldValues employee() const override
    {
        data::FieldValues v = EditCardTest::employee();
        v[QStringLiteral("ndoltru")] = QStringLiteral("12");
        return v;
    }
    // Two positions share the employee's position name but have different codes, 3 and 12. A
    // search by name could return the first one's duties; only the code from employee() leads to
    // the right row. SetUp does not call this, because one test needs the position to be missing.
    void addPosition()
    {
        run(QStringLiteral("INSERT INTO \"spdoll\" (\"nn\", \"nam\", \"objaz\", \"nono\") VALUES (?, ?, ?, ?), (?, ?, ?, ?)"),
            {QStringLiteral("3"), QStringLiteral("Кладовщик"), QStringLiteral("Чужая должность"), 1,
             QStringLiteral("12"), QStringLiteral("Кладовщик"), QStringLiteral("Принимает и выдает товар"), 2});
    }
};

TEST_P(JobDescription, DutiesComeFromThePositionOfTheEmployeesCode)
{
    addPosition();
    card::JobDescriptionForm form(*session);
    // The card has no duties yet, so no answer to a question is queued.
    child<QPushButton>(form, "fromDirectory")->click();
    EXPECT_EQ(server("vade", "objaz").toString(), QStringLiteral("Принимает и выдает товар"));
    EXPECT_EQ(child<QPlainTextEdit>(form, "objaz")->toPlainText(), QStringLiteral("Принимает и выдает товар"));
}

TEST_P(JobDescription, OwnDutiesAreReplacedOnlyWhenTheUserAgrees)
{
    addPosition();
    card::JobDescriptionForm form(*session);
    auto* duties = child<QPlainTextEdit>(form, "objaz");
    duties->setPlainText(QStringLiteral("Ведет учет на складе"));
    // A QPlainTextEdit has no editingFinished signal, so losing focus is what stores the text.
    leaveFocus(duties);
    EXPECT_EQ(server("vade", "objaz").toString(), QStringLiteral("Ведет учет на складе"));

    // Refusal is queued before the call that asks.
    t->prompter.answer(false);
    form.takeFromDirectory();
    // Exactly one question was asked, and its preselected answer was No, so a hasty Enter keeps
    // the user's own text.
    EXPECT_EQ(t->prompter.yesNoDefaults, std::vector<bool>{false});
    EXPECT_EQ(server("vade", "objaz").toString(), QStringLiteral("Ведет учет на складе"));
}

TEST_P(JobDescription, PositionMissingFromTheDirectoryIsSaid)
{
    // addPosition() is left out, so code 12 has no match; the user gets a message and the duties
    // stay empty.
    card::JobDescriptionForm form(*session);
    form.takeFromDirectory();
    EXPECT_EQ(t->prompter.shown, QStringList{QStringLiteral("Должность сотрудника не найдена в справочнике должностей")});
    EXPECT_EQ(server("vade", "objaz").toString(), QString());
}

SHTATORIA_ON_EACH_DATABASE(JobDescription);

// ---------------------------------------------------------------------------------------
// dopdok

class ExtraDocuments : public EditCardTest {
protected:
    // The order number, its date and the total pay are the values the certificate has to format.
    data::FieldValues employee() const override
    {
        data::FieldValues v = EditCardTest::employee();
        v[QStringLiteral("nprtru")] = QStringLiteral("ПК15");
        v[QStringLiteral("dapri")] = QDate(2020, 2, 1);
        v[QStringLiteral("itogo")] = 1234.5;
        return v;
    }
};

TEST_P(ExtraDocuments, CertificateStatesThePostAndOnlyOnRequestThePay)
{
    t->g.gpfulorg = QStringLiteral("Общество с ограниченной ответственностью «Ромашка»");
    // Finds a row by its caption and returns its second column. The marker for a missing row
    // differs from an empty value, so the test can tell that the pay row was left out altogether.
    const auto value = [](const ui::Report& r, const QString& caption) {
        for (const QStringList& row : r.rows)
            if (row.value(0) == caption)
                return row.value(1);
        return QStringLiteral("<none>");
    };
    // Without pay and without a stated purpose: the pay row must be missing and the footer falls
    // back to its general wording.
    const ui::Report plain = card::employmentCertificate(t->g, vade(), t->g.nomrec, false, QString(), QDate(2025, 3, 14));
    EXPECT_EQ(plain.headerLines.first(), t->g.gpfulorg);
    EXPECT_EQ(value(plain, QStringLiteral("Фамилия, имя, отчество")), QStringLiteral("Петров Иван Сергеевич"));
    EXPECT_EQ(value(plain, QStringLiteral("Должность")), QStringLiteral("Кладовщик"));
    EXPECT_EQ(value(plain, QStringLiteral("Приказ о приеме")), QStringLiteral("№ ПК15 от 01.02.2020"));
    EXPECT_EQ(value(plain, QStringLiteral("Работает")), QStringLiteral("по настоящее время"));
    EXPECT_EQ(value(plain, QStringLiteral("Оклад с надбавкой, руб. в месяц")), QStringLiteral("<none>"));
    EXPECT_EQ(plain.footerLines.first(), QStringLiteral("Справка выдана для предоставления по месту требования."));

    // The certificate reads the row passed to it, so setting the dismissal date there is enough to
    // change the employment line.
    vade().setValueAt(t->g.nomrec, u"duvol", QDate(2024, 12, 31));
    const ui::Report paid = card::employmentCertificate(t->g, vade(), t->g.nomrec, true, QStringLiteral("в банк"));
    // 1234.5 is printed with a decimal comma and two decimals.
    EXPECT_EQ(value(paid, QStringLiteral("Оклад с надбавкой, руб. в месяц")), QStringLiteral("1234,50"));
    EXPECT_EQ(value(paid, QStringLiteral("Работает")), QStringLiteral("уволен(а) 31.12.2024"));
    EXPECT_EQ(paid.footerLines.first(), QStringLiteral("Справка выдана для предоставления в банк."));
}

SHTATORIA_ON_EACH_DATABASE(ExtraDocuments);

}  // namespace
