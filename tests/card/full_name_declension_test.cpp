/*
 * Checks that the five oblique cases of an employee's full name follow the name and the sex, and
 * that a case corrected by hand stands until one of those changes. The same rule is tried by
 * calling the declension directly, through the boxes and radio buttons of the card, through the
 * form that edits the cases, and through a cell of the register's grid. Results are read mostly
 * from the server's row, so a form that reached the working table alone would not pass. The last
 * test takes the declension by itself, without a card or a database.
 */
#include "card/full_name_cases_form.h"
#include "card/full_name_declension.h"
#include "card/general_page.h"

#include "card_fixture.h"
#include "register/employee_grid.h"
#include "shell/globals.h"
#include "staff/full_name_cases.h"

#include "ui/field_binder.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using card::CardMode;
using card_testing::CardPageTest;
using testing_support::child;
using testing_support::typeAndLeave;

// Петрова Анна Ивановна on the edit card's session.
class FullNameDeclension : public CardPageTest {
protected:
    // A skip or a fatal failure inside the base SetUp returns from that function alone. Without
    // this check the code below would go on and open a session on a fixture that is not ready.
    void SetUp() override
    {
        CardPageTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        s = session(CardMode::Edit);
    }
    // Reads the stored row and not the working copy. A null field and an empty one both come back
    // as "".
    std::string serverText(const char* field) { return serverVade(field).toString().toStdString(); }

    // Stays null when SetUp returned early. A page built on it keeps working through the same
    // session, so the session has to outlive the page.
    std::unique_ptr<card::CardSession> s;
};

TEST_P(FullNameDeclension, WritesTheFiveCasesAndSendsNoTextThatIsAlreadyThere)
{
    // One call fills all five fields: rpad is the genitive, dpad the dative, vpadeg the
    // accusative, tpadeg the instrumental and predfio the prepositional.
    ASSERT_TRUE(card::redeclineFullName(*s));
    EXPECT_EQ(serverText("rpad"), "Петровой Анны Ивановны");
    EXPECT_EQ(serverText("dpad"), "Петровой Анне Ивановне");
    EXPECT_EQ(serverText("vpadeg"), "Петрову Анну Ивановну");
    EXPECT_EQ(serverText("tpadeg"), "Петровой Анной Ивановной");
    EXPECT_EQ(serverText("predfio"), "Петровой Анне Ивановне");

    // Another workstation corrects the genitive; declining the same name again sends
    // nothing for it, so its correction stands.
    changeElsewhere("vade", "rpad", QStringLiteral("Петровой А. И."));
    ASSERT_TRUE(card::redeclineFullName(*s));
    EXPECT_EQ(serverText("rpad"), "Петровой А. И.");

    // A changed name gives new forms, and these are written.
    ASSERT_TRUE(s->employeeFields().put(QStringLiteral("name"), QStringLiteral("Мария")));
    // Only the first name differs, yet each case is replaced as a whole: the other workstation's
    // "Петровой А. И." gives way to "Петровой Марии Ивановны" and is not merged with it.
    ASSERT_TRUE(card::redeclineFullName(*s));
    EXPECT_EQ(serverText("rpad"), "Петровой Марии Ивановны");
    // Read from the working table at nomrec, because the new forms have to reach the loaded row as
    // well as the server.
    EXPECT_EQ(vade().valueAt(t->g.nomrec, u"tpadeg").toString().toStdString(), "Петровой Марией Ивановной");
}

TEST_P(FullNameDeclension, NeedsTheFamilyNameAndTheFirstNameButNotThePatronymic)
{
    // A missing first name is no failure: the call still returns true, and the genitive on the
    // server is empty, not a declined family name standing alone.
    ASSERT_TRUE(s->employeeFields().put(QStringLiteral("name"), QString()));
    ASSERT_TRUE(card::redeclineFullName(*s));
    EXPECT_EQ(serverText("rpad"), "");

    ASSERT_TRUE(s->employeeFields().put(QStringLiteral("name"), QStringLiteral("Анна")));
    // Without a patronymic the forms have two words and no trailing blank.
    ASSERT_TRUE(s->employeeFields().put(QStringLiteral("name1"), QString()));
    ASSERT_TRUE(card::redeclineFullName(*s));
    EXPECT_EQ(serverText("rpad"), "Петровой Анны");
    EXPECT_EQ(serverText("predfio"), "Петровой Анне");
}

