// The hire order and the labour contract of the edit card: numbering from the
// organisation's series, the journal rows, the labour-book entry, and the documents as the
// office suite shows them.

#include "card/card_session.h"
#include "card/hire_order.h"
#include "card_fixture.h"
#include "documents/engine/document_file.h"
#include "office_text.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using card_testing::CardDocumentsTest;

// ASSERT_TRUE returns from the function it stands in, so it needs a void function. A missing
// button is reported by name, and the null pointer is not used.
void click(QDialog& d, const char* button)
{
    auto* b = d.findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_TRUE(b) << button;
    b->click();
}

// Supplies an organisation with known number series and employees with known conditions. The
// dialogs are answered by handlers registered before each run, which are used in the order in
// which the forms open.
class HireOrder : public CardDocumentsTest {
protected:
    void SetUp() override
    {
        CardDocumentsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Turns automatic numbering on; the table of cases near the end also tries it off.
        t->g.avtoprik = true;
        // The next hire order is 15 and the next contract 7. The prefix "ПК " loses its trailing
        // blank, so the order becomes "ПК15", and the contract becomes "ТД-7".
        setSeries({{QStringLiteral("nompri"), 15}, {QStringLiteral("prefpri1"), QStringLiteral("ПК ")},
                   {QStringLiteral("prefpri2"), QString()}, {QStringLiteral("nomdog"), 7},
                   {QStringLiteral("prefdog1"), QStringLiteral("ТД-")}, {QStringLiteral("prefdog2"), QString()},
                   {QStringLiteral("fulnam"), QStringLiteral("ООО «Ромашка»")}, {QStringLiteral("okpo"), QStringLiteral("12345678")},
                   {QStringLiteral("dol"), QStringLiteral("Генеральный директор")}, {QStringLiteral("ruk"), QStringLiteral("Сидоров")},
                   {QStringLiteral("ruk1"), QStringLiteral("Петр")}, {QStringLiteral("ruk2"), QStringLiteral("Ильич")}});
    }
    // Changes just the fields given, so a later call can reset the two counters and keep the
    // prefixes. Call it before the card is opened, since the card loads this table too.
    void setSeries(const data::FieldValues& values)
    {
        // A separate workspace is used to look up the row's key, so the tables loaded for the test
        // are not disturbed.
        data::Workspace own;
        ASSERT_TRUE(data::zapros(db(), own, u"chbas").ok());
        const data::WorkTable& chbas = own.table(u"chbas");
        // Record 1 is read below, so the table must have at least one row.
        ASSERT_GE(chbas.recordCount(), 1);
        ASSERT_TRUE(data::updateRow(db(), data::declaredTable(u"chbas"), chbas.valueAt(1, u"nono"), values).ok());
    }

    // The card's tables as the register leaves them, the card on employee `nfam`.
    std::unique_ptr<card::CardSession> openOn(qint64 nfam)
    {
        return editCardOn(nfam, {u"sotrdop", u"chbas", u"prikj", u"trudog", u"trud"});
    }

    // Adds an employee whose data show up in the documents: the blank after the department must
    // disappear from the labour-book text, and the salary of 45000.5 must print as 45 000 roubles
    // and 50 kopecks. The probation of 90 counts as filled in; one test sets it to 0.
    void addEngineer(qint64 nono, qint64 nfam, const QString& workplace = QStringLiteral("основное"))
    {
        addEmployee(nono, nfam, "Иванова", "Мария", "Петровна",
                    {{QStringLiteral("spod"), QStringLiteral("Отдел кадров ")},
                     {QStringLiteral("doltru"), QStringLiteral("Инженер")},
                     {QStringLiteral("tmrtru"), workplace}, {QStringLiteral("okl"), 45000.5},
                     {QStringLiteral("tn"), QStringLiteral("117")}, {QStringLiteral("ispit"), 90},
                     {QStringLiteral("rpad"), QStringLiteral("Ивановой Марии Петровны")}});
    }

    // Gives the field if exactly one row matches. Otherwise it returns a text such as "<2 rows>",
    // or "<-1 rows>" when the table could not be opened, so a failed text comparison shows the
    // reason. Read as a number that text gives 0, and as a date an invalid one.
    QVariant serverField(const char* table, const char* field, const QString& where, const QVariantList& params)
    {
        // The result is held in a variable because the table read below belongs to it.
        auto rows = serverRows(table, where, params);
        if (!rows->isOpen(u"rows") || rows->table(u"rows").viewCount() != 1)
            return QStringLiteral("<%1 rows>").arg(rows->isOpen(u"rows") ? rows->table(u"rows").viewCount() : -1);
        const data::WorkTable& w = rows->table(u"rows");
        return w.valueAt(w.view().front(), QString::fromLatin1(field));
    }
};

