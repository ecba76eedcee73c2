/*
 * Checks the buttons that lead from an employee's card to its sections: their captions with row
 * counts, the forms a click opens, and the list of sections behind them. The fixture fills a
 * workspace with hand-made rows, opens a card session in edit mode for employee 7 and asks for
 * four buttons, whose captions then follow the session's activated() and moved(). A click ends in
 * the prompter of the test context, which records form names, so the tests compare its lists.
 * Loops over card::sections() hold each entry to the same rules, so a newly added section is
 * tested without a new case.
 */
#include "card/section_buttons.h"

#include "card/card_session.h"
#include "data/rows/card_block.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "hr_documents/list_members.h"
#include "shell/globals.h"
#include "shell_test_context.h"
#include "test_databases.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using testing_support::ScratchDatabase;

// A table with the one column `nn` and a row per listed employee, in the order given. Repeats
// matter: {7, 7} makes two rows for employee 7, which a button shows as "(2)".
std::unique_ptr<data::WorkTable> sectionRows(const QString& table, std::initializer_list<qint64> employees)
{
    auto rows = std::make_unique<data::WorkTable>(
        table, std::vector<data::FieldDef>{{QStringLiteral("nn"), data::FieldKind::Integer}});
    for (qint64 nn : employees)
        rows->append({{QStringLiteral("nn"), nn}});
    return rows;
}

// The buttons of a card's page on two employees: 7 with three family rows (one more
// deleted), two sick-leave certificates and no passport scans, and 8 with one family row.
class SectionButtons : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs
        // with the pointers below still unset.
        ASSERT_TRUE(scratch.available());
        t = std::make_unique<testing_support::ShellTestContext>(scratch.db());
        auto vade = std::make_unique<data::WorkTable>(
            QStringLiteral("vade"), std::vector<data::FieldDef>{{QStringLiteral("nfam"), data::FieldKind::Integer},
                                                                {QStringLiteral("family"), data::FieldKind::Text},
                                                                {QStringLiteral("name"), data::FieldKind::Text},
                                                                {QStringLiteral("name1"), data::FieldKind::Text},
                                                                {QStringLiteral("rpad"), data::FieldKind::Text},
                                                                {QStringLiteral("dpad"), data::FieldKind::Text},
                                                                {QStringLiteral("vpadeg"), data::FieldKind::Text},
                                                                {QStringLiteral("tpadeg"), data::FieldKind::Text},
                                                                {QStringLiteral("predfio"), data::FieldKind::Text},
                                                                {QStringLiteral("pol"), data::FieldKind::Text},
                                                                {QStringLiteral("nono"), data::FieldKind::Integer}});
        // The stray blanks around the names are deliberate: the click test expects "Петров Пётр
        // Ильич" with single spaces. The case fields `rpad` and `dpad` get no value here; the test
        // of the case forms sets them itself.
        vade->append({{QStringLiteral("nfam"), 7},
                      {QStringLiteral("family"), QStringLiteral("Петров ")},
                      {QStringLiteral("name"), QStringLiteral(" Пётр")},
                      {QStringLiteral("name1"), QStringLiteral("Ильич")}});
        t->ws.put(std::move(vade));
        t->ws.put(std::make_unique<data::WorkTable>(
            QStringLiteral("sotrdop"),
            std::vector<data::FieldDef>{{QStringLiteral("nfam"), data::FieldKind::Integer}}));
        // Five rows go in and one of employee 7's is deleted, leaving three for 7 and one for 8. A
        // count that still included the deleted row would show 4 for employee 7.
        data::WorkTable& semja = t->ws.put(sectionRows(QStringLiteral("semja"), {7, 8, 7, 7, 7}));
        semja.removeAt(4);
        t->ws.put(sectionRows(QStringLiteral("fpas"), {8}));
        t->ws.put(sectionRows(QStringLiteral("bol"), {7, 7}));
        // The globals are set before the session and its buttons are made. `numerp8` is the
        // employee whose rows are counted: changing it to 8 later changes the numbers on the
        // captions.
        t->g.nomrec = 1;
        t->g.numerp8 = 7;
        session = std::make_unique<card::CardSession>(t->ctx, card::CardMode::Edit);
        family = card::sectionButton(*session, u"semja", &page);
        passport = card::sectionButton(*session, u"fpas", &page);
        sickLeave = card::sectionButton(*session, u"bol", &page);
        extraInfo = card::sectionButton(*session, u"dopsv", &page);
    }

    // The four captions in one string, in the order family, passport, sick leave, extra info, so
    // that one comparison covers them all and a failure prints them side by side.
    std::string captions() const
    {
        return (QStringList{family->text(), passport->text(), sickLeave->text(), extraInfo->text()}.join(u'|'))
            .toStdString();
    }

    // The order of these members matters, since they are destroyed in reverse: first the page the
    // buttons were made for, then the session, then the context the session was built on, and last
    // the database that context was given.
    ScratchDatabase scratch{ScratchDatabase::Kind::Sqlite};
    std::unique_ptr<testing_support::ShellTestContext> t;
    std::unique_ptr<card::CardSession> session;
    QWidget page;
    QPushButton* family = nullptr;
    QPushButton* passport = nullptr;
    QPushButton* sickLeave = nullptr;
    QPushButton* extraInfo = nullptr;
};

