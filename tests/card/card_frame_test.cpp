/*
 * Opens the employee card as a dialog, drives it with clicks and key presses, and checks both what
 * it shows and what reaches the database. Each CardFrame test adds employees, loads the register
 * and passes openCard a lambda that runs while the card is up. Checks inside the lambda read the
 * live dialog and the tables in memory; those after it read rows back from the server. The
 * settings in t->g, the forms recorded by t->prompter and the messages in t->reported are shared
 * between test and card, so settings are made before the step that must see them. The last test
 * starts from the register's own form instead and lets that form open the card.
 */
#include "card/employee_card.h"

#include "card/card_session.h"
#include "card/document_buttons.h"
#include "card/education_page.h"
#include "card/employment_page.h"
#include "card/general_page.h"
#include "card/passport_page.h"
#include "card/page_look.h"
#include "card/section_buttons.h"
#include "card_fixture.h"
#include "data/rows/counter.h"
#include "data/work/values.h"
#include "form_driving.h"
#include "register/register_form.h"
#include "register/register_loading.h"
#include "shell/globals.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using card_testing::CardTest;

// The reference form of dynamic_cast throws std::bad_cast when the dialog is not a card, so a
// wrong form fails the test at this point.
card::EmployeeCard& cardOf(QDialog& d)
{
    return dynamic_cast<card::EmployeeCard&>(d);
}

// Looks among the card's direct children only. Names repeat further down: there is a Command3 on
// Page1 and another in the document buttons, and a recursive search could return either. The
// result is null when the frame has no such button.
QPushButton* frameButton(QDialog& d, const char* name)
{
    return d.findChild<QPushButton*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

// ASSERT_NE leaves this helper, not the test that called it: with a button missing the failure is
// recorded and the caller goes on with its next line.
void click(QDialog& d, const char* name)
{
    QPushButton* b = frameButton(d, name);
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton);
}

class CardFrame : public CardTest {
protected:
    // Three employees, listed Андреев, Борисов, Васильев, and a history snapshot of the
    // first that the register's list hides.
    void addThree()
    {
        // Added out of name order, as 2, 1, 3. A card that followed the order of insertion would
        // go from Андреев to Васильев, where the sorted list goes to Борисов.
        addEmployee(11, 2, "Борисов", "Борис", "Борисович");
        addEmployee(12, 1, "Андреев", "Андрей", "Андреевич");
        addEmployee(13, 3, "Васильев", "Василий", "Васильевич", {{QStringLiteral("pol"), QStringLiteral("жен")}});
        addEmployee(14, 1, "Андреев", "Андрей", "Андреевич", {{QStringLiteral("his"), true}});
        loadRegister();
    }
};

// After each move every holder of the current employee must agree: the caption, the `vade` row at
// nomrec, bal1, numerp8, the session's nump9 and the additional record. One left behind would have
// later steps work on the previous employee.
TEST_P(CardFrame, NextAndPreviousWrapRoundTheRegisterListAndNameTheEmployeeShown)
{
    addThree();
    struct Step {
        const char* button;
        qint64 nfam;
        const char* caption;
    };
    // The card opens on 1. Three steps forward give 2, 3 and, past the end, 1; two steps back give
    // 3, past the start, and then 2. Both ends of the list are crossed.
    const Step steps[] = {
        {"Command7", 2, "Карточка сотрудника -  Борисов Б. Б."},
        {"Command7", 3, "Карточка сотрудника -  Васильев В. В."},
        {"Command7", 1, "Карточка сотрудника -  Андреев А. А."},
        {"Command8", 3, "Карточка сотрудника -  Васильев В. В."},
        {"Command8", 2, "Карточка сотрудника -  Борисов Б. Б."},
    };
    openCard(1, false, [&](QDialog& d) {
        card::CardSession& session = cardOf(d).session();
        EXPECT_EQ(d.windowTitle().toStdString(), "Карточка сотрудника -  Андреев А. А.");
        for (const Step& step : steps) {
            click(d, step.button);
            SCOPED_TRACE(step.caption);
            EXPECT_EQ(d.windowTitle().toStdString(), step.caption);
            EXPECT_EQ(vade().valueAt(t->g.nomrec, u"nfam").toLongLong(), step.nfam);
            EXPECT_EQ(t->g.bal1, step.nfam);
            EXPECT_EQ(t->g.numerp8, step.nfam);
            EXPECT_EQ(session.ctx.g.nump9, step.nfam);
            EXPECT_EQ(session.extra().value(u"nfam").toLongLong(), step.nfam);
        }
        click(d, "Command2");
    });
    // A single entry after five moves: the open card changes its employee in place and no second
    // form is asked for.
    EXPECT_EQ(t->prompter.forms, QStringList{QStringLiteral("kartso")});
    // Counting the opening, the walk is 1, 2, 3, 1, 3, 2, so each employee is shown twice and must
    // still have exactly one additional record.
    for (qint64 nfam : {1, 2, 3})
        EXPECT_EQ(serverCount("sotrdop", QStringLiteral("\"nfam\" = ?"), {nfam}), 1) << nfam;
}