TEST_P(HireOrder, RegisteringNumbersJournalsEntersTheLabourBookAndPrintsT1)
{
    addEngineer(501, 41);
    auto session = openOn(41);
    t->prompter.onForm([](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("nopet"));
        auto* book = d.findChild<QCheckBox*>(QStringLiteral("labourBook"));
        // The handler checks that the tick box is offered to the user as well as present in the
        // form.
        ASSERT_TRUE(book && book->isVisibleTo(&d));
        book->setChecked(true);
        click(d, "register");
    });
    card::runHireOrder(*session);
    EXPECT_EQ(t->g.j_priem, 0);
    EXPECT_EQ(t->prompter.errors, QStringList());
    EXPECT_EQ(t->reported, QStringList());

    const QVariantList nfam{41};
    // The employee gets number 15, and the series moves on to 16, the next number to give out.
    EXPECT_EQ(serverField("vade", "nprtru", QStringLiteral("nfam = ?"), nfam).toString(), QStringLiteral("ПК15"));
    EXPECT_EQ(serverField("vade", "dapri", QStringLiteral("nfam = ?"), nfam).toDate(), QDate::currentDate());
    // The loaded row must show the number too, without the table being read again.
    EXPECT_EQ(vade().valueAt(t->g.nomrec, u"nprtru").toString(), QStringLiteral("ПК15"));
    EXPECT_EQ(serverField("chbas", "nompri", QStringLiteral("nn = ?"), {1}).toLongLong(), 16);

    const QVariantList order{QStringLiteral("ПК15")};
    EXPECT_EQ(serverField("prikj", "namprik", QStringLiteral("nom = ?"), order).toString(),
              QStringLiteral("Приказ о приеме работника на работу (Т-1)"));
    // The order's journal names the person by family name and initials, while the contract's
    // journal uses the full name.
    EXPECT_EQ(serverField("prikj", "nakogo", QStringLiteral("nom = ?"), order).toString(), QStringLiteral("Иванова М.П."));
    EXPECT_EQ(serverField("prikj", "nfill", QStringLiteral("nom = ?"), order).toString(), QStringLiteral("1"));
    // Counts the rows of the loaded journal and not of the server, so the new entry is visible at
    // once.
    EXPECT_EQ(t->ws.table(u"prikj").viewCount(), 1);

    EXPECT_EQ(serverField("trud", "sveper", QStringLiteral("nn = ?"), nfam).toString(),
              QStringLiteral("Зачисление в отдел Отдел кадров на должность Инженер"));
    EXPECT_EQ(serverField("trud", "nomerdok", QStringLiteral("nn = ?"), nfam).toString(), QStringLiteral("ПК15"));
    EXPECT_EQ(serverField("trud", "nn1", QStringLiteral("nn = ?"), nfam).toInt(), 1);
    // The workplace is "основное", the main job, so the entry is not marked as a second one.
    EXPECT_EQ(serverField("trud", "sovmest", QStringLiteral("nn = ?"), nfam).toInt(), 0);

    // A second personnel order of the organisation takes the next number of the series.
    t->prompter.onForm([](QDialog& d) { click(d, "register"); });
    card::runHireOrder(*session);
    // The row already holds "ПК15" from the first run, but registering again takes a new number
    // and does not reuse it.
    EXPECT_EQ(vade().valueAt(t->g.nomrec, u"nprtru").toString(), QStringLiteral("ПК16"));
    EXPECT_EQ(serverField("chbas", "nompri", QStringLiteral("nn = ?"), {1}).toLongLong(), 17);

    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened.front().endsWith(QStringLiteral("/shabl/prikaz_t1.odt"))) << opened.front().toStdString();
    // Placed after the database checks, so these have run even where no office suite is installed.
    SHTATORIA_REQUIRE_OFFICE();
    // The last document belongs to the second run, so the text must carry "ПК16". The rendered
    // text is compared, because it is what the user sees on paper.
    const auto shown = testing_support::renderWithOffice(opened.back(), t->home.path());
    ASSERT_TRUE(shown.converted) << shown.failure.toStdString();
    for (const char* text : {"Иванова Мария Петровна", "ПК16", "П.И. Сидоров", "12345678", "Отдел кадров", "Инженер", "45 000", "50", "117", "90",
                             "ООО «Ромашка»"})
        EXPECT_TRUE(shown.text.contains(QString::fromUtf8(text))) << text << "\n" << shown.text.toStdString();
}

