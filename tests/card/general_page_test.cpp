/*
 * Drives the card's general page as a user would, by typing, leaving boxes, clicking and pasting,
 * and then compares the server's row with what the page shows. A box writes when it is left, and
 * only if its text differs from what it held; most of the tests rest on that rule, since it
 * protects corrections and other workstations' changes. A change made elsewhere goes to the server
 * alone unless a test also sets it in the working table. The tests of typing with real key events
 * first show and activate the page, because focus depends on it. The last fixture opens the same
 * page on a view card, where nothing can be edited.
 */
#include "card/general_page.h"
#include "card/name_capitalisation.h"

#include "card_fixture.h"
#include "data/work/values.h"
#include "ui/field_binder.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using card::CardMode;
using card::GeneralPage;
using card_testing::CardPageTest;
using card_testing::PageOnEditCard;
using testing_support::child;
using testing_support::typeAndLeave;

// The rest of the word is left as typed: "петров-водкин" keeps its small second part, and "ИВАНОВ"
// is not lowered. A text of blanks alone becomes empty.
TEST(NameCapitalisation, TrimsAndRaisesOnlyTheFirstLetter)
{
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"иванов", u"Иванов"},
        {u" петров-водкин ", u"Петров-водкин"},
        {u"ИВАНОВ", u"ИВАНОВ"},
        {u"ёлкина", u"Ёлкина"},
        {u"   ", u""},
        {u"", u""},
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(card::capitaliseName(QString::fromUtf16(typed)), QString::fromUtf16(kept))
            << QString::fromUtf16(typed).toStdString();
}

class GeneralPageEdit : public PageOnEditCard<GeneralPage> {
protected:
    // Returns a count and not a yes or no, so that a test can tell one journal entry from two made
    // for the same change.
    int familyEntries()
    {
        int n = 0;
        for (const QString& phrase : t->journalPhrases())
            n += phrase.contains(QStringLiteral("(изменение фамилии)")) ? 1 : 0;
        return n;
    }
};

TEST_P(GeneralPageEdit, NamePartsAreCapitalisedAsTheyAreLeft)
{
    // Both the box and the server get the trimmed and capitalised text, so the page puts the
    // stored form back into the box.
    typeAndLeave(box("Text2"), QStringLiteral(" сидорова "));
    typeAndLeave(box("Text3"), QStringLiteral("мария"));
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("Сидорова"));
    EXPECT_EQ(serverVade("family").toString(), QStringLiteral("Сидорова"));
    EXPECT_EQ(serverVade("name").toString(), QStringLiteral("Мария"));
}

TEST_P(GeneralPageEdit, ChangedFamilyNameIsJournaledOnceAndOnlyOnChange)
{
    typeAndLeave(box("Text2"), QStringLiteral("сидорова"));
    // The phrase expected below already carries the new family name, so the entry has to be made
    // after the name is stored.
    const QStringList phrases = t->journalPhrases();
    ASSERT_EQ(familyEntries(), 1);
    EXPECT_TRUE(phrases.contains(QStringLiteral(
        "редактирование карточки сотрудника Сидорова Анна Ивановна (изменение фамилии) в базе ООО «Ромашка»")))
        << phrases.join(u'|').toStdString();

    // Typed with the capital letter it now has in storage, so nothing has changed and no second
    // entry may appear.
    typeAndLeave(box("Text2"), QStringLiteral("Сидорова"));  // left again, unchanged
    typeAndLeave(box("Text3"), QStringLiteral("Мария"));     // another name part
    EXPECT_EQ(familyEntries(), 1);
}

TEST_P(GeneralPageEdit, OnlyAChangedNameIsDeclinedAgainSoCorrectedCasesSurvive)
{
    const QString corrected = QStringLiteral("Петровой Анны Ивановны (исправлено)");
    // Stored straight through the session's fields, without the page, so no declension runs here.
    ASSERT_TRUE(s->employeeFields().put(QStringLiteral("rpad"), corrected));
    typeAndLeave(box("Text2"), QStringLiteral("Петрова"));
    typeAndLeave(box("Text4"), QStringLiteral("Ивановна"));
    EXPECT_EQ(serverVade("rpad").toString(), corrected);

    // The first real change of a name part; it replaces the correction. Just the stem "Мари" is
    // checked, so the test does not fix the ending.
    typeAndLeave(box("Text3"), QStringLiteral("Мария"));
    EXPECT_NE(serverVade("rpad").toString(), corrected);
    EXPECT_TRUE(serverVade("rpad").toString().contains(QStringLiteral("Мари"))) << serverVade("rpad").toString().toStdString();
}

