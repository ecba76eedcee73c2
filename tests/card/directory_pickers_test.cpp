/*
 * Runs card::runDirectoryPicker by picker name on an open edit card and checks what is offered,
 * what is written and what it returns. A test first queues an answer for the form with the
 * prompter, then starts the picker, which shows the form and is answered from the queue. Results
 * are read back from the server, in places from the card session too. Most pickers share one form
 * and go through pick(); dismissal grounds and departments have forms of their own, so their tests
 * queue the answers themselves.
 */
#include "card/directory_pickers.h"

#include "register/directory_form.h"
#include "staff/dismissal_grounds.h"
#include "ui/directory_picker_form.h"

#include "card_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

using card_testing::EditCardTest;
using testing_support::child;

// ---------------------------------------------------------------------------------------
// The card's pickers.

class DirectoryPickers : public EditCardTest {
protected:
    // Runs `picker` for `field` of `table`, answering its form with `answer`; the entries
    // offered.
    QStringList pick(const char* picker, const char* field, std::function<void(ui::DirectoryPickerForm&)> answer,
                     const char* table = "vade")
    {
        QStringList offered;
        // Must be queued before the picker starts, since the form is answered while
        // runDirectoryPicker is still running. The handler writes into a local of pick(), which is
        // alive for that time.
        t->prompter.onForm([&offered, answer](QDialog& d) {
            // The cast is unchecked, so pick() suits only pickers that show a DirectoryPickerForm.
            auto& form = static_cast<ui::DirectoryPickerForm&>(d);
            // Read before the answer runs, because a search in the answer may narrow the list.
            offered = form.listed();
            answer(form);
        });
        picked = card::runDirectoryPicker(*session, QString::fromLatin1(picker), QString::fromLatin1(table),
                                          QString::fromLatin1(field));
        return offered;
    }
    // What the last pick() returned: true after a choice, false after a rejected form.
    bool picked = false;
};

TEST_P(DirectoryPickers, CodeListAndTheValuesInUseAreOfferedOnceAndTheChoiceIsWritten)
{
    run(QStringLiteral("INSERT INTO \"gra\" (\"nam\", \"nn\") VALUES (?, ?), (?, ?)"),
        {QStringLiteral("Российская Федерация"), QStringLiteral("643"), QStringLiteral("Республика Беларусь"),
         QStringLiteral("112")});
    run(QStringLiteral("UPDATE \"vade\" SET \"grash\" = ? WHERE \"nono\" = ?"),
        {QStringLiteral("Республика Беларусь"), card_testing::employeeKey});
    // A second employee, key 11 and number 8, holds a country that the gra table lacks, so it can
    // be offered only as a value in use.
    data::FieldValues other = reg::creationTemplate(t->g, reg::RowKind::Employee, 11, 8, QStringLiteral("16"));
    other[QStringLiteral("grash")] = QStringLiteral("Республика Казахстан");
    ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"vade"), other).ok());
    // The rows above went straight to the server, so the card is opened again to work from them.
    openCard(card::CardMode::Edit);

    const QStringList offered = pick("spgr", "grash", [](ui::DirectoryPickerForm& f) {
        f.search(QStringLiteral("россий"));
        f.choose();
    });
    // The two directory names come first, sorted although they were inserted the other way round.
    // Беларусь is both in the directory and in use but is listed once. Казахстан, known only from
    // use, follows the directory entries instead of being sorted among them.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Республика Беларусь"), QStringLiteral("Российская Федерация"),
                                    QStringLiteral("Республика Казахстан")}));
    EXPECT_TRUE(picked);
    EXPECT_EQ(server("vade", "grash").toString(), QStringLiteral("Российская Федерация"));
    EXPECT_EQ(session->employee().text(u"grash").trimmed(), QStringLiteral("Российская Федерация"));
}

TEST_P(DirectoryPickers, ResidenceTwinOffersWhatBothAddressBlocksHold)
{
    // The two cities sit in different address fields of one row; the picker for mprogor must offer
    // the one from mreggor as well.
    run(QStringLiteral("UPDATE \"vade\" SET \"mreggor\" = ?, \"mprogor\" = ? WHERE \"nono\" = ?"),
        {QStringLiteral("Химки"), QStringLiteral("Москва"), card_testing::employeeKey});
    openCard(card::CardMode::Edit);
    const QStringList offered = pick("spgor1", "mprogor", [](ui::DirectoryPickerForm& f) { f.reject(); });
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Москва"), QStringLiteral("Химки")}));
    EXPECT_FALSE(picked);
    EXPECT_EQ(server("vade", "mprogor").toString(), QStringLiteral("Москва"));
}