TEST_F(SectionButtons, CountsOnlyWhenCountsAreOnWithTheCaptionsOfActivationAndMove)
{
    EXPECT_EQ(captions(), "Состав семьи|ФотоПаспорта|Больнич. листы|Доп. сведения");
    // With `loklok` at 0 neither call may touch a caption, so the text must equal the one the
    // buttons were created with.
    t->g.loklok = 0;
    session->activated();
    session->moved();
    EXPECT_EQ(captions(), "Состав семьи|ФотоПаспорта|Больнич. листы|Доп. сведения");

    // With counts on, activation rewrites the captions as well as adding numbers: the passport
    // button has no rows for 7 and gets no "(0)", yet its text changes to "Фото паспорта".
    t->g.loklok = 1;
    session->activated();
    EXPECT_EQ(captions(), "Состав семьи (3)|Фото паспорта|Больнич. листы (2)|Доп. свед.");
    // A move keeps the counts but uses longer wording for two buttons: "Больнич. листы (2)"
    // becomes "Больничные листы (2)", and "Доп. свед." becomes "Доп. сведения".
    session->moved();
    EXPECT_EQ(captions(), "Состав семьи (3)|Фото паспорта|Больничные листы (2)|Доп. сведения");

    // For employee 8 the numbers swap over: one family row, one passport scan and no sick leave,
    // whose caption loses its number. Activation also brings back the short wordings.
    t->g.numerp8 = 8;
    session->activated();
    EXPECT_EQ(captions(), "Состав семьи (1)|Фото паспорта (1)|Больнич. листы|Доп. свед.");
}

TEST_F(SectionButtons, CountLeavesTheTableFilteredToTheEmployeeOrUnfiltered)
{
    data::WorkTable& semja = t->ws.table(u"semja");
    // Counting has side effects on the table: when rows are found, the filter on the employee
    // stays set and the cursor is left at the end, so code that reads the table afterwards sees 3
    // rows and must reposition first.
    EXPECT_EQ(card::countSectionRows(semja, 7), 3);
    EXPECT_TRUE(semja.hasFilter());
    EXPECT_TRUE(semja.eof());
    EXPECT_EQ(semja.viewCount(), 3);
    // Employee 9 has no rows, so the result is 0 and the filter is dropped. The view then shows
    // all 4 remaining rows, three of 7 and one of 8.
    EXPECT_EQ(card::countSectionRows(semja, 9), 0);
    EXPECT_FALSE(semja.hasFilter());
    EXPECT_EQ(semja.viewCount(), 4);
}