TEST_P(FullNameDeclension, CorrectionsStandUntilANameOrTheSexChanges)
{
    card::GeneralPage page(*s);
    auto* family = child<QLineEdit>(page, "Text2");
    // Nothing calls the declension here. Leaving the box capitalises the name, stores it and
    // declines it, in that order, which is why the genitive starts with a capital letter.
    typeAndLeave(family, QStringLiteral("сидорова"));
    EXPECT_EQ(serverText("family"), "Сидорова");
    EXPECT_EQ(serverText("rpad"), "Сидоровой Анны Ивановны");

    // "Падежи": the genitive corrected by hand, the form closed with Esc.
    t->prompter.onForm([&](QDialog& d) {
        // This handler runs while openFullNameCases is waiting on the form, so it has to be
        // registered before that call.
        EXPECT_EQ(d.objectName().toStdString(), "padeg");
        auto* genitive = child<QLineEdit>(d, "Text1");
        EXPECT_EQ(genitive->text().toStdString(), "Сидоровой Анны Ивановны");
        genitive->setText(QStringLiteral("Сидоровой-Петровой Анны Ивановны"));
        // Rejecting the dialog is not a cancel: the corrected text is still written, and
        // openFullNameCases returns true.
        d.reject();
    });
    EXPECT_TRUE(card::openFullNameCases(*s));
    EXPECT_EQ(serverText("rpad"), "Сидоровой-Петровой Анны Ивановны");

    // Leaving the name boxes without a change keeps the correction.
    typeAndLeave(family, QStringLiteral("Сидорова"));
    // The first name is typed exactly as stored. Declining it anyway would put "Сидоровой Анны
    // Ивановны" over the hyphenated correction.
    typeAndLeave(child<QLineEdit>(page, "Text3"), QStringLiteral("Анна"));
    EXPECT_EQ(serverText("rpad"), "Сидоровой-Петровой Анны Ивановны");

    // A change of sex declines again by the rules of the sex chosen.
    child<QRadioButton>(page, "Option1")->click();  // "муж"
    // The check is that the correction is gone; the exact form the masculine rules give is left
    // open.
    EXPECT_NE(serverText("rpad"), "Сидоровой-Петровой Анны Ивановны");
    child<QRadioButton>(page, "Option2")->click();  // "жен"
    // Going back to the first sex brings the rule form and not the earlier correction, which is
    // lost for good once the sex has changed.
    EXPECT_EQ(serverText("rpad"), "Сидоровой Анны Ивановны");
}

TEST_P(FullNameDeclension, CasesFormFillsEmptyCasesAtOnceAndRedeclinesOnRequest)
{
    changeElsewhere("vade", "dpad", QStringLiteral("Петровой А. И."));
    // The correction is put into the working row too, so that the form finds a filled dative there
    // and has a reason to keep it.
    vade().setValueAt(t->g.nomrec, u"dpad", QStringLiteral("Петровой А. И."));
    t->prompter.onForm([&](QDialog& d) {
        // The empty cases are declined and already on the server; the corrected one is kept.
        EXPECT_EQ(serverText("rpad"), "Петровой Анны Ивановны");
        EXPECT_EQ(child<QLineEdit>(d, "Text2")->text().toStdString(), "Петровой А. И.");
        // isVisibleTo asks whether the label would show if the dialog were shown, so the answer
        // does not depend on the dialog being on screen.
        EXPECT_TRUE(child<QLabel>(d, "Label2")->isVisibleTo(&d));
        // "Просклонять" puts the rule forms back; closing writes them.
        child<QPushButton>(d, "Command3")->click();
        EXPECT_EQ(child<QLineEdit>(d, "Text2")->text().toStdString(), "Петровой Анне Ивановне");
        child<QPushButton>(d, "Command2")->click();
    });
    EXPECT_TRUE(card::openFullNameCases(*s));
    // Exactly one form was opened; filling the empty cases asks nothing.
    EXPECT_EQ(t->prompter.forms, QStringList{QStringLiteral("padeg")});
    EXPECT_EQ(serverText("dpad"), "Петровой Анне Ивановне");
    EXPECT_EQ(serverText("tpadeg"), "Петровой Анной Ивановной");
}

SHTATORIA_ON_EACH_DATABASE(FullNameDeclension);

// The register's grid: a name cell changed there declines too.
class GridNameDeclension : public card_testing::CardTest {};

TEST_P(GridNameDeclension, ChangedNameCellRedeclinesAndAnUnchangedOneKeepsCorrections)
{
    // The stored genitive differs from what the rules give, which makes a needless declension
    // visible.
    addEmployee(21, 5, "Иванов", "Иван", "Иванович", {{QStringLiteral("rpad"), QStringLiteral("Иванова И. И.")}});
    loadRegister();
    reg::EmployeeGrid grid(t->ctx);
    grid.setEditMode(true);
    QAbstractItemModel* model = grid.model();
    auto rpad = [&] { return t->column("vade", "rpad").value(0).toString().toStdString(); };

    // Setting the value the cell already holds is accepted, but it must not count as a change of
    // name.
    ASSERT_TRUE(model->setData(model->index(0, reg::EmployeeGrid::Family), QStringLiteral("Иванов")));
    EXPECT_EQ(rpad(), "Иванова И. И.");
    // A new patronymic alone declines the whole name again: the correction "Иванова И. И." becomes
    // "Иванова Ивана Петровича".
    ASSERT_TRUE(model->setData(model->index(0, reg::EmployeeGrid::Patronymic), QStringLiteral("Петрович")));
    EXPECT_EQ(rpad(), "Иванова Ивана Петровича");
    EXPECT_EQ(t->column("vade", "predfio").value(0).toString().toStdString(), "Иванове Иване Петровиче");
}

SHTATORIA_ON_EACH_DATABASE(GridNameDeclension);

TEST(NewEmployeeCaseForms, AreDeclinedFromTheFullName)
{
    // The leading blank and the doubled blank between the words are deliberate: splitting on
    // single blanks would give empty parts and shift the first name and the patronymic. Index 0 of
    // the result is the genitive and index 3 the instrumental.
    const std::array<QString, 5> forms = staff::nameCaseForms(QStringLiteral(" Кузнецова  Марина Александровна"),
                                                            QStringLiteral("жен"));
    EXPECT_EQ(forms[0].toStdString(), "Кузнецовой Марины Александровны");
    EXPECT_EQ(forms[3].toStdString(), "Кузнецовой Мариной Александровной");
}

}  // namespace