// With one name in the list both buttons wrap back to the same employee, yet each press counts as
// a move for the journal.
TEST_P(CardFrame, ListOfOneStaysOnTheEmployeeAndJournalsEachMove)
{
    addEmployee(12, 1, "Андреев", "Андрей", "Андреевич");
    loadRegister();
    t->g.podrosos = 1;
    for (const bool edit : {false, true}) {
        openCard(1, edit, [&](QDialog& d) {
            click(d, "Command7");
            click(d, "Command8");
            EXPECT_EQ(d.windowTitle().toStdString(), "Карточка сотрудника -  Андреев А. А.");
            EXPECT_EQ(vade().valueAt(t->g.nomrec, u"nfam").toLongLong(), 1);
        });
    }
    const QString view = QStringLiteral("просмотр карточки сотрудника Андреев Андрей Андреевич в базе ООО «Ромашка»");
    const QString edit =
        QStringLiteral("редактирование карточки сотрудника Андреев Андрей Андреевич в базе ООО «Ромашка»");
    // Two presses on each of two cards make four phrases, first the view card's and then the edit
    // card's. The whole list is compared, so a phrase added by opening or closing would fail here.
    // The outer brackets keep the commas of the braced list from splitting the macro's arguments.
    EXPECT_EQ(t->journalPhrases(), (QStringList{view, view, edit, edit}));
}