TEST_F(SectionButtons, TableHoldsEachSectionOnceWithTheButtonsOfBothCards)
{
    QStringList tables;
    for (const card::Section& s : card::sections())
        tables << QString::fromLatin1(s.table);
    // A table listed twice would make this list shorter than sections(), and the size comparison
    // would fail.
    tables.removeDuplicates();
    EXPECT_EQ(static_cast<size_t>(tables.size()), card::sections().size());
    const card::Section* trud = card::sectionOf(u"trud");
    ASSERT_NE(trud, nullptr);
    // A section carries one button name for the viewing card and one for the editing card. The
    // fixture's session is in edit mode, so the object names checked below are those of the
    // editing card.
    EXPECT_STREQ(trud->viewButton, "Command22");
    EXPECT_STREQ(trud->editButton, "Command24");
    EXPECT_EQ(family->objectName(), QStringLiteral("Command1"));
    EXPECT_EQ(extraInfo->objectName(), QStringLiteral("Command15"));
    EXPECT_EQ(card::sectionOf(u"vade"), nullptr);
}

// A section's print button prints a list member of the registry: one it does not name would
// say «Документ в разработке».
TEST_F(SectionButtons, EverySectionPrintsARegisteredListOfItsTable)
{
    for (const card::Section& s : card::sections()) {
        SCOPED_TRACE(s.table);
        const sections::SectionSpec spec = s.build(*session);
        // A section may have no list to print; an empty member name is accepted and only a name
        // that is given must be found.
        if (spec.printMember.isEmpty())
            continue;
        const hr_documents::ListMember* list = hr_documents::findListMember(spec.printMember);
        ASSERT_NE(list, nullptr) << spec.printMember.toStdString();
        EXPECT_EQ(list->sectionTable, spec.table);
    }
}

TEST_F(SectionButtons, ClickNamesTheEmployeeForTheSectionForm)
{
    // Cleared first, so that the 7 expected below can only have come from the click.
    t->g.bal1 = 0;
    QTest::mouseClick(family, Qt::LeftButton);
    EXPECT_EQ(t->g.bal1, 7);
    EXPECT_EQ(session->ctx.g.norga1.toStdString(), "Петров Пётр Ильич");
    // The edit card opens the section's form, a document's scans their page.
    EXPECT_EQ(t->prompter.forms, QStringList{QStringLiteral("spsemja")});
    QTest::mouseClick(passport, Qt::LeftButton);
    // The prompter's list grows with each click, so each comparison repeats the earlier forms and
    // also proves that a click opened exactly one more.
    EXPECT_EQ(t->prompter.forms, (QStringList{QStringLiteral("spsemja"), QStringLiteral("spfpas")}));
    QTest::mouseClick(extraInfo, Qt::LeftButton);
    EXPECT_EQ(t->prompter.forms,
              (QStringList{QStringLiteral("spsemja"), QStringLiteral("spfpas"), QStringLiteral("spdopsv")}));
    EXPECT_TRUE(t->prompter.shown.isEmpty()) << t->prompter.shown.join(u'\n').toStdString();
}

