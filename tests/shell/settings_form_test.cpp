/*
 * These tests drive the settings form as a user would and check that each change reaches both the
 * database table and the globals in `f.g`. A handler is queued with `onForm` before
 * `openSettingsForm` is called; it receives the dialog, works its boxes and closes it. The checks
 * then compare the stored column, read through a separate context, with the value the running
 * program holds. The cases are parameterised by database.
 */
#include "shell/settings_form.h"

#include "data/rows/statements.h"
#include "data/tables/schema.h"

#include "shell_test_context.h"
#include "form_driving.h"
#include "test_databases.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using testing_support::OnEachDatabase;

using testing_support::child;

void leave(QWidget* w) { testing_support::leaveFocus(w); }

// Selecting everything first makes `insert` replace the old text instead of adding to it. Leaving
// the box afterwards stands for the user moving on, so the edit counts as finished.
void typeAndLeave(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    edit->insert(text);
    leave(edit);
}

class SettingsForm : public OnEachDatabase {
protected:
    // Reads through a new context on the same database, so the answer comes from the table and not
    // from state held by the form under test. Only the first row counts. An empty table yields
    // "<no row>", which matches no expected value and shows up plainly in the failure message.
    QVariant stored(const char* table, const char* field)
    {
        testing_support::ShellTestContext reader(db());
        const QVariantList values = reader.column(table, field);
        return values.isEmpty() ? QVariant(QStringLiteral("<no row>")) : values.first();
    }
};

TEST_P(SettingsForm, EveryKindOfBoxReachesItsTableAndTheGlobals)
{
    testing_support::ShellTestContext f(db());
    f.prompter.onForm([](QDialog& d) {
        child<QCheckBox>(d, "nast.podrosys")->click();
        child<QCheckBox>(d, "nast.kl4")->click();
        typeAndLeave(child<QLineEdit>(d, "nast.grif"), QStringLiteral(" УТВЕРЖДАЮ "));
        child<QCheckBox>(d, "opomed.kl3")->click();
        auto* days = child<QSpinBox>(d, "opomed.za3");
        // Setting the value from code moves no focus, so the box is left explicitly, as after
        // typing.
        days->setValue(15);
        leave(days);
        child<QCheckBox>(d, "nap.kl5")->click();
        auto* passportDays = child<QSpinBox>(d, "nap.kol5");
        passportDays->setValue(30);
        leave(passportDays);
        child<QPushButton>(d, "nast.svtt")->click();  // the colour chooser is the next form
        // The dialog is rejected, yet the values are expected in the tables: each change is saved
        // as it is made, not on closing.
        d.reject();
    });
    f.prompter.onForm([](QDialog& d) {
        // The cast to a reference throws `std::bad_cast` if the second form is anything but the
        // colour chooser.
        auto& chooser = dynamic_cast<QColorDialog&>(d);
        chooser.setCurrentColor(QColor(10, 20, 30));
        chooser.accept();
    });
    shell::openSettingsForm(f.ctx);

    EXPECT_EQ(f.prompter.forms, (QStringList{QStringLiteral("nast"), QStringLiteral("colour")}));
    EXPECT_EQ(stored("nast", "podrosys"), true);
    EXPECT_EQ(stored("nast", "kl4"), true);
    // The text was typed with a space at each end; the stored value has neither.
    EXPECT_EQ(stored("nast", "grif"), QStringLiteral("УТВЕРЖДАЮ"));
    EXPECT_EQ(stored("opomed", "kl3"), true);
    EXPECT_EQ(stored("opomed", "za3"), 15);
    EXPECT_EQ(stored("nap", "kl5"), true);
    EXPECT_EQ(stored("nap", "kol5"), 30);
    // Red sits in the lowest byte: 10 + 20 * 256 + 30 * 65536 = 1971210.
    const int rgb = 10 | (20 << 8) | (30 << 16);
    EXPECT_EQ(stored("nast", "svtt"), rgb);

    EXPECT_EQ(f.g.podrosos, 1);
    EXPECT_EQ(f.g.lalala, 1);
    EXPECT_EQ(f.g.grifon, QStringLiteral("УТВЕРЖДАЮ"));
    EXPECT_EQ(f.g.svt1, rgb);
    EXPECT_TRUE(f.reported.isEmpty()) << f.reported.join(QLatin1Char('\n')).toStdString();
}

// After a login the word processor is the user's own choice; a change of the settings
// row must not put the row's choice back.
TEST_P(SettingsForm, TheLoggedInUsersWordProcessorChoiceSurvivesAChange)
{
    for (const int nal : {1, 0}) {
        SCOPED_TRACE(nal);
        testing_support::ShellTestContext f(db());
        f.g.nal = nal;
        // Both rounds start from 1, so a 0 afterwards can only mean that the settings row's choice
        // was applied.
        f.g.oof = 1;
        f.prompter.onForm([](QDialog& d) {
            child<QCheckBox>(d, "nast.sta")->click();
            d.reject();
        });
        shell::openSettingsForm(f.ctx);
        EXPECT_EQ(f.g.oof, nal == 1 ? 1 : 0) << "kl9 of the settings row is off";
    }
}

TEST_P(SettingsForm, TheAddressServiceKeyIsNeverShown)
{
    const QString secret = QStringLiteral("9f3c0a-secret-key");
    ASSERT_TRUE(data::updateRow(db(), *data::findTable(u"nast"), {}, {{QStringLiteral("dadata"), secret}}).ok());
    testing_support::ShellTestContext f(db());
    f.prompter.onForm([&](QDialog& d) {
        // Every line edit and label is searched, not just the key's own box, so the key turning up
        // elsewhere in the form fails too.
        for (const QLineEdit* e : d.findChildren<QLineEdit*>())
            EXPECT_FALSE(e->text().contains(secret)) << e->objectName().toStdString();
        for (const QLabel* l : d.findChildren<QLabel*>())
            EXPECT_FALSE(l->text().contains(secret)) << l->objectName().toStdString();
        EXPECT_EQ(child<QLabel>(d, "keyState")->text(), QStringLiteral("Ключ сохранён."));

        auto* key = child<QLineEdit>(d, "nast.dadata");
        EXPECT_EQ(key->echoMode(), QLineEdit::Password);
        typeAndLeave(key, QStringLiteral("new-key-2"));
        EXPECT_TRUE(key->text().isEmpty()) << "the new key does not stay on view either";
        d.reject();
    });
    shell::openSettingsForm(f.ctx);
    EXPECT_EQ(stored("nast", "dadata"), QStringLiteral("new-key-2"));
    EXPECT_EQ(f.g.dadatakey, QStringLiteral("new-key-2"));

    f.prompter.onForm([](QDialog& d) {
        child<QPushButton>(d, "removeKey")->click();
        EXPECT_EQ(child<QLabel>(d, "keyState")->text(), QStringLiteral("Ключ не задан."));
        d.reject();
    });
    shell::openSettingsForm(f.ctx);
    // The row itself must remain, since a missing one would read as "<no row>".
    EXPECT_EQ(stored("nast", "dadata"), QString());
}

SHTATORIA_ON_EACH_DATABASE(SettingsForm);

}  // namespace