TEST_P(GeneralPageEdit, UnchangedBoxDoesNotOverwriteAnotherWorkstationsChange)
{
    // The page is not told of these two changes: its boxes still show the old values, as they
    // would on a second computer.
    changeElsewhere("vade", "family", QStringLiteral("Кузнецова"));
    changeElsewhere("vade", "tel", QStringLiteral("22-33-44"));
    // The text equals what the box already showed, so nothing is sent. A write here would put
    // "Петрова" back over "Кузнецова".
    typeAndLeave(box("Text2"), QStringLiteral("Петрова"));
    // Left without typing at all, the other way a box can end unchanged.
    testing_support::leaveFocus(box("Text8"));
    EXPECT_EQ(serverVade("family").toString(), QStringLiteral("Кузнецова"));
    EXPECT_EQ(serverVade("tel").toString(), QStringLiteral("22-33-44"));
    EXPECT_EQ(familyEntries(), 0);
}

TEST_P(GeneralPageEdit, AnEditOfAnEmployeeDeletedAtAnotherWorkstationSaysSoAndTheBoxKeepsTheStoredName)
{
    // Kept for comparison; the assertion after it makes sure the checks below do not compare one
    // empty text with another.
    const QString stored = box("Text2")->text();
    ASSERT_FALSE(stored.isEmpty());
    // The row goes from the server while the card still holds its copy, so the next write finds no
    // row to update.
    run(QStringLiteral("DELETE FROM \"vade\" WHERE \"nono\" = ?"), {card_testing::employeeKey});

    typeAndLeave(box("Text2"), QStringLiteral("Сидорова"));
    EXPECT_EQ(box("Text2")->text(), stored);
    // The working table must not keep the refused name either, or the card and the register would
    // show an employee that is not stored.
    EXPECT_EQ(vade().valueAt(s->record(), u"family").toString(), stored);
    ASSERT_EQ(t->reported.size(), 1);
    EXPECT_TRUE(t->reported.first().contains(QStringLiteral("Запись удалена с другого рабочего места")))
        << t->reported.first().toStdString();
    // This marker stands for an absent row: the failed edit has not created the employee again.
    EXPECT_EQ(serverVade("family"), QStringLiteral("<no row>"));
    EXPECT_EQ(familyEntries(), 0) << "nothing changed, so nothing is journaled";
}

TEST_P(GeneralPageEdit, MaskedNumbersAreStoredWithTheirSeparatorsAndAnEmptyMaskWritesNothing)
{
    // Both boxes are empty. Leaving them must store an empty text and not the separators of the
    // mask.
    testing_support::leaveFocus(box("Text13"));
    testing_support::leaveFocus(box("Text12"));
    EXPECT_EQ(serverVade("npens").toString(), QString());
    EXPECT_EQ(serverVade("inn").toString(), QString());

    // The box groups eleven digits as three, three, three and two, and the separators are stored
    // with them.
    typeAndLeave(box("Text13"), QStringLiteral("12345678901"));
    typeAndLeave(box("Text12"), QStringLiteral("526301234567"));
    EXPECT_EQ(serverVade("npens").toString(), QStringLiteral("123-456-789 01"));
    EXPECT_EQ(serverVade("inn").toString(), QStringLiteral("526301234567"));

    typeAndLeave(box("Text13"), QString());  // cleared: no separators are left behind
    EXPECT_EQ(serverVade("npens").toString(), QString());
}