TEST_P(HireOrder, ASecondJobIsMarkedInTheLabourBook)
{
    // The blanks and the capital letter are part of the test: the workplace has to be recognised
    // as a second job without regard to either.
    addEngineer(502, 42, QStringLiteral("  по Совместительству "));
    auto session = openOn(42);
    t->g.pripri = 0;
    t->prompter.onForm([](QDialog& d) {
        d.findChild<QCheckBox*>(QStringLiteral("labourBook"))->setChecked(true);
        click(d, "register");
    });
    card::runHireOrder(*session);
    EXPECT_EQ(serverField("trud", "sovmest", QStringLiteral("nn = ?"), {42}).toInt(), 1);
}

TEST_P(HireOrder, PrintOnlyWritesNothingAndTheReportPathAsksForMissingConditions)
{
    addEngineer(503, 43);
    // Changed before the card is opened, so the session loads a probation of 0 and the order finds
    // a condition missing.
    ASSERT_TRUE(data::updateRow(db(), data::declaredTable(u"vade"), 503, {{QStringLiteral("ispit"), 0}}).ok());
    auto session = openOn(43);
    // With pripri at 0 the order goes through the choice of a print target and the report layouts,
    // and no office document is made.
    t->g.pripri = 0;
    t->prompter.onForm([](QDialog& d) {
        // Ticked on purpose: with "printOnly" even a chosen labour-book entry must not be written.
        d.findChild<QCheckBox*>(QStringLiteral("labourBook"))->setChecked(true);
        click(d, "printOnly");
    });
    card::runHireOrder(*session);

    // The condition matches each row, so a count of 0 means that the journal is empty, whatever
    // number or name an entry might have.
    EXPECT_EQ(serverCount("prikj", QStringLiteral("1 = 1"), {}), 0);
    EXPECT_EQ(serverCount("trud", QStringLiteral("1 = 1"), {}), 0);
    // The series still stands at 15, and the employee below has no order number: printing uses up
    // nothing.
    EXPECT_EQ(serverField("chbas", "nompri", QStringLiteral("nn = ?"), {1}).toLongLong(), 15);
    EXPECT_EQ(serverField("vade", "nprtru", QStringLiteral("nfam = ?"), {43}).toString(), QString());
    // Probation 0: the hire conditions first; the print target closed unconfirmed prints
    // nothing, and no document is made on this path.
    EXPECT_EQ(t->prompter.forms, (QStringList{QStringLiteral("nopet"), QStringLiteral("vvdop"), QStringLiteral("vibprint")}));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_P(HireOrder, TheReportLayoutFollowsTheKtu)
{
    // With these conditions filled in, the form that asks for missing ones does not appear in the
    // list of forms expected below.
    const data::FieldValues conditions{{QStringLiteral("hara"), QStringLiteral("постоянная")},
                                       {QStringLiteral("reshim"), QStringLiteral("пятидневка")},
                                       {QStringLiteral("prodol"), QStringLiteral("бессрочно")},
                                       {QStringLiteral("osnov"), QStringLiteral("трудовой договор")},
                                       {QStringLiteral("rpad"), QStringLiteral("Иванова Ивана Ивановича")},
                                       {QStringLiteral("ispit"), 30}};
    // The two employees differ in the ktu: 1.25 selects the layout "t1ktu", and a row without it
    // selects "t1".
    data::FieldValues withKtu = conditions;
    withKtu[QStringLiteral("ktu")] = 1.25;
    addEmployee(505, 45, "Иванов", "Иван", "Иванович", withKtu);
    addEmployee(506, 46, "Яковлев", "Яков", "Яковлевич", conditions);
    t->g.pripri = 0;
    for (const auto& [nfam, layout] : {std::pair{45, "t1ktu"}, std::pair{46, "t1"}}) {
        auto session = openOn(nfam);
        // The list grows with each form opened, so it is emptied to hold the forms of this pass
        // alone.
        t->prompter.forms.clear();
        t->prompter.onForm([](QDialog& d) { click(d, "printOnly"); });
        // Answers the second form, the choice of the print target. Confirming it brings up the
        // layout, unlike the unconfirmed choice in the test before.
        t->prompter.onForm([](QDialog& d) { click(d, "Command1"); });
        card::runHireOrder(*session);
        EXPECT_EQ(t->prompter.forms,
                  (QStringList{QStringLiteral("nopet"), QStringLiteral("vibprint"), QString::fromLatin1(layout)}));
        // Printing must leave the table on the card's employee, or the next action on the card
        // would work on another row.
        EXPECT_EQ(vade().recno(), t->g.nomrec);
    }
}

TEST_P(HireOrder, TheViewCardsContractPrintNumbersAndJournalsNothing)
{
    addEngineer(505, 45);
    auto session = openOn(45);
    // Read before the print and compared afterwards, so the check does not depend on the starting
    // number.
    const qint64 seriesBefore = serverField("chbas", "nomdog", QStringLiteral("nn = ?"), {1}).toLongLong();
    // No handler is registered, as this path makes the contract without registering it.
    card::printLabourContract(*session);
    EXPECT_EQ(t->prompter.errors, QStringList());
    EXPECT_EQ(t->reported, QStringList());
    EXPECT_EQ(serverField("chbas", "nomdog", QStringLiteral("nn = ?"), {1}).toLongLong(), seriesBefore);
    EXPECT_EQ(serverCount("trudog", QStringLiteral("1 = 1"), {}), 0);
    ASSERT_EQ(opened.size(), 1);
    // The path is compared up to the dot, which leaves the document's format open.
    EXPECT_TRUE(opened[0].contains(QStringLiteral("/shabl/dogovor."))) << opened[0].toStdString();
    EXPECT_EQ(t->ws.table(u"vade").recno(), t->g.nomrec) << "the card stays on its employee";
}

TEST_P(HireOrder, TheContractIsRegisteredWithItsTermAndMadeFromTheTemplate)
{
    addEngineer(504, 44);
    auto session = openOn(44);
    t->g.oof = 0;
    t->prompter.onForm([](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("nopet1"));
        click(d, "register");
    });
    t->prompter.onForm([](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("redoggi"));
        // Option2 gives the contract an end date, and Text1 holds that date. Both are set before
        // the form is confirmed.
        d.findChild<QRadioButton*>(QStringLiteral("Option2"))->setChecked(true);
        d.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("31.12.2026"));
        click(d, "Command1");
    });
    card::runLabourContract(*session);
    EXPECT_EQ(t->prompter.errors, QStringList());
    EXPECT_EQ(t->reported, QStringList());

    const QVariantList contract{QStringLiteral("ТД-7")};
    // The end date is kept twice: as words in the journal's note and as a date in the employee's
    // sdtru.
    EXPECT_EQ(serverField("trudog", "prim", QStringLiteral("nom = ?"), contract).toString(),
              QStringLiteral("Срок договора 31.12.2026"));
    EXPECT_EQ(serverField("trudog", "nakogo", QStringLiteral("nom = ?"), contract).toString(),
              QStringLiteral("Иванова Мария Петровна"));
    EXPECT_EQ(serverField("trudog", "dol", QStringLiteral("nom = ?"), contract).toString(), QStringLiteral("Инженер"));
    EXPECT_EQ(serverField("vade", "sdtru", QStringLiteral("nfam = ?"), {44}).toDate(), QDate(2026, 12, 31));
    // The employee had no contract date, so the dialog's date is today's.
    EXPECT_EQ(serverField("vade", "dztk", QStringLiteral("nfam = ?"), {44}).toDate(), QDate::currentDate());
    EXPECT_EQ(serverField("chbas", "nomdog", QStringLiteral("nn = ?"), {1}).toLongLong(), 8);

    // Made only: the series stays.
    t->prompter.onForm([](QDialog& d) { click(d, "printOnly"); });
    card::runLabourContract(*session);
    EXPECT_EQ(serverField("chbas", "nomdog", QStringLiteral("nn = ?"), {1}).toLongLong(), 8);
    // The second run made a document but added no journal row, so there is still one.
    EXPECT_EQ(serverCount("trudog", QStringLiteral("1 = 1"), {}), 1);

    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[1].endsWith(QStringLiteral("/shabl/dogovor.docx")));
    // An if and not the macro used at the end, because the registration that follows must be
    // checked even without an office suite.
    if (testing_support::officeAvailable()) {
        // This is the document made without registering. It still carries "ТД-7", the number
        // already stored for the employee, although the series stands at 8.
        const auto shown = testing_support::renderWithOffice(opened[1], t->home.path());
        EXPECT_TRUE(shown.converted) << shown.failure.toStdString();
        for (const char* text : {"ТРУДОВОЙ ДОГОВОР № ТД-7", "Иванова Мария Петровна", "Инженер",
                                 "на определенный срок по 31.12.2026", "45 000 руб. 50 коп.", "90 дней"})
            EXPECT_TRUE(shown.text.contains(QString::fromUtf8(text))) << text << "\n" << shown.text.toStdString();
    }

    // Registered again as open-ended: the term is cleared and the journal note is empty.
    t->prompter.onForm([](QDialog& d) { click(d, "register"); });
    t->prompter.onForm([](QDialog& d) {
        // Option1 makes the contract open-ended, and no date is entered.
        d.findChild<QRadioButton*>(QStringLiteral("Option1"))->setChecked(true);
        click(d, "Command1");
    });
    card::runLabourContract(*session);
    // Registering again takes 8 from the series; the entry for "ТД-7" stays in the journal beside
    // it.
    const QVariantList second{QStringLiteral("ТД-8")};
    EXPECT_EQ(serverField("trudog", "prim", QStringLiteral("nom = ?"), second).toString(), QString());
    // The first contract left 31.12.2026 in this field. If it stayed, the row would contradict the
    // new contract.
    EXPECT_FALSE(serverField("vade", "sdtru", QStringLiteral("nfam = ?"), {44}).toDate().isValid());
    EXPECT_EQ(serverField("chbas", "nomdog", QStringLiteral("nn = ?"), {1}).toLongLong(), 9);
    ASSERT_EQ(opened.size(), 3);
    SHTATORIA_REQUIRE_OFFICE();
    const auto openEnded = testing_support::renderWithOffice(opened.back(), t->home.path());
    EXPECT_TRUE(openEnded.text.contains(QStringLiteral("на неопределенный срок"))) << openEnded.text.toStdString();
}

