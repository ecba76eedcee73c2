// The card's personal card T-2: the as-of date asked first, the notice unless it is
// switched off, the card written in the setting's format, and the register's view and
// employee as they were, also when the user cancels.

#include "card/card_session.h"
#include "card/document_buttons.h"
#include "card/personal_card_print.h"
#include "card_fixture.h"
#include "written_document.h"
#include "ui/date_box.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

namespace {

using card_testing::CardDocumentsTest;

// Prints cards for three employees while the prompter answers in the user's place. Handlers given
// to onForm are registered before the print starts and in the order the dialogs open: the date
// first, then the notice where it is shown.
class PersonalCardPrint : public CardDocumentsTest {
protected:
    void SetUp() override
    {
        CardDocumentsTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so without
        // this check employees would be added to a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        addEmployee(701, 71, "Яковлева", "Нина", "Петровна", {{QStringLiteral("okl"), 30000.0}});
        addEmployee(702, 72, "Андреев", "Олег", "Ильич");
        addEmployee(703, 73, "Борисов", "Юрий", "Львович");
    }
    // The as-of date dialog answered with `date`, or cancelled.
    void answerDate(const QDate& date, bool confirm = true)
    {
        // The dialog opens after answerDate has returned, so date and confirm are captured by
        // value; references to them would dangle.
        t->prompter.onForm([date, confirm](QDialog& d) {
            d.findChild<ui::DateBox*>(QStringLiteral("Text1"))->setDate(date);
            d.findChild<QPushButton*>(confirm ? QStringLiteral("Command1") : QStringLiteral("Command2"))->click();
        });
    }
};

TEST_P(PersonalCardPrint, WritesTheCardAndLeavesTheRegistersViewAsItWas)
{
    auto session = editCardOn(72, {u"sotrdop", u"intsta", u"znap1"});
    // The register narrowed by a search: the view, its order and the employee stay.
    vade().setFilter([](const data::WorkTable& w, int r) {
        return !w.valueAt(r, u"his").toBool() && w.valueAt(r, u"family").toString() != QStringLiteral("Борисов");
    });
    // Puts the register on the session's employee before its state is noted, so the recno checks
    // below have a known row to compare with. Employee 72 passes the filter, which hides only rows
    // marked his and the family Борисов.
    vade().go(t->g.nomrec);
    // This is a copy, so nothing the print does to the register's view can change the expected
    // value.
    const std::vector<int> view = vade().view();
    const int employee = t->g.nomrec;

    answerDate(QDate(2024, 6, 20));
    t->prompter.onForm([](QDialog& d) { d.accept(); });
    card::printPersonalCard(*session, hr_documents::t2Card());
    // Forms are recorded by name in the order they open, which proves that the date is asked
    // before the notice.
    EXPECT_EQ(t->prompter.forms, (QStringList{QStringLiteral("vvtedat"), QStringLiteral("znap1")}));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.front().endsWith(QStringLiteral("/shabl/t2.odt")));
    EXPECT_GT(QFileInfo(opened.front()).size(), 0);
    EXPECT_EQ(vade().view(), view);
    EXPECT_EQ(vade().order(), QStringLiteral("fam"));
    EXPECT_EQ(vade().recno(), employee);
    // The register's position and the program's current employee are separate values, and both
    // have to come back.
    EXPECT_EQ(t->g.nomrec, employee);
    EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();

    // Word's setting writes the .docx; a cancelled date writes and opens nothing.
    t->g.oof = 0;
    t->prompter.forms.clear();
    answerDate(QDate(2024, 6, 20));
    t->prompter.onForm([](QDialog& d) { d.accept(); });
    card::printPersonalCard(*session, hr_documents::t2Card());
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened.back().endsWith(QStringLiteral("/shabl/t2.docx")));
    // Command2 cancels the date and no answer is registered for the notice. The count below
    // therefore stays at the two documents already opened.
    answerDate(QDate(2024, 6, 20), false);
    card::printPersonalCard(*session, hr_documents::t2Card());
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(vade().view(), view);
    EXPECT_EQ(vade().recno(), employee);
}

TEST_P(PersonalCardPrint, NoticeSwitchedOffIsNotShown)
{
    auto session = editCardOn(71, {u"sotrdop", u"znap1"});
    data::WorkTable& znap1 = t->ws.table(u"znap1");
    // A znap1 row with nn set is what switches the notice off. It must be there before the print,
    // because only the date gets an answer here.
    znap1.append({{"nn", true}});
    answerDate(QDate(2024, 1, 10));
    card::printPersonalCard(*session, hr_documents::t2Card());
    EXPECT_EQ(t->prompter.forms, (QStringList{QStringLiteral("vvtedat")}));
    EXPECT_EQ(opened.size(), 1);
}