// The СНИЛС as it is printed, with its hyphens and blank, or as its 11 digits, typed key by
// key or pasted, is stored whole; the ИНН box takes its digits and nothing else.
TEST_P(GeneralPageEdit, SnilsTypedOrPastedInAnyFormIsStoredWholeAndTheInnTakesDigitsOnly)
{
    // Keys and paste reach a box by different routes, so each is tried for itself.
    enum class Way { Keys, Paste };
    struct Case {
        const char* box;
        const char* field;
        Way way;
        const char* entered;
        const char* stored;
    };
    // In the mixed case "52б63x01234567" the two letters fall out and twelve digits remain,
    // 526301234567. In "1234567890123" the first eleven digits fill the box, and the last two find
    // no place.
    const Case cases[] = {
        {"Text13", "npens", Way::Keys, "123-456-789 01", "123-456-789 01"},
        {"Text13", "npens", Way::Keys, "12345678901", "123-456-789 01"},
        {"Text13", "npens", Way::Keys, "1234567890123", "123-456-789 01"},  // a digit past the last is refused
        {"Text13", "npens", Way::Paste, "123-456-789 01", "123-456-789 01"},
        {"Text13", "npens", Way::Paste, "12345678901", "123-456-789 01"},
        {"Text13", "npens", Way::Paste, " 123 456 789 01 ", "123-456-789 01"},
        {"Text12", "inn", Way::Keys, "52б63x01234567", "526301234567"},
        {"Text12", "inn", Way::Paste, "ИНН 5263 0123 4567", "526301234567"},
        {"Text12", "inn", Way::Paste, "526301234567", "526301234567"},
    };
    // A widget can have the focus only in the active window, and the key events below go to the
    // focused box.
    page->show();
    QApplication::setActiveWindow(page.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + (c.way == Way::Keys ? " typed «" : " pasted «") + c.entered + "»");
        // Several cases share one box and expect the same number. Clearing it first makes each
        // case a real change and keeps old digits out of the new text.
        typeAndLeave(box(c.box), QString());
        QLineEdit* edit = box(c.box);
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus());
        const QString entered = QString::fromUtf8(c.entered);
        if (c.way == Way::Keys) {
            for (const QChar ch : entered) {
                // Latin keys are named by their upper-case letter; others send their text alone.
                const Qt::Key key = ch.isDigit() || (ch.toLatin1() >= 'a' && ch.toLatin1() <= 'z') || ch == u'-'
                                            || ch == u' '
                                        ? static_cast<Qt::Key>(ch.toUpper().unicode())
                                        : Qt::Key_unknown;
                // The text is sent along with the key, so a Cyrillic letter can be typed too: "x"
                // goes as Key_X with its text, while "б" has no Latin-1 code and goes as
                // Key_unknown with its text.
                QTest::sendKeyEvent(QTest::Click, edit, key, QString(ch), Qt::NoModifier);
            }
        } else {
            QApplication::clipboard()->setText(entered);
            // Pastes through the box's own shortcut. Setting the text directly would bypass the
            // handling of pasted text that is being tested.
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        // Moving the focus away is what makes the box write its value.
        box("Text8")->setFocus();
        EXPECT_EQ(serverVade(c.field).toString().toStdString(), c.stored);
        EXPECT_EQ(edit->text().toStdString(), c.stored);
    }
}

// A masked box clicked anywhere takes the digits from its first position on, and a box
// with some digits goes on after them wherever it is clicked.
TEST_P(GeneralPageEdit, MaskedBoxesTakeTypingFromTheirFirstFreePositionWhereverClicked)
{
    struct Case {
        const char* box;
        const char* field;
        const char* before;  // typed and left first
        const char* typed;
        const char* stored;
    };
    // The third case leaves "1234" in the box first, then adds "5678901" after it, which makes the
    // eleven digits.
    const Case cases[] = {
        {"Text12", "inn", "", "526301234567", "526301234567"},
        {"Text13", "npens", "", "12345678901", "123-456-789 01"},
        {"Text13", "npens", "1234", "5678901", "123-456-789 01"},
    };
    page->show();
    QApplication::setActiveWindow(page.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " after «" + c.before + "»");
        QLineEdit* edit = box(c.box);
        // An empty text clears the box, so the digits of the previous case do not remain in it.
        typeAndLeave(edit, QString::fromUtf8(c.before));
        box("Text8")->setFocus();
        // A click in the middle, among the blanks.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() * 2 / 3, edit->height() / 2));
        // The click must give the box the focus by itself. It lands at two thirds of the width;
        // typing from that point would leave a gap before the digits.
        ASSERT_TRUE(edit->hasFocus());
        QTest::keyClicks(edit, QString::fromUtf8(c.typed));
        box("Text8")->setFocus();
        EXPECT_EQ(serverVade(c.field).toString(), QString::fromUtf8(c.stored));
    }
}