// The sections whose orders name the employee in the genitive, and the vacations in the
// dative, open the case forms first when that case is empty; the others never do.
TEST_F(SectionButtons, TheCaseFormsOpenFirstWhereAnOrderNeedsAnEmptyCase)
{
    // `rpad` holds the genitive and `dpad` the dative. The mixed rows show which one counts:
    // "koma" with only the genitive filled does not ask, while "otpusk1" with the same values
    // does, because it needs the dative.
    const struct {
        const char16_t* table;
        const char* rpad;
        const char* dpad;
        bool asked;
    } cases[] = {
        {u"perev", "", "", true},          {u"poosh", "", "Петрову Петру Ильичу", true},
        {u"koma", "Петрова Петра Ильича", "", false},
        {u"spsovmest", "", "", true},      {u"spsovme", "", "", true},
        {u"otpusk1", "Петрова Петра Ильича", "", true},
        {u"otpusk1", "", "Петрову Петру Ильичу", false},
        {u"semja", "", "", false},         {u"bol", "", "", false},
    };
    data::WorkTable& vade = t->ws.table(u"vade");
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.table).toStdString() + " " + c.rpad + "|" + c.dpad);
        vade.setValueAt(1, u"rpad", QString::fromUtf8(c.rpad));
        vade.setValueAt(1, u"dpad", QString::fromUtf8(c.dpad));
        // Without this, a "padeg" recorded for an earlier case would still be in the list and
        // spoil the comparison for the next one.
        t->prompter.forms.clear();
        card::askCaseFormsFor(*session, QString::fromUtf16(c.table));
        EXPECT_EQ(t->prompter.forms, c.asked ? QStringList{QStringLiteral("padeg")} : QStringList());
    }
}

// Each section opens the form of its own table, a document's scans as well.
TEST_F(SectionButtons, EverySectionBuildsTheFormOfItsTable)
{
    for (const card::Section& s : card::sections()) {
        SCOPED_TRACE(s.table);
        // Fatal, because the next line calls through this pointer.
        ASSERT_NE(s.build, nullptr);
        const sections::SectionSpec spec = s.build(*session);
        EXPECT_EQ(spec.table, QString::fromLatin1(s.table));
        EXPECT_FALSE(spec.formName.isEmpty());
    }
}

// The large card names and captions some buttons its own way; they open the same forms
// in their large layout.
TEST_F(SectionButtons, TheLargeCardsRenamedButtonsOpenTheSameForms)
{
    // A second session on the same context, differing from the fixture's in its form variant. Its
    // sick-leave button has the long caption from the start, and the forms opened carry a final
    // "q": "spbolq" where the ordinary layout would not have it.
    card::CardSession large(t->ctx, card::CardMode::Edit, shell::FormVariant::Q);
    QWidget largePage;
    QPushButton* largeSickLeave = card::sectionButton(large, u"bol", &largePage);
    QPushButton* largePassport = card::sectionButton(large, u"fpas", &largePage);
    EXPECT_EQ(largeSickLeave->text(), QStringLiteral("Больничные листы"));
    QTest::mouseClick(largeSickLeave, Qt::LeftButton);
    QTest::mouseClick(largePassport, Qt::LeftButton);
    EXPECT_EQ(t->prompter.forms, (QStringList{QStringLiteral("spbolq"), QStringLiteral("spfpasq")}));
    EXPECT_TRUE(t->prompter.shown.isEmpty()) << t->prompter.shown.join(u'\n').toStdString();
}

// What the card needs of a section's table: declared with the employee `nn`, the ordinal `nn1`
// and a row key drawn from its counter (the first «Добавить пункт» draws it), and one of the
// card block's tables, which the card loads, counts on its button and stamps on every write.
TEST(SectionTables, EverySectionIsADeclaredCardBlockTableWithAKeyCounter)
{
    for (const card::Section& s : card::sections()) {
        SCOPED_TRACE(s.table);
        const data::TableDef* def = data::findTable(QString::fromLatin1(s.table));
        ASSERT_NE(def, nullptr);
        EXPECT_NE(def->column(u"nn"), nullptr);
        EXPECT_NE(def->column(u"nn1"), nullptr);
        // Both must be present before going on, since the counter's name is used to look up its
        // own table, which in turn must be marked as a counter table.
        ASSERT_TRUE(def->key && def->counter);
        const data::TableDef* counter = data::findTable(QString::fromLatin1(def->counter));
        EXPECT_TRUE(counter && counter->counterTable);
        EXPECT_TRUE(data::cardBlockTables().contains(QString::fromLatin1(s.table)));
        EXPECT_TRUE(s.build) << "a section opens a form";
    }
}

}  // namespace
