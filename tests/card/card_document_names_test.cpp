// The files the card's document buttons write, on every card: the view and the edit card
// in the normal and the large layout, each button in both word processors. The personal
// card is the employee's "t2" whichever kind the civil-service setting prints, the summary
// "kart", the full report "kart" with the employee number; the card reports write none,
// they go to the preview.

#include "card/card_session.h"
#include "card/document_buttons.h"
#include "card_fixture.h"
#include "ui/date_box.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>

namespace {

using card_testing::CardDocumentsTest;

// One kind of card. The full-report button has its own field because its name differs: Command1 on
// the plain view card, Command2 on the other three.
struct Binding {
    const char* card;
    card::CardMode mode;
    shell::FormVariant variant;
    const char* fullReportButton;
};

// One button press with the settings it needs and its expected result. A row names either a file
// or a report, and the test branches on which of them is filled.
struct Press {
    const char* document;
    // In the rows below 1 goes with the .odt files and 0 with the .docx ones.
    int oof;
    int lalala;
    const char* button;  // empty: the card's full-report button
    // State of Check1. It decides what Command9 does: ticked, it writes the summary file;
    // unticked, it leads to the preview.
    bool summaryToWordProcessor;
    const char* file;    // under the program folder; "%1" the employee number; empty: none
    const char* report = "";  // the report layout previewed instead
};

class CardDocumentNames : public CardDocumentsTest {
protected:
    // Queues the answer to the date form that a personal card asks for. It serves one press, so it
    // is called again before each of them.
    void answerDate()
    {
        t->prompter.onForm([](QDialog& d) {
            d.findChild<ui::DateBox*>(QStringLiteral("Text1"))->setDate(QDate(2024, 6, 20));
            d.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        });
    }
};

// Runs all ten presses on each of the four cards, forty in total, naming the card, document and
// setting in every failure.
TEST_P(CardDocumentNames, EveryButtonOfEveryCardWritesTheFileOfItsDocument)
{
    // Key and number differ on purpose: the full report's name must carry 91, not 901.
    addEmployee(901, 91, "Яковлева", "Нина", "Петровна");
    loadRegister();
    for (const char16_t* table : {u"sotrdop", u"intsta", u"znap1", u"chbas"})
        ASSERT_TRUE(data::zapros(db(), t->ws, QString::fromUtf16(table)).ok());
    t->ws.table(u"znap1").append({{"nn", true}});

    const Binding bindings[] = {
        {"kartso", card::CardMode::View, shell::FormVariant::Plain, "Command1"},
        {"kartso1", card::CardMode::Edit, shell::FormVariant::Plain, "Command2"},
        {"kartsoq", card::CardMode::View, shell::FormVariant::Q, "Command2"},
        {"kartso1q", card::CardMode::Edit, shell::FormVariant::Q, "Command2"},
    };
    const Press presses[] = {
        {"T-2", 1, 0, "Command5", false, "shabl/t2.odt"},
        {"T-2", 0, 0, "Command3", false, "shabl/t2.docx"},
        {"T-2GS", 1, 1, "Command6", false, "shabl/t2.odt"},
        {"T-2GS", 0, 1, "Command4", false, "shabl/t2.docx"},
        {"summary", 1, 0, "Command9", true, "shabl/kart.odt"},
        {"summary", 0, 0, "Command9", true, "shabl/kart.docx"},
        {"full report", 1, 0, "", false, "shabl/kart%1.odt"},
        {"full report", 0, 0, "", false, "shabl/kart%1.docx"},
        {"card report", 1, 0, "Command9", false, "", "karsot"},
        {"card report", 0, 0, "Command9", false, "", "karsot1"},
    };
    for (const Binding& binding : bindings) {
        // The session works on the current record, so nomrec is set before it is created.
        t->g.nomrec = recnoOf(91);
        card::CardSession session(t->ctx, binding.mode, binding.variant);
        for (const Press& press : presses) {
            SCOPED_TRACE(std::string(binding.card) + " " + press.document + " oof " + std::to_string(press.oof));
            // Both settings have to be in place before the buttons are built and applySettings()
            // runs, since they decide which buttons the card offers.
            t->g.oof = press.oof;
            t->g.lalala = press.lalala;
            card::DocumentButtons buttons(session);
            buttons.applySettings();
            const QString name = QString::fromLatin1(*press.button ? press.button : binding.fullReportButton);
            auto* button = buttons.findChild<QPushButton*>(name);
            ASSERT_NE(button, nullptr) << name.toStdString();
            // isHidden() is used because the form is never shown here, and isVisible() would be
            // false for every button on it.
            EXPECT_FALSE(button->isHidden()) << name.toStdString();
            buttons.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(press.summaryToWordProcessor);
            // The prefix covers both T-2 and T-2GS, the two documents that ask for a date.
            if (QString::fromLatin1(press.document).startsWith(u"T-2"))
                answerDate();
            const QString report = QString::fromLatin1(press.report);
            if (!report.isEmpty()) {
                buttons.findChild<QRadioButton*>(report == u"karsot" ? QStringLiteral("Option1") : QStringLiteral("Option2"))
                    ->setChecked(true);
                // The handlers are used in order: the first confirms the print choice, the second
                // closes the preview that follows.
                t->prompter.onForm([](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("Command1"))->click(); });
                t->prompter.onForm([](QDialog& d) { d.reject(); });
            }
            // Cleared right before the click, so the checks see only what this press opened.
            opened.clear();
            t->prompter.forms.clear();
            button->click();
            if (!report.isEmpty()) {
                EXPECT_TRUE(opened.isEmpty()) << opened.join(u' ').toStdString();
                // A card report shows the choice form and then its own layout, and opens no file;
                // the file checks below are skipped.
                EXPECT_EQ(t->prompter.forms, (QStringList{QStringLiteral("vibprint"), report}));
                continue;
            }
            // Stops the test unless exactly one file was opened, which also makes front() valid;
            // the collected errors explain a failure.
            ASSERT_EQ(opened.size(), 1) << t->prompter.errors.join(u'\n').toStdString();
            const QString file = QString::fromLatin1(press.file).replace(QStringLiteral("%1"), QStringLiteral("91"));
            // The opener receives the full path, so the expected name is resolved against the
            // program folder.
            EXPECT_EQ(opened.front(), QDir(t->g.progdir).filePath(file));
        }
    }
    EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
}

SHTATORIA_ON_EACH_DATABASE(CardDocumentNames);

}  // namespace