TEST_P(GeneralPageEdit, SexChoiceIsWrittenAtOnceAndShowsTheMaidenNameOnlyForAWoman)
{
    QWidget* maiden = box("Text21");
    auto* caption = child<QLabel>(*page, "Label20");
    // isHidden tells whether the widget itself was hidden, so it gives an answer even when the
    // page is not on screen.
    EXPECT_FALSE(maiden->isHidden());
    // The photo source group has option buttons of its own, so the search is kept within this
    // group.
    QWidget* sex = child<QWidget>(*page, "Optiongroup2");
    EXPECT_TRUE(child<QRadioButton>(*sex, "Option2")->isChecked());

    // The click alone writes; no box has to be left, unlike the text boxes.
    child<QRadioButton>(*sex, "Option1")->click();  // "муж"
    EXPECT_EQ(serverVade("pol").toString(), QStringLiteral("муж"));
    EXPECT_TRUE(maiden->isHidden());
    EXPECT_TRUE(caption->isHidden());
    EXPECT_EQ(box("Text14")->text(), QStringLiteral("муж"));

    child<QRadioButton>(*sex, "Option2")->click();  // "жен"
    EXPECT_EQ(serverVade("pol").toString(), QStringLiteral("жен"));
    EXPECT_FALSE(maiden->isHidden());
    EXPECT_EQ(serverVade("dfam").toString(), QStringLiteral("Смирнова"));  // kept while hidden
}

TEST_P(GeneralPageEdit, AgeIsComputedFromTheBirthDateAndNeverWritten)
{
    // The dates are counted from today, so the expected ages do not go out of date.
    const QDate today = QDate::currentDate();
    const struct {
        QDate birth;
        const char* age;
    } cases[] = {
        {today.addYears(-30), "30"},               // the birthday is today
        {today.addYears(-30).addDays(1), "29"},    // the birthday is tomorrow
        {QDate(), "0"},
    };
    for (const auto& c : cases) {
        // The date is typed as eight bare digits. The invalid date of the last case is typed as an
        // empty text: it clears the birth date, and the age becomes 0.
        typeAndLeave(box("Text15"), c.birth.isValid() ? c.birth.toString(QStringLiteral("ddMMyyyy")) : QString());
        EXPECT_EQ(serverVade("drosh").toDate(), c.birth) << c.age;
        EXPECT_EQ(box("Text25")->text(), QString::fromLatin1(c.age));
    }
    // Showing a new age has left this field of the row as it was.
    EXPECT_EQ(serverVade("nspod").toString(), QStringLiteral("0042"));
}

TEST_P(GeneralPageEdit, ImpossibleBirthDateIsRefusedAndTheStoredDateShown)
{
    // 31 February: eight digits that fill the box but name no day. One error is shown, the server
    // keeps the old date, and the box returns to it.
    typeAndLeave(box("Text15"), QStringLiteral("31022024"));
    EXPECT_EQ(t->prompter.errors, QStringList{QStringLiteral("Неверная дата!")});
    EXPECT_EQ(serverVade("drosh").toDate(), QDate(1980, 3, 15));
    EXPECT_EQ(box("Text15")->text(), QStringLiteral("15.03.1980"));
}