// The moves go 1, 2, 1, 2, so the card is entered on an employee other than the one it was opened
// for. The snapshot must follow the employee shown.
TEST_P(CardFrame, EnterWritesTheSnapshotOfTheEmployeeShownAndCloses)
{
    addThree();
    bool closed = false;
    openCard(1, true, [&](QDialog& d) {
        click(d, "Command7");
        click(d, "Command8");
        click(d, "Command7");
        click(d, "Command1");
        // Read inside the lambda, while the dialog is certain to exist. Accepted tells this way of
        // closing from a rejected one, which would hide the card just the same.
        closed = !d.isVisible() && d.result() == QDialog::Accepted;
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(t->prompter.shown.contains(QStringLiteral("База сотрудников обновляется - ЖДИТЕ!")));
    EXPECT_EQ(serverCount("vade", QStringLiteral("\"nfam\" = ? AND \"his\" = 1"), {2}), 1);
    // One from addThree and one from Command1. A snapshot taken at each move as well would raise
    // the count.
    EXPECT_EQ(serverCount("vade", QStringLiteral("\"his\" = 1"), {}), 2);  // with the earlier one of Андреев
}

TEST_P(CardFrame, EnterThatCannotWriteTheSnapshotSaysSoAndKeepsTheCardOpen)
{
    addThree();
    {
        // The `lnsotr` counter is needed to write a snapshot, so dropping its table makes that
        // write fail while `vade` itself stays intact. The connection lives only in this block and
        // is gone before the card opens.
        data::Connection c = db().connect();
        ASSERT_TRUE(data::exec(c, QStringLiteral("test set-up"), QStringLiteral("DROP TABLE \"lnsotr\"")).ok());
    }
    const int rowsBefore = vade().recordCount();
    openCard(1, true, [&](QDialog& d) {
        click(d, "Command1");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(t->reported.size(), 1);
        // The failed snapshot must not stay behind in memory either: the table has as many rows as
        // before the card was opened.
        EXPECT_EQ(vade().recordCount(), rowsBefore);
    });
    EXPECT_EQ(serverCount("vade", QStringLiteral("\"his\" = 1"), {}), 1);  // only the earlier one
}

// Each card is activated twice, and the edit card follows the view card, so there are several
// chances to make a second record for employee 1. Employee 2 starts with a filled record, which
// shows whether the card touches a row that belongs to someone else.
TEST_P(CardFrame, AdditionalRecordIsCreatedOnceAndOnlyForTheCardsEmployee)
{
    addThree();
    addExtraRecord(
        2, {{QStringLiteral("vnam"), QStringLiteral("Рядовой")}, {QStringLiteral("katvodit"), QStringLiteral("B")}});
    for (const bool edit : {false, true}) {
        openCard(1, edit, [&](QDialog& d) {
            cardOf(d).activate();
            cardOf(d).activate();
        });
        // Queried again after each card, so the edit card works from the server's rows and has to
        // recognise the record that is already there.
        ASSERT_TRUE(data::zapros(db(), t->ws, u"sotrdop").ok());
    }
    EXPECT_EQ(serverCount("sotrdop", QStringLiteral("\"nfam\" = ?"), {1}), 1);
    auto rows = serverRows("sotrdop", QStringLiteral("\"nfam\" = ?"), {1});
    // `own` refers to a table held by `rows`, so `rows` has to live as long as `own` is used.
    data::WorkTable& own = rows->table(u"rows");
    own.first();
    EXPECT_EQ(own.date(u"datsmenn"), QDate(2020, 3, 2));
    auto other = serverRows("sotrdop", QStringLiteral("\"nfam\" = ?"), {2});
    data::WorkTable& kept = other->table(u"rows");
    kept.first();
    EXPECT_EQ(kept.text(u"vnam").toStdString(), "Рядовой");
    EXPECT_EQ(kept.text(u"katvodit").toStdString(), "B");
}

TEST_P(CardFrame, RefusedAdditionalRecordIsReportedOnceAndTriedAgain)
{
    addThree();
    openCard(1, false, [&](QDialog& d) {
        // Another workstation has made the record since the card block was read.
        data::WorkTable& sotrdop = t->ws.table(u"sotrdop");
        ASSERT_TRUE(
            sotrdop.locate([](const data::WorkTable& w, int r) { return w.valueAt(r, u"nfam").toLongLong() == 1; }));
        // Takes the row out of the table in memory only; the server keeps its own, as the count at
        // the end of the test shows. The card then finds no record for employee 1, tries to make
        // one and is refused.
        sotrdop.removeAt(sotrdop.recno());
        // Taken after the card has opened, so messages from the opening do not count. Two
        // activations may add only one.
        const int before = static_cast<int>(t->reported.size());
        cardOf(d).activate();
        cardOf(d).activate();
        EXPECT_EQ(static_cast<int>(t->reported.size()), before + 1);
        // A filter could hide a row from locate. With it cleared, finding nothing means the
        // refused record was really not left in memory.
        sotrdop.clearFilter();
        EXPECT_FALSE(
            sotrdop.locate([](const data::WorkTable& w, int r) { return w.valueAt(r, u"nfam").toLongLong() == 1; }));
    });
    EXPECT_EQ(serverCount("sotrdop", QStringLiteral("\"nfam\" = ?"), {1}), 1);
}

TEST_P(CardFrame, EscKeepsTheCachedPhotoExitAndCloseBoxRemoveIt)
{
    addEmployee(12, 1, "Андреев", "Андрей", "Андреевич", {{QStringLiteral("dopsv"), QStringLiteral("foto12.jpeg")}});
    // A photo name that reaches out of the cache folder deletes nothing.
    addEmployee(13, 2, "Борисов", "Борис", "Борисович", {{QStringLiteral("dopsv"), QStringLiteral("..\\foto12.jpeg")}});
    loadRegister();
    const QDir home(t->g.progdir);
    ASSERT_TRUE(home.mkpath(QStringLiteral("fotsot")));
    const QString cached = home.filePath(QStringLiteral("fotsot/foto12.jpeg"));
    const QString outside = home.filePath(QStringLiteral("foto12.jpeg"));
    struct Case {
        const char* how;
        qint64 nfam;
        std::function<void(QDialog&)> close;
        bool kept;
    };
    // Of the four ways out, Esc keeps the cached photo, while the exit button and the close box
    // remove it. The fourth case leaves by the exit button too, but with a name that climbs from
    // fotsot to the folder above, so neither file may go.
    const Case cases[] = {
        {"Esc", 1, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, true},
        {"Выход", 1, [](QDialog& d) { click(d, "Command2"); }, false},
        {"close box", 1, [](QDialog& d) { d.close(); }, false},
        {"Выход on an unsafe name", 2, [](QDialog& d) { click(d, "Command2"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        bool closed = false;
        openCard(c.nfam, false, [&](QDialog& d) {
            // The copies the photo display would have fetched.
            for (const QString& file : {cached, outside}) {
                // Both files are made anew for each case, because an earlier one may have removed
                // the cached copy. Each QFile closes at the end of its pass, before the card is
                // closed: Windows would not let a file still open here be deleted.
                QFile f(file);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            }
            c.close(d);
            closed = !d.isVisible();
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(QFile::exists(cached), c.kept);
        EXPECT_TRUE(QFile::exists(outside));
    }
}

// ftomnapp is 1 for both cards, so the view card shows that this setting alone does not hide the
// step buttons; the edit mode is needed as well.
TEST_P(CardFrame, ModeDecidesNameCaptionsAndStepsAndPagesRepositionTheEmployee)
{
    addThree();
    t->g.ftomnapp = 1;
    for (const bool edit : {false, true}) {
        openCard(1, edit, [&](QDialog& d) {
            EXPECT_EQ(d.objectName(), edit ? QStringLiteral("kartso1") : QStringLiteral("kartso"));
            auto* pages = d.findChild<QTabWidget*>(QStringLiteral("Pageframe1"));
            ASSERT_NE(pages, nullptr);
            EXPECT_EQ(pages->tabText(2),
                      edit ? QStringLiteral("Образование и Воинский учет") : QStringLiteral("Образование"));
            // Only the edit card opened from a birthday list stays on its employee.
            EXPECT_EQ(frameButton(d, "Command7")->isHidden(), edit);
            EXPECT_EQ(frameButton(d, "Command8")->isHidden(), edit);
            EXPECT_NE(frameButton(d, edit ? "Command1" : "Command2"), nullptr);
            // A form opened from a page may have moved `vade`: bringing a page forward returns it.
            vade().go(recnoOf(3));
            // QTabWidget signals a change only when the index really changes, so this has to be a
            // page other than the one in front. `vade` stands on employee 3 by then and must come
            // back to the card's record.
            pages->setCurrentIndex(3);
            EXPECT_EQ(vade().recno(), t->g.nomrec);
        });
    }
}

// A section the card knows has its button on one of the pages, on both cards and in both
// layouts: one missing from every page would keep its rows out of reach.
TEST_P(CardFrame, EverySectionHasOneButtonOnEachCard)
{
    addThree();
    QStringList all;
    for (const card::Section& s : card::sections())
        all << QString::fromLatin1(s.table);
    // Sorting both lists takes placement out of the comparison but keeps duplicates: a section
    // with two buttons makes `placed` longer than `all` and fails as surely as a missing one.
    all.sort();
    for (const shell::FormVariant variant : {shell::FormVariant::Plain, shell::FormVariant::Q}) {
        for (const bool edit : {false, true}) {
            SCOPED_TRACE(edit ? "edit" : "view");
            openCard(1, edit, [&](QDialog& d) {
                QStringList placed;
                for (const QPushButton* b : d.findChildren<QPushButton*>())
                    if (const QVariant table = b->property("section"); table.isValid())
                        placed << table.toString();
                placed.sort();
                EXPECT_EQ(placed, all);
            }, variant);
        }
    }
}

TEST_P(CardFrame, DocumentButtonsFollowTheSettingsAtEachActivation)
{
    addThree();
    struct Case {
        int oof;
        int lalala;
        const char* shown;
        const char* report;
        const char* check;
    };
    // oof chooses the program named in the texts, 1 for OO Writer and 0 for MS Word, and lalala
    // chooses between that program's two buttons. The four rows cover every combination.
    const Case cases[] = {
        {1, 1, "Command6", "Полный отчет в OO Writer", "в OO Writer"},
        {1, 0, "Command5", "Полный отчет в OO Writer", "в OO Writer"},
        {0, 1, "Command4", "Полный отчет в MS Word", "в MS Word"},
        {0, 0, "Command3", "Полный отчет в MS Word", "в MS Word"},
    };
    openCard(1, true, [&](QDialog& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.shown);
            t->g.oof = c.oof;
            t->g.lalala = c.lalala;
            // The settings change while the card is open, so the activation has to read them
            // again; what was set up at opening would suit one row at most.
            cardOf(d).activate();
            auto* row = d.findChild<card::DocumentButtons*>();
            ASSERT_NE(row, nullptr);
            for (const char* name : {"Command3", "Command4", "Command5", "Command6"}) {
                auto* b = row->findChild<QPushButton*>(QString::fromLatin1(name));
                ASSERT_NE(b, nullptr) << name;
                // Checked for all four names, so exactly one button may show: the expected one
                // appears and the one from the previous case disappears.
                EXPECT_EQ(!b->isHidden(), qstrcmp(name, c.shown) == 0) << name;
            }
            EXPECT_EQ(row->findChild<QPushButton*>(QStringLiteral("Command2"))->text().toStdString(), c.report);
            EXPECT_EQ(row->findChild<QWidget*>(QStringLiteral("Check1"))->property("text").toString().toStdString(),
                      c.check);
        }
        QTest::mouseClick(d.findChild<card::DocumentButtons*>()->findChild<QPushButton*>(QStringLiteral("Command9")),
                          Qt::LeftButton);
    });
    // The print button asks where the card report goes.
    EXPECT_TRUE(t->prompter.forms.contains(QStringLiteral("vibprint")));
    EXPECT_EQ(t->g.bal1, 1);
}

// WCAG's contrast of two colours: 1 for equal ones, 21 for black on white.
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        // Turns an sRGB value from 0 to 1 into linear light: a plain division near black, a power
        // curve above it. A middle grey of 0.5 gives about 0.21, not 0.5.
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    // White has luminance 1 and black 0, so they give 1.05 / 0.05 = 21. The larger is divided by
    // the smaller, so the order of the arguments does not matter.
    return std::max(la, lb) / std::min(la, lb);
}

// The directory boxes take the colour of the setting, and a setting never made (0) a
// pale tint rather than black; the hints of empty boxes read as well as body text must.
TEST_P(CardFrame, EditCardPaintsEveryDirectoryBoxAndTheLegend)
{
    addThree();
    // The second case takes its expected colour from the card's own function, which would agree
    // with itself whatever it returned. The lightness and grey checks below are what hold it to a
    // pale tint. For the first colour the lightness is (255 + 205) / 2 = 230, above the limit of
    // 220.
    const std::pair<int, QColor> cases[] = {{shell::windowsRgb(255, 250, 205), QColor(255, 250, 205)},
                                            {0, card::directoryBoxColour(0)}};
    for (const auto& [setting, colour] : cases) {
        SCOPED_TRACE(setting);
        EXPECT_GT(colour.lightness(), 220) << "a setting never made gives a light box";
        EXPECT_FALSE(colour.red() == colour.green() && colour.green() == colour.blue()) << "and not a grey one";
        t->g.ccc98 = setting;
        openCard(1, true, [&colour](QDialog& d) {
            std::vector<QWidget*> boxes;
            auto take = [&boxes](const std::vector<QWidget*>& page) {
                boxes.insert(boxes.end(), page.begin(), page.end());
            };
            // static_cast checks nothing at run time, so each object name must stay paired with
            // the page class it is cast to here.
            take(static_cast<card::GeneralPage*>(d.findChild<QWidget*>(QStringLiteral("Page1")))->directoryBoxes());
            take(static_cast<card::PassportPage*>(d.findChild<QWidget*>(QStringLiteral("Page2")))->directoryBoxes());
            take(static_cast<card::EducationPage*>(d.findChild<QWidget*>(QStringLiteral("Page3")))->directoryBoxes());
            take(static_cast<card::EmploymentPage*>(d.findChild<QWidget*>(QStringLiteral("Page4")))->directoryBoxes());
            if (QWidget* legend =
                    d.findChild<QWidget*>(QStringLiteral("Page1"))->findChild<QWidget*>(QStringLiteral("Text28")))
                boxes.push_back(legend);
            EXPECT_FALSE(boxes.empty());
            for (QWidget* box : boxes)
                EXPECT_EQ(box->palette().color(QPalette::Base), colour) << box->objectName().toStdString();

            int hints = 0;
            for (QLineEdit* box : d.findChildren<QLineEdit*>()) {
                if (box->placeholderText().isEmpty())
                    continue;
                ++hints;
                const QPalette& p = box->palette();
                // 4.5 is the least contrast WCAG level AA accepts for body text. Base is read from
                // the same box, so hints on tinted directory boxes are measured against the tint.
                EXPECT_GE(contrast(p.color(QPalette::Active, QPalette::PlaceholderText),
                                   p.color(QPalette::Active, QPalette::Base)),
                          4.5)
                    << box->placeholderText().toStdString();
            }
            // Without this the loop would pass on a card that has no hints at all.
            EXPECT_GT(hints, 0);
        });
    }
}

// The controls of `page` in the order Tab visits them, from the first one on.
std::vector<QWidget*> tabWalk(QWidget* page)
{
    std::vector<QWidget*> order;
    QWidget* w = page;
    // The limit ends the walk even if the ring comes back to neither stopping point.
    for (int steps = 0; steps < 1000; ++steps) {
        w = w->nextInFocusChain();
        if (w == page || (!order.empty() && w == order.front()))
            break;
        // Focus policies are bit masks: StrongFocus contains the TabFocus bit and ClickFocus does
        // not, which is how buttons meant for the mouse drop out. isVisibleTo(page) judges the
        // control within its page, whether or not the page is in front.
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(page) && w->isEnabled())
            order.push_back(w);
    }
    return order;
}

// Tab goes through each page of the edit card as the page reads: the first box first, a
// box before the directory button beside it (a date's calendar button it passes over),
// and never from right to left along a row. A «Падежи» comes after the boxes typed one
// after the other: the family name's Tab goes on to the first name, the department's to
// the position.
TEST_P(CardFrame, TabFollowsTheBoxesAsTheyStand)
{
    addThree();
    openCard(1, true, [](QDialog& d) {
        struct Page {
            const char* name;
            const char* first;
            std::vector<std::pair<const char*, const char*>> followedBy;
            // Calendar buttons, for the mouse: Tab goes from their date to the next box.
            std::vector<std::pair<const char*, const char*>> dateThenBox;
        };
        // In each pair the second name must be the very next stop after the first, with nothing
        // between. On Page1 that spells out Text2, Text3, Text4, Command3.
        const Page pages[] = {
            {"Page1", "Text24", {{"Text2", "Text3"}, {"Text3", "Text4"}, {"Text4", "Command3"}, {"Text5", "Text6"}, {"Text6", "Command8"},
              {"Command8", "Command12"}},
             {{"Text15", "Text16"}}},
            {"Page2", "Text1", {}, {{"Text3", "Text4"}}},
            {"Page3", "Text2", {}, {}},
            {"Page4", "Text1", {}, {{"Text1", "Text2"}, {"Text13", "Text5"}}},
        };
        auto* tabs = d.findChild<QTabWidget*>(QStringLiteral("Pageframe1"));
        for (const Page& p : pages) {
            SCOPED_TRACE(p.name);
            QWidget* page = d.findChild<QWidget*>(QString::fromLatin1(p.name));
            // The page, or the scroll area it stands in on a small screen.
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i) == page || tabs->widget(i)->isAncestorOf(page))
                    tabs->setCurrentIndex(i);
            // Lets the page just brought forward finish its layout, since positions and visibility
            // are read next.
            QApplication::processEvents();
            const std::vector<QWidget*> order = tabWalk(page);
            ASSERT_FALSE(order.empty());
            EXPECT_EQ(order.front()->objectName().toStdString(), p.first);
            // Both kinds of pair are checked alike. A calendar button that took Tab would stand
            // between the date and the next box and break the pair.
            std::vector<std::pair<const char*, const char*>> pairs = p.followedBy;
            pairs.insert(pairs.end(), p.dateThenBox.begin(), p.dateThenBox.end());
            for (const auto& [box, button] : pairs) {
                const auto at = std::find_if(order.begin(), order.end(),
                                             [box](QWidget* w) { return w->objectName() == QLatin1String(box); });
                ASSERT_NE(at, order.end()) << box;
                // A box that is last in the order has no successor; stopping here keeps the next
                // line from reading past the end.
                ASSERT_NE(at + 1, order.end()) << box;
                EXPECT_EQ((*(at + 1))->objectName().toStdString(), button) << "after " << box;
            }
            for (size_t i = 1; i < order.size(); ++i) {
                // Controls may sit in different containers, so their centres are mapped to the
                // page before they are compared.
                const QPoint a = order[i - 1]->mapTo(page, order[i - 1]->rect().center());
                const QPoint b = order[i]->mapTo(page, order[i]->rect().center());
                // Centres within 4 pixels in height count as one row: 100 and 103 do, 100 and 105
                // do not. Only within a row must the next control lie further right.
                if (std::abs(a.y() - b.y()) <= 4) {
                    EXPECT_GT(b.x(), a.x()) << order[i - 1]->objectName().toStdString() << " then "
                                            << order[i]->objectName().toStdString();
                }
            }
        }
    });
}

// The name typed as a person types it, in both layouts: the family name, Tab, the first
// name, Tab, the patronymic, Tab. Each part lands in its own box, and the last Tab comes to
// the full name's «Падежи», shown beside the patronymic, whose Space opens the case forms.
TEST_P(CardFrame, TheNameTypedPartByPartEndsOnItsCasesButtonBesideThePatronymic)
{
    addThree();
    for (const shell::FormVariant variant : {shell::FormVariant::Plain, shell::FormVariant::Q}) {
        SCOPED_TRACE(variant == shell::FormVariant::Plain ? "plain" : "large");
        // The prompter's list grows from card to card. Cleared here, it holds the card at index 0
        // and the case form at index 1 in both layouts.
        t->prompter.forms.clear();
        openCard(
            1, true,
            [this](QDialog& d) {
                // Keyboard focus belongs to the active window; until the card is active,
                // focusWidget may return null and the keys would have nowhere to go.
                QApplication::setActiveWindow(&d);
                ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
                auto* page = testing_support::child<QWidget>(d, "Page1");
                QTest::mouseClick(testing_support::child<QLineEdit>(*page, "Text2"), Qt::LeftButton);
                // Selects the old name, so the first letter typed replaces it instead of adding to
                // it.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                for (const QString& part : {u"Борисова"_qs, u"Анна"_qs, u"Петровна"_qs}) {
                    // Sent as text with no key code, because the letters are Cyrillic. The focus
                    // widget is asked for again at each letter, so the text goes wherever Tab
                    // really led.
                    for (const QChar c : part)
                        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c),
                                            Qt::NoModifier);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    // After the last part the focus is on a button, where there is no text to
                    // select.
                    if (part != u"Петровна"_qs)
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                }
                QWidget* patronymic = testing_support::child<QLineEdit>(*page, "Text4");
                QWidget* at = QApplication::focusWidget();
                ASSERT_TRUE(at);
                EXPECT_EQ(at->objectName(), u"Command3"_qs);
                const int middle = at->mapTo(page, at->rect().center()).y();
                EXPECT_NEAR(middle, patronymic->mapTo(page, patronymic->rect().center()).y(), 4)
                    << "the Tab after the patronymic goes to a «Падежи» shown elsewhere";
                // Set before Space is pressed, because the case form opens within that key press
                // and needs its answer ready.
                t->prompter.onForm([](QDialog& cases) { cases.reject(); });
                QTest::keyClick(at, Qt::Key_Space);
                // value() gives an empty string when the index is out of range, so a form that did
                // not open is a failed check and not a crash.
                EXPECT_EQ(t->prompter.forms.value(1), u"padeg"_qs);
                EXPECT_EQ(testing_support::child<QLineEdit>(*page, "Text2")->text(), u"Борисова"_qs);
                EXPECT_EQ(testing_support::child<QLineEdit>(*page, "Text3")->text(), u"Анна"_qs);
                EXPECT_EQ(patronymic->property("text").toString(), u"Петровна"_qs);
            },
            variant);
    }
}