// What the user leaves in the order dialog is what the employee row, the journal and the
// series show afterwards, with automatic numbering on or off.
TEST_P(HireOrder, TheDialogsNumberAndDateReachTheEmployeeTheJournalAndTheSeries)
{
    // One combination of what the user does in the dialog, with the result expected in each place.
    // The hire order and the contract get the same actions, so one case covers both.
    struct Case {
        const char* name;
        bool automatic;
        bool typeNumber;
        bool changeDate;
        const char* hireNumber;      // expected nprtru and prikj.nom
        const char* contractNumber;  // expected ndtru and trudog.nom
        qint64 nompri;               // the series afterwards (15 before)
        qint64 nomdog;               // (7 before)
    };
    // The series moves on only when numbering is automatic and the offered number is left alone:
    // 15 becomes 16 and 7 becomes 8. A typed number, or numbering turned off, leaves both counters
    // where they were. Changing the date has no effect on the numbers.
    const Case cases[] = {
        {"series number left", true, false, false, "ПК15", "ТД-7", 16, 8},
        {"series number left, date changed", true, false, true, "ПК15", "ТД-7", 16, 8},
        {"number typed over the series one", true, true, false, "77-к", "77-к", 15, 7},
        {"number typed, date changed", true, true, true, "77-к", "77-к", 15, 7},
        {"no numbering, row's number left", false, false, false, "старый", "Д-старый", 15, 7},
        {"no numbering, date changed", false, false, true, "старый", "Д-старый", 15, 7},
        {"no numbering, number typed", false, true, false, "77-к", "77-к", 15, 7},
        {"no numbering, number typed, date changed", false, true, true, "77-к", "77-к", 15, 7},
    };
    const QDate rowDate(2020, 2, 1);
    const QDate typedDate(2020, 3, 10);
    // Raised before use, so the cases get employees 61 to 68. Each has a row of its own, and
    // numbers stored by one case cannot affect the next.
    qint64 nfam = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++nfam;
        // The number makes the family name unique. The journals are searched by name further down,
        // and serverField needs exactly one match.
        const QString family = QStringLiteral("Сотрудник%1").arg(nfam);
        addEmployee(600 + nfam, nfam, family.toUtf8().constData(), "Мария", "Петровна",
                    {{QStringLiteral("nprtru"), QStringLiteral("старый")}, {QStringLiteral("dapri"), rowDate},
                     {QStringLiteral("ndtru"), QStringLiteral("Д-старый")}, {QStringLiteral("dztk"), rowDate},
                     {QStringLiteral("doltru"), QStringLiteral("Инженер")}});
        // An earlier case may have moved the series on, so both counters are set back before the
        // card loads them.
        setSeries({{QStringLiteral("nompri"), 15}, {QStringLiteral("nomdog"), 7}});
        auto session = openOn(nfam);
        t->g.avtoprik = c.automatic;
        QString shownHire, shownContract;
        // Builds a handler for either dialog. The text variable is taken by reference and must
        // live until the run is over, which holds because both variables belong to the same pass
        // of the loop.
        const auto answer = [&c, typedDate](QString& shown) {
            return [&c, &shown, typedDate](QDialog& d) {
                auto* number = d.findChild<QLineEdit*>(QStringLiteral("number"));
                ASSERT_TRUE(number);
                // Read before anything is typed, so it records the number the dialog itself
                // offered.
                shown = number->text();
                if (c.typeNumber)
                    number->setText(QStringLiteral("77-к"));
                if (c.changeDate)
                    d.findChild<QLineEdit*>(QStringLiteral("date"))->setText(typedDate.toString(u"dd.MM.yyyy"));
                click(d, "register");
            };
        };
        t->prompter.onForm(answer(shownHire));
        card::runHireOrder(*session);
        t->prompter.onForm(answer(shownContract));
        // Confirms the form for the contract's term as it opens; the term plays no part in these
        // cases.
        t->prompter.onForm([](QDialog& d) { click(d, "Command1"); });
        card::runLabourContract(*session);
        EXPECT_EQ(t->prompter.errors, QStringList());

        // The dialog showed the number registration issues when the user leaves it.
        EXPECT_EQ(shownHire, QString::fromUtf8(c.automatic ? "ПК15" : "старый"));
        EXPECT_EQ(shownContract, QString::fromUtf8(c.automatic ? "ТД-7" : "Д-старый"));

        const QString hireNumber = QString::fromUtf8(c.hireNumber);
        const QString contractNumber = QString::fromUtf8(c.contractNumber);
        // An existing date in the row is kept when the user does not change it. It is not replaced
        // by today's date, which appears for an employee without one.
        const QDate date = c.changeDate ? typedDate : rowDate;
        const QVariantList employee{nfam};
        const QString byEmployee = QStringLiteral("nfam = ?");
        EXPECT_EQ(serverField("vade", "nprtru", byEmployee, employee).toString(), hireNumber);
        EXPECT_EQ(serverField("vade", "dapri", byEmployee, employee).toDate(), date);
        EXPECT_EQ(serverField("vade", "ndtru", byEmployee, employee).toString(), contractNumber);
        EXPECT_EQ(serverField("vade", "dztk", byEmployee, employee).toDate(), date);
        EXPECT_EQ(vade().valueAt(t->g.nomrec, u"nprtru").toString(), hireNumber) << "the card shows it";
        EXPECT_EQ(vade().valueAt(t->g.nomrec, u"dztk").toDate(), date);

        // The order is looked up by "Сотрудник61 М.П." and the contract by the full name, because
        // the two journals write the person differently.
        const QVariantList hirePerson{family + QStringLiteral(" М.П.")};
        EXPECT_EQ(serverField("prikj", "nom", QStringLiteral("nakogo = ?"), hirePerson).toString(), hireNumber);
        EXPECT_EQ(serverField("prikj", "datt", QStringLiteral("nakogo = ?"), hirePerson).toDate(), date);
        const QVariantList contractPerson{family + QStringLiteral(" Мария Петровна")};
        EXPECT_EQ(serverField("trudog", "nom", QStringLiteral("nakogo = ?"), contractPerson).toString(),
                  contractNumber);
        EXPECT_EQ(serverField("trudog", "datt", QStringLiteral("nakogo = ?"), contractPerson).toDate(), date);

        // Read after both runs, so each counter shows the effect of its own dialog: the order must
        // not move the contract's series, nor the contract the order's.
        EXPECT_EQ(serverField("chbas", "nompri", QStringLiteral("nn = ?"), {1}).toLongLong(), c.nompri);
        EXPECT_EQ(serverField("chbas", "nomdog", QStringLiteral("nn = ?"), {1}).toLongLong(), c.nomdog);
    }
}

SHTATORIA_ON_EACH_DATABASE(HireOrder);

}  // namespace