TEST_P(DirectoryPickers, ClosedListsOfTheMilitaryRecordAndTheWorkplace)
{
    // Choosing without a search takes the first entry, so А is what reaches the server.
    const QStringList fitness = pick("spgd", "voigod", [](ui::DirectoryPickerForm& f) { f.choose(); });
    EXPECT_EQ(fitness, (QStringList{u"А"_qs, u"Б"_qs, u"В"_qs, u"Г"_qs, u"Д"_qs}));
    EXPECT_EQ(server("vade", "voigod").toString(), u"А"_qs);

    // Part of the name in small letters is enough to find the entry.
    pick("sptip", "tmrtru", [](ui::DirectoryPickerForm& f) {
        f.search(QStringLiteral("совмест"));
        f.choose();
    });
    // The hire order tells a second job by this text in capitals.
    EXPECT_EQ(server("vade", "tmrtru").toString().toUpper(), QStringLiteral("ПО СОВМЕСТИТЕЛЬСТВУ"));
}

TEST_P(DirectoryPickers, DismissalGroundBringsItsArticleAndClause)
{
    t->prompter.onForm([](QDialog& d) {
        // Row 0 of the table is taken to be the first of staff::dismissalGrounds(), which the
        // checks below compare with.
        child<QTableWidget>(d, "entries")->selectRow(0);
        child<QPushButton>(d, "choose")->click();
    });
    EXPECT_TRUE(card::runDirectoryPicker(*session, u"spovl", QStringLiteral("vade"), QStringLiteral("osuvol")));
    const staff::DismissalGround& first = staff::dismissalGrounds().front();
    EXPECT_EQ(server("vade", "osuvol").toString(), first.text);
    // One choice fills two rows: the text goes to vade, the article and clause to sotrdop.
    EXPECT_EQ(server("sotrdop", "statuvol").toString(), first.article);
    EXPECT_EQ(server("sotrdop", "punkt").toString(), first.clause);
}

TEST_P(DirectoryPickers, DepartmentIsAppliedByTheDepartmentsDirectory)
{
    run(QStringLiteral("INSERT INTO \"spstpod\" (\"nn\", \"nam\", \"rodit\", \"nono\") VALUES (?, ?, ?, ?)"),
        {QStringLiteral("05"), QStringLiteral("Бухгалтерия"), QStringLiteral("Бухгалтерии"), 1});
    // The employee already has a department: the directory asks whether to rename it for all.
    t->prompter.onForm([](QDialog& d) { static_cast<reg::DirectoryForm&>(d).enter(); });
    // Answers the second form, the question that follows the choice; the handlers are used in the
    // order they were queued.
    t->prompter.onForm([](QDialog& d) { child<QPushButton>(d, "Command2")->click(); });
    EXPECT_TRUE(card::runDirectoryPicker(*session, u"spstpod", QStringLiteral("vade"), QStringLiteral("spod")));
    // value(0) gives an empty string when no form was shown, so the check fails cleanly instead of
    // reading past the list.
    EXPECT_EQ(t->prompter.forms.value(0), QStringLiteral("spstpod"));
    EXPECT_EQ(server("vade", "spod").toString(), QStringLiteral("Бухгалтерия"));
    // The rodit text of the chosen department is copied to the employee along with its name.
    EXPECT_EQ(server("vade", "rodot").toString(), QStringLiteral("Бухгалтерии"));
    EXPECT_EQ(session->employee().text(u"spod").trimmed(), QStringLiteral("Бухгалтерия"));
}

TEST_P(DirectoryPickers, UnknownPickerOrNothingToOfferIsSaidAndWritesNothing)
{
    EXPECT_FALSE(card::runDirectoryPicker(*session, u"spnichego", QStringLiteral("vade"), QStringLiteral("naz")));
    // No nationality is held by anyone yet.
    EXPECT_FALSE(card::runDirectoryPicker(*session, u"spnaz", QStringLiteral("vade"), QStringLiteral("naz")));
    // The two refusals have different texts: the first is for a picker name that is not known, the
    // second for a known picker whose list is empty.
    EXPECT_EQ(t->prompter.shown, (QStringList{QStringLiteral("Справочник для этого поля не предусмотрен"),
                                              QStringLiteral("Список пока пуст: введите значение в поле")}));
    // Both refusals come before a form is shown, which is why no answer is queued in this test.
    EXPECT_TRUE(t->prompter.forms.isEmpty());
}

SHTATORIA_ON_EACH_DATABASE(DirectoryPickers);

}  // namespace