// Gives the parameterised tests above their databases; a TEST_P has nothing to run until its
// fixture is instantiated.
SHTATORIA_ON_EACH_DATABASE(CardFrame);

// The road of a new employee: the register's "Новый Сотрудник" opens the edit card, the
// officer types the name, the case forms reach the server as the boxes are left, and
// "Ввод" keeps the snapshot.
class CardFromRegister : public CardTest {};

TEST_P(CardFromRegister, NewEmployeeTypedDeclinedAndSnapshotted)
{
    addEmployee(1, 1, "Андреев", "Андрей", "Андреевич");
    ASSERT_TRUE(data::drawNumber(db(), QStringLiteral("lnsotr")).ok());
    ASSERT_TRUE(data::drawNumber(db(), QStringLiteral("lastn12")).ok());
    ASSERT_TRUE(reg::loadRegister(t->ctx).ok());
    reg::RegisterForm form(t->ctx, shell::FormVariant::Plain);
    form.activate();

    qint64 nfam = 0;
    // Registered before the register's button is clicked, since the card opens and closes within
    // that click. An ASSERT that fails in here leaves only the lambda; if that happens before nfam
    // is set, it stays 0 and the check after the click stops the test.
    t->prompter.onForm([&](QDialog& d) {
        ASSERT_EQ(d.objectName(), QStringLiteral("kartso1"));
        // The register has already given the new employee a number by the time the card appears;
        // it is kept for the queries here and after the card has closed.
        nfam = t->g.bal1;
        // Nothing follows the dash yet, because the new employee has no name.
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Карточка сотрудника -  "));
        for (const auto& [name, typed] : {std::pair{"Text2", "петров"}, {"Text3", "пётр"}, {"Text4", "ильич"}}) {
            auto* box = testing_support::child<QLineEdit>(*testing_support::child<QWidget>(d, "Page1"), name);
            box->setFocus();
            box->selectAll();
            box->insert(QString::fromUtf8(typed));  // as typed: Cyrillic has no key codes to click
            // Leaving the box is what sets off the work on its text. The names are typed in small
            // letters and come back with capitals, "петров" as "Петров".
            testing_support::leaveFocus(box);
        }
        // The name typed names the card at once, not after it is opened again.
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Карточка сотрудника -  Петров П. И."));
        // Rows with his = 0 are the live ones. This is read before Command1 is clicked, so it
        // shows that name and case forms were saved as the boxes were left, not on entering the
        // card.
        auto server = serverRows("vade", QStringLiteral("\"nfam\" = ? AND \"his\" = 0"), {nfam});
        data::WorkTable& row = server->table(u"rows");
        ASSERT_EQ(row.viewCount(), 1);
        row.first();
        EXPECT_EQ(row.text(u"family").toStdString(), "Петров");
        EXPECT_EQ(row.text(u"rpad").toStdString(), "Петрова Петра Ильича");
        EXPECT_EQ(row.text(u"dpad").toStdString(), "Петрову Петру Ильичу");
        EXPECT_EQ(row.text(u"tpadeg").toStdString(), "Петровым Петром Ильичом");
        click(d, "Command1");
    });
    testing_support::child<QPushButton>(form, "Command1")->click();
    ASSERT_GT(nfam, 0);
    auto snapshot = serverRows("vade", QStringLiteral("\"nfam\" = ? AND \"his\" = 1"), {nfam});
    data::WorkTable& row = snapshot->table(u"rows");
    // Exactly one snapshot, taken by Command1: leaving three boxes saved the live row without
    // adding history.
    ASSERT_EQ(row.viewCount(), 1);
    row.first();
    EXPECT_EQ(row.text(u"name").toStdString(), "Пётр");
    EXPECT_EQ(row.text(u"vpadeg").toStdString(), "Петрова Петра Ильича");
}

SHTATORIA_ON_EACH_DATABASE(CardFromRegister);

}  // namespace