// A dismissal date typed on the card already takes the employee off the register's current
// list, so the card is the only way left to the dismissal order: it says the employee is
// dismissed and opens the dismissal form all the same.
TEST_P(GeneralPageEdit, DismissButtonOpensTheDismissalFormAndFirstSaysWhenAlreadyDismissed)
{
    // Without a dismissal date nothing is said; with one, a single message comes first and the
    // form opens just the same.
    const struct {
        QDate dismissed;
        QStringList told;
    } cases[] = {
        {QDate(), {}},
        {QDate(2024, 5, 31), {QStringLiteral("Сотрудник уже уволен!!!")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dismissed.toString().toStdString());
        changeElsewhere("vade", "duvol", c.dismissed);
        // The date is set in the working row as well, so that the card and the server agree that
        // the employee is dismissed.
        vade().setValueAt(t->g.nomrec, u"duvol", c.dismissed);
        t->prompter.shown.clear();
        QList<int> opened;
        QStringList toldBeforeOpening;
        // Takes the place of the dismissal form. Copying the messages at the moment of the call
        // proves that the notice came before the form and not after it.
        t->ctx.hooks.dismissEmployee = [&](shell::Context&, int recno) {
            opened << recno;
            toldBeforeOpening = t->prompter.shown;
        };
        child<QPushButton>(*page, "Command4")->click();
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(t->ws.table(u"vade").valueAt(opened[0], u"nono").toLongLong(), card_testing::employeeKey);
        EXPECT_EQ(toldBeforeOpening, c.told);
        // Where no message is expected the list of durations may be empty, and back() must not be
        // called on an empty list.
        if (!c.told.isEmpty()) {
            EXPECT_EQ(t->prompter.messageSeconds.back(), 2.0);
        }
    }
}

TEST_P(GeneralPageEdit, DepartmentCasesCorrectedInTheDirectoryReachTheEmployee)
{
    // The directory row carries "0042", the same number as the employee's nspod, which links the
    // two.
    ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"spstpod"),
                                {{QStringLiteral("nono"), 1}, {QStringLiteral("nn"), QStringLiteral("0042")},
                                 {QStringLiteral("nam"), QStringLiteral("Отдел кадров")},
                                 {QStringLiteral("rodit"), QStringLiteral("Отдела кадров")},
                                 {QStringLiteral("dat"), QStringLiteral("Отделу кадров")},
                                 {QStringLiteral("vinit"), QStringLiteral("Отдел кадров")},
                                 {QStringLiteral("tvorit"), QStringLiteral("Отделом кадров")},
                                 {QStringLiteral("predl"), QStringLiteral("Отделе кадров")}})
                    .ok());
    // Changes the genitive alone and confirms, so the other cases show what is copied from the
    // directory unchanged.
    t->prompter.onForm([](QDialog& form) {
        child<QLineEdit>(form, "Text1")->setText(QStringLiteral("Отдела кадров и охраны труда"));
        child<QPushButton>(form, "Command1")->click();
    });
    child<QPushButton>(*page, "Command8")->click();
    EXPECT_EQ(server("spstpod", "nono", 1, "rodit").toString(), QStringLiteral("Отдела кадров и охраны труда"));
    // The employee takes the corrected genitive from rodit into rodot, and also the untouched
    // cases: dat into dodot and predl into predotd.
    EXPECT_EQ(serverVade("rodot").toString(), QStringLiteral("Отдела кадров и охраны труда"));
    EXPECT_EQ(serverVade("dodot").toString(), QStringLiteral("Отделу кадров"));
    EXPECT_EQ(serverVade("predotd").toString(), QStringLiteral("Отделе кадров"));
}

TEST_P(GeneralPageEdit, PhotoSourceIsSharedByEveryCard)
{
    child<QRadioButton>(*child<QWidget>(*page, "Optiongroup1"), "Option3")->click();  // "Сканер"
    // The choice is kept in a table of its own and not in the employee's row. Each list has one
    // element, so there is one row for all cards.
    EXPECT_EQ(t->column("kff", "kf1"), QVariantList{true});
    EXPECT_EQ(t->column("kff", "kf"), QVariantList{false});

    // Loads the table again, so the second page below must take its choice from the server.
    ASSERT_TRUE(data::zapros(db(), t->ws, u"kff").ok());  // another workstation opens a card
    const auto otherSession = session(CardMode::Edit);
    GeneralPage other(*otherSession);
    EXPECT_TRUE(child<QRadioButton>(*child<QWidget>(other, "Optiongroup1"), "Option3")->isChecked());
}

SHTATORIA_ON_EACH_DATABASE(GeneralPageEdit);

class GeneralPageView : public CardPageTest {};

TEST_P(GeneralPageView, EveryBoxOnlyShowsAndTheAgeIsComputed)
{
    auto s = session(CardMode::View);
    GeneralPage page(*s);
    // Goes through whatever text boxes the page has, so a box added later is covered as well.
    for (QLineEdit* box : page.findChildren<QLineEdit*>())
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    EXPECT_FALSE(child<QCheckBox>(page, "Check1")->isEnabled());
    // The view card shows the age in Text1, while the edit card uses Text25. The expected value is
    // computed at run time, because the age grows with the calendar.
    EXPECT_EQ(child<QLineEdit>(page, "Text1")->text(),
              QString::number(staff::ageInYears(QDate(1980, 3, 15))));
    EXPECT_EQ(child<QLineEdit>(page, "Text14")->text(), QStringLiteral("жен"));
    EXPECT_FALSE(child<QLineEdit>(page, "Text21")->isHidden());
    // The dismissal button is not merely disabled: findChild returns null because the view card
    // does not have it.
    EXPECT_EQ(page.findChild<QWidget*>(QStringLiteral("Command4")), nullptr);
}

SHTATORIA_ON_EACH_DATABASE(GeneralPageView);

}  // namespace