TEST_P(PersonalCardPrint, CardThatCannotBeWrittenIsToldAndNothingIsOpened)
{
    auto session = editCardOn(71, {u"sotrdop", u"znap1"});
    // A file where the documents' folder should be: the card cannot be written there.
    QFile blocker(QDir(t->g.progdir).filePath(QStringLiteral("shabl")));
    // Opening for writing creates the file, and a folder cannot then be made under the same name.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    answerDate(QDate(2024, 1, 10));
    t->prompter.onForm([](QDialog& d) { d.accept(); });
    card::printPersonalCard(*session, hr_documents::t2Card());
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(t->prompter.errors.size(), 1);
    EXPECT_TRUE(t->prompter.errors.front().startsWith(QStringLiteral("Документ не записан")))
        << t->prompter.errors.front().toStdString();
    // The failed write must still leave the register on the employee, just as a finished print
    // does.
    EXPECT_EQ(vade().recno(), t->g.nomrec);
}

// With the civil-service setting the card's personal-card button is the T-2GS(MS), in the
// setting's format.
TEST_P(PersonalCardPrint, CivilServiceButtonWritesTheCivilServantsCard)
{
    auto session = editCardOn(72, {u"sotrdop", u"intsta", u"znap1"});
    // With the notice off, each click below needs only the date answered.
    t->ws.table(u"znap1").append({{"nn", true}});
    t->g.lalala = 1;
    // The setting picks both the button and the format: 1 expects Command6 and t2.odt, 0 expects
    // Command4 and t2.docx.
    for (int oof : {1, 0}) {
        t->g.oof = oof;
        // New buttons are made in each round, after oof and lalala are set, so that applySettings
        // works on a widget untouched by the previous round.
        card::DocumentButtons buttons(*session);
        buttons.applySettings();
        auto* print = buttons.findChild<QPushButton*>(oof == 1 ? QStringLiteral("Command6") : QStringLiteral("Command4"));
        ASSERT_NE(print, nullptr);
        // The buttons' parent is never shown here, and isVisible would be false for that reason
        // alone. isHidden tells whether this button itself was hidden.
        EXPECT_FALSE(print->isHidden());
        EXPECT_EQ(print->text(), QStringLiteral("Личная карточка (Т-2ГС)"));
        answerDate(QDate(2024, 6, 20));
        print->click();
    }
    // This has to stop the test on a wrong count, since the next lines index both entries.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("/shabl/t2.odt"))) << opened[0].toStdString();
    EXPECT_TRUE(opened[1].endsWith(QStringLiteral("/shabl/t2.docx"))) << opened[1].toStdString();
    EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
}

// One employee's card is the same whichever layout of the edit card printed it.
TEST_P(PersonalCardPrint, TheLargeEditCardPrintsTheSameCardAsTheNormalOne)
{
    std::vector<QStringList> printed;
    for (const shell::FormVariant variant : {shell::FormVariant::Plain, shell::FormVariant::Q}) {
        // Paths gather across prints, so the list is emptied to let the size check and front()
        // speak of this layout's card alone.
        opened.clear();
        auto session = editCardOn(71, {u"sotrdop", u"intsta", u"znap1"}, variant);
        card::DocumentButtons buttons(*session);
        buttons.applySettings();
        answerDate(QDate(2024, 6, 20));
        t->prompter.onForm([](QDialog& d) { d.accept(); });
        buttons.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
        ASSERT_EQ(opened.size(), 1);
        QString error;
        std::optional<documents::engine::Document> card = testing_support::readWrittenDocument(opened.front(), &error);
        ASSERT_TRUE(card) << error.toStdString();
        QStringList fields;
        // Fields are gathered in number order, field 1 at index 0 and field 300 at index 299, so
        // the two layouts can be compared place by place.
        for (int number = 1; number <= 300; ++number)
            fields << card->field(number);
        printed.push_back(fields);
    }
    // Without this check two equally blank cards would pass the comparison that follows.
    EXPECT_TRUE(printed.front().contains(QStringLiteral("Яковлева"))) << printed.front().join(u'|').toStdString();
    EXPECT_EQ(printed.front(), printed.back());
}

// Parameterized tests run only once they are instantiated, so a new TEST_P in this suite needs
// nothing more than to use the same fixture name.
SHTATORIA_ON_EACH_DATABASE(PersonalCardPrint);

}  // namespace
