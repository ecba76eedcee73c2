/*
 * Runs the reminders from stored rows to opened lists, on each database the fixture is
 * instantiated for. A test first writes records and turns checks on in the settings tables, then
 * builds a ShellTestContext over the database, registers what to do when a form opens, and only
 * then starts the checks, a single list or the menu. The outcome is read from the prompter, which
 * records the forms opened and the notices shown, and from the reported errors. Due dates are
 * counted from the current day.
 */
#include "data/connection/connection.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "reminders/birthday_list.h"
#include "reminders/reminder_list.h"
#include "reminders/reminder_programs.h"
#include "reminders/reminders.h"
#include "reminders/reminders_notice.h"
#include "shell/launchers.h"
#include "shell/menus.h"
#include "shell_test_context.h"
#include "test_databases.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using testing_support::OnEachDatabase;
using testing_support::ShellTestContext;

// The pointer is dereferenced at once, so the name must be a table declared in the schema.
const data::TableDef& def(const char* name) { return *data::findTable(QString::fromLatin1(name)); }

// Every test starts with two employees, 11 in organisation 1 and 12 in organisation 12. The checks
// are expected to work for organisation 1, so the second employee shows whether another's records
// leak in.
class StartupReminders : public OnEachDatabase {
protected:
    void SetUp() override
    {
        OnEachDatabase::SetUp();
        // A skip or fatal failure in the base only ends the base's own SetUp. Without this return
        // the inserts below would go on against a database that may not be ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Nothing in these tests hands the checks a date, so the records have to be laid out
        // around the real one.
        today = QDate::currentDate();
        addEmployee(1, 11, QStringLiteral("1"), QStringLiteral("Андреева"));
        addEmployee(2, 12, QStringLiteral("12"), QStringLiteral("Борисов"));
    }

    // SetUp has already used nono 1 and 2 with nfam 11 and 12, so tests add people from 3 and 13
    // on. Fields in more are written last and can replace the defaults. A failed insert ends only
    // this helper, not the test that called it.
    void addEmployee(qint64 nono, qint64 nfam, const QString& nfil, const QString& family,
                     const data::FieldValues& more = {})
    {
        data::FieldValues v{{QStringLiteral("nono"), nono}, {QStringLiteral("nfam"), nfam},
                            {QStringLiteral("nfil"), nfil}, {QStringLiteral("family"), family},
                            {QStringLiteral("name"), QStringLiteral("Вера")},
                            {QStringLiteral("name1"), QStringLiteral("Ивановна")}};
        for (const auto& [k, value] : more)
            v[k] = value;
        ASSERT_TRUE(data::insertRow(db(), def("vade"), v).ok());
    }

    // Fills okonch alone out of the book's dates, so a due book yields exactly one line. Passing
    // nfil 0 makes a record that names no organisation, and closed goes into zak.
    void addMedicalBook(qint64 nono, qint64 nn, double nfil, const QDate& due, bool closed)
    {
        ASSERT_TRUE(data::insertRow(db(), def("medk"),
                                    {{QStringLiteral("nono"), nono}, {QStringLiteral("nn"), nn},
                                     {QStringLiteral("nfil"), nfil}, {QStringLiteral("okonch"), due},
                                     {QStringLiteral("zak"), closed}})
                        .ok());
    }

    // Turns a check on and sets its number of days in one update. The two columns belong together,
    // as kl with za or kl4 with kol4, so they must be passed as a pair.
    void setSwitch(const char* table, const char* on, const char* days, int value)
    {
        ASSERT_TRUE(data::updateRow(db(), def(table), {},
                                    {{QString::fromLatin1(on), true}, {QString::fromLatin1(days), value}})
                        .ok());
    }

    QDate today;
};

// The list of a kind opens for the organisation's open due records only, and shows them.
TEST_P(StartupReminders, MedicalBookOfThisOrganisationOnlyWhileOpen)
{
    addMedicalBook(1, 11, 1, today.addDays(5), false);   // this organisation: shows
    addMedicalBook(2, 12, 12, today.addDays(1), false);  // organisation 12: never
    addMedicalBook(3, 11, 1, today.addDays(-30), true);  // closed: never
    setSwitch("opomed", "kl", "za", 10);

    ShellTestContext t(db());
    std::vector<reminders::ReminderLine> shown;
    // The lines are copied out while the form is open, since the list is looked at only after the
    // run. A failed assertion in here leaves just the callback, in which case shown stays empty
    // and the size check below fails the test.
    t.prompter.onForm([&](QDialog& form) {
        auto* list = qobject_cast<reminders::ReminderList*>(&form);
        ASSERT_NE(list, nullptr);
        shown = list->lines();
        EXPECT_EQ(form.findChild<QTableView*>(QStringLiteral("grid"))->model()->rowCount(), 1);
    });
    reminders::runStartupReminders(t.ctx);

    EXPECT_EQ(t.prompter.forms, QStringList{QStringLiteral("mednap")});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, QStringLiteral("Андреева Вера Ивановна"));
    EXPECT_EQ(shown[0].date, today.addDays(5));
    EXPECT_EQ(shown[0].detail, QStringLiteral("Флюорография"));
    // The days set for this check, 10, are found in the shared state after the run.
    EXPECT_EQ(t.g.nnp, 10);
    EXPECT_TRUE(t.reported.isEmpty()) << t.reported.join(u'\n').toStdString();
    // Each check ends with the clean-up: nothing is left open.
    EXPECT_TRUE(t.ws.names().isEmpty());
}

// The start's notice is drawn before the checks and stands while they run, a list one of
// them opens included; it closes once they are over, and nothing holds the start for a
// fixed time.
TEST_P(StartupReminders, NoticeStandsWhileTheChecksRunAndClosesAfter)
{
    const QString notice = QStringLiteral("Проверка напоминаний…");
    struct Case {
        const char* name;
        bool due;  // a medical book due, so that its check opens its list
    };
    // In this order: the book added for the second stays.
    for (const Case c : {Case{"nothing due", false}, Case{"a list opens", true}}) {
        SCOPED_TRACE(c.name);
        if (c.due) {
            addMedicalBook(1, 11, 1, today.addDays(5), false);
            setSwitch("opomed", "kl", "za", 10);
        }
        // A new context for each pass starts with empty records of forms and notices, while the
        // database carries over, so the counts below belong to this pass alone.
        ShellTestContext t(db());
        shell::ProgramHooks hooks;
        // The notice comes with the hook and not with the checks: runStartupReminders called
        // directly shows none, which another test here relies on.
        reminders::provideReminderPrograms(hooks);
        QStringList standingAtTheList;
        t.prompter.onForm([&](QDialog& list) {
            // What stands has to be copied at this moment, because by the time the hook returns
            // the notice is down and the prompter's list is empty again.
            standingAtTheList = t.prompter.standing;
            list.reject();
        });
        hooks.startupReminders(t.ctx);

        EXPECT_EQ(t.prompter.forms, c.due ? QStringList{QStringLiteral("mednap")} : QStringList{});
        if (c.due) {
            EXPECT_EQ(standingAtTheList, QStringList{notice});
        }
        // shown keeps a notice after it has closed and standing holds only what is still up, so
        // together they say that it appeared once and was taken down, with or without a list in
        // between.
        EXPECT_EQ(t.prompter.shown.count(notice), 1);
        EXPECT_TRUE(t.prompter.standing.isEmpty()) << t.prompter.standing.join(u' ').toStdString();
        EXPECT_TRUE(t.prompter.messageSeconds.empty());
    }
}

// Records made before the section forms stored the organisation keep nfil 0: the
// employee they belong to says whose they are.
TEST_P(StartupReminders, RecordWithoutOrganisationGoesByItsEmployee)
{
    addMedicalBook(1, 11, 0, today.addDays(2), false);  // Андреева, this organisation
    addMedicalBook(2, 12, 0, today, false);             // Борисов, organisation 12
    setSwitch("opomed", "kl", "za", 10);

    ShellTestContext t(db());
    std::vector<reminders::ReminderLine> shown;
    t.prompter.onForm([&](QDialog& form) {
        if (auto* list = qobject_cast<reminders::ReminderList*>(&form))
            shown = list->lines();
    });
    reminders::runStartupReminders(t.ctx);
    EXPECT_EQ(t.prompter.forms, QStringList{QStringLiteral("mednap")});
    // Both books are within the 10 days and the one of Борисов is due even sooner, so a single
    // line means that his was dropped for the organisation and not for its date.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, QStringLiteral("Андреева Вера Ивановна"));
}

TEST_P(StartupReminders, NothingDueOrSwitchedOffOpensNoList)
{
    // The book belongs to an employee of this organisation but carries nfil 12, and the record's
    // own value outweighs the employee. The next one has the right organisation and is overdue,
    // but it is closed.
    addMedicalBook(1, 11, 12, today, false);
    addMedicalBook(2, 11, 1, today.addDays(-1), true);
    setSwitch("opomed", "kl", "za", 10);
    // Switched off: a due passport is not looked at.
    addEmployee(3, 13, QStringLiteral("1"), QStringLiteral("Волков"), {{QStringLiteral("dprz"), today}});

    ShellTestContext t(db());
    reminders::runStartupReminders(t.ctx);
    EXPECT_TRUE(t.prompter.forms.isEmpty());
    // Nothing due also means no message: the checks end silently.
    EXPECT_TRUE(t.prompter.shown.isEmpty());
}

TEST_P(StartupReminders, LevelsTwoAndFourGetNoChecks)
{
    // The book is due and its check is on, so the user's level is the only thing left that can
    // keep the list from opening.
    addMedicalBook(1, 11, 1, today, false);
    setSwitch("opomed", "kl", "za", 10);
    for (const char* level : {"2", "4"}) {
        ShellTestContext t(db());
        t.g.lev = QString::fromLatin1(level);
        reminders::runStartupReminders(t.ctx);
        EXPECT_TRUE(t.prompter.forms.isEmpty()) << level;
    }
}

// Employee-row kinds: only working employees of the organisation count; the lists of the
// fourteen checks open in their fixed order.
TEST_P(StartupReminders, ChecksRunInTheirOrderAndEmployeeDatesSkipFormerStaff)
{
    // One person feeds two checks: a contract ending in two days and a birthday tomorrow, thirty
    // years after the birth date.
    addEmployee(3, 13, QStringLiteral("1"), QStringLiteral("Григорьев"),
                {{QStringLiteral("sdtru"), today.addDays(2)}, {QStringLiteral("drosh"), today.addDays(1).addYears(-30)}});
    addEmployee(4, 14, QStringLiteral("1"), QStringLiteral("Дмитриев"),
                {{QStringLiteral("dprz"), today}, {QStringLiteral("duvol"), today.addYears(-1)}});
    addEmployee(5, 15, QStringLiteral("1"), QStringLiteral("Егоров"),
                {{QStringLiteral("dprz"), today}, {QStringLiteral("his"), true}});
    ASSERT_TRUE(data::insertRow(db(), def("sobit"),
                                {{QStringLiteral("nono"), 1}, {QStringLiteral("nn"), 13}, {QStringLiteral("nfil"), 1.0},
                                 {QStringLiteral("dat"), today}, {QStringLiteral("sobyt"), QStringLiteral("Юбилей отдела")}})
                    .ok());
    // Each check has its own number of days. Zero reaches no further than today, which is enough
    // for an event dated today, while the birthday needs at least 1 and the contract at least 2.
    setSwitch("opomed", "kl3", "za3", 0);
    setSwitch("nap", "kl", "kol", 3);
    setSwitch("nap", "kl4", "kol4", 7);
    setSwitch("nap", "kl5", "kol5", 7);

    ShellTestContext t(db());
    int birthdayRows = -1;
    // The events reminder names the event.
    std::vector<reminders::ReminderLine> events;
    // Callbacks are used up one per opened form, in the order they were registered: this one meets
    // the events list and the next the birthdays. The contract list opens with none left, so
    // events is not overwritten.
    t.prompter.onForm([&](QDialog& form) {
        if (auto* list = qobject_cast<reminders::ReminderList*>(&form))
            events = list->lines();
    });
    t.prompter.onForm([&](QDialog& form) {
        // Birthdays open in a form class of their own, so the rows are counted in its grid and not
        // through ReminderList.
        ASSERT_NE(qobject_cast<reminders::BirthdayList*>(&form), nullptr);
        birthdayRows = form.findChild<QTableView*>(QStringLiteral("grid"))->model()->rowCount();
    });
    reminders::runStartupReminders(t.ctx);
    // No passport list: the only due passports are of a dismissed employee and a snapshot.
    EXPECT_EQ(t.prompter.forms,
              QStringList({QStringLiteral("opsob"), QStringLiteral("dniron"), QStringLiteral("dognap")}));
    // Only Григорьев was given a birth date, so the count shows that employees without one are
    // left out.
    EXPECT_EQ(birthdayRows, 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].detail, QStringLiteral("Юбилей отдела"));
}

// A check whose table cannot be read says so once and the checks after it still run.
TEST_P(StartupReminders, AFailedCheckIsReportedAndTheNextRuns)
{
    setSwitch("opomed", "kl", "za", 10);
    // Gives a later check something to show. Its contract list can open only if the run carries on
    // past the failure.
    addEmployee(3, 13, QStringLiteral("1"), QStringLiteral("Жуков"), {{QStringLiteral("sdtru"), today}});
    setSwitch("nap", "kl4", "kol4", 7);
    {
        // The connection lives only inside this block, so it is released before the checks start.
        data::Connection c = db().connect();
        ASSERT_TRUE(data::exec(c, QStringLiteral("drop"), QStringLiteral("DROP TABLE \"medk\"")).ok());
    }
    ShellTestContext t(db());
    reminders::runStartupReminders(t.ctx);
    // One report naming the table, and no list for the failed check: an unreadable table must not
    // pass for an empty one.
    ASSERT_EQ(t.reported.size(), 1);
    EXPECT_TRUE(t.reported[0].contains(QStringLiteral("medk"))) << t.reported[0].toStdString();
    EXPECT_EQ(t.prompter.forms, QStringList{QStringLiteral("dognap")});
}

// On demand the list opens with the kind's days even while its start-up check is off, and
// leaves the working tables of the open forms alone.
TEST_P(StartupReminders, OnDemandListIgnoresTheSwitchAndTheOpenTables)
{
    addMedicalBook(1, 11, 1, today.addDays(3), false);
    // The days are still taken from the settings although the switch is off: the book is due in 3
    // days and 5 are allowed.
    ASSERT_TRUE(data::updateRow(db(), def("opomed"), {}, {{QStringLiteral("kl"), false}, {QStringLiteral("za"), 5}}).ok());
    ShellTestContext t(db());
    t.g.v1 = 1100;
    // Loads the employee table into the shared workspace, as an open form would have it. The list
    // needs the same table for names, so it could easily replace or close this one.
    ASSERT_TRUE(data::zapros(db(), t.ws, u"vade").ok());
    data::WorkTable* registerTable = t.ws.find(u"vade");
    size_t lines = 0;
    t.prompter.onForm([&](QDialog& form) { lines = qobject_cast<reminders::ReminderList*>(&form)->lines().size(); });
    reminders::showReminders(t.ctx, reminders::ReminderKind::MedicalBooks);
    EXPECT_EQ(t.prompter.forms, QStringList{QStringLiteral("mednapz")});
    EXPECT_EQ(lines, 1u);
    // Comparing the address and not the contents shows that the very same table object is still
    // there, so pointers held by an open form stay valid. The table of books must not remain in
    // the workspace either.
    EXPECT_EQ(t.ws.find(u"vade"), registerTable);
    EXPECT_FALSE(t.ws.isOpen(u"medk"));
}

// Every entry of the reminders menu, wired as the program wires it, opens the list of its
// own kind: the birthdays the month list, every other entry the list its caption names.
TEST_P(StartupReminders, EachEntryOfTheRemindersMenuOpensItsOwnList)
{
    // This test stores no due record and turns no check on, so an entry must open its list even
    // when there is nothing to show.
    ShellTestContext t(db());
    // The hooks are filled before menuPrograms takes the menu's programs from the same context.
    reminders::provideReminderPrograms(t.ctx.hooks);
    QMainWindow window;
    shell::installMenu(window, QStringLiteral("1"), 700, shell::menuPrograms(t.ctx));
    QMenu* menu = window.menuBar()->findChild<QMenu*>(QStringLiteral("reminders"));
    ASSERT_NE(menu, nullptr);
    QStringList opened;
    for (QAction* entry : menu->actions()) {
        if (entry->isSeparator())
            continue;
        // The count before the trigger tells a form opened by this entry from the ones recorded
        // earlier; an entry that opens nothing is listed with an empty name and fails the
        // comparison.
        const qsizetype modal = t.prompter.forms.size();
        entry->trigger();
        QString form = t.prompter.forms.size() > modal ? t.prompter.forms.back() : QString();
        // The month list of birthdays does not go through the prompter's forms, so it is looked
        // for among the visible top-level windows.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<reminders::BirthdayList*>(w) && w->isVisible())
                form = w->objectName();
        t.ctx.cleanUp();
        // Objects released with deleteLater are destroyed only when an event loop gets to them,
        // and none runs here. Forcing it keeps a window of this entry from being found again for
        // the next.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        opened << entry->text() + QStringLiteral(" → ") + form;
    }
    EXPECT_EQ(opened, QStringList({
                          QStringLiteral("Напоминания по дням рождения → dniro"),
                          QStringLiteral("Напоминания по медицинским книжкам → mednap"),
                          QStringLiteral("Напоминания по медицинским обследованиям → medobnap"),
                          QStringLiteral("Напоминания по аттестациям → attnap"),
                          QStringLiteral("Напоминания об инструктажах по ТБ → tbnap"),
                          QStringLiteral("Напоминания по отпускам → otnap"),
                          QStringLiteral("Напоминания по переподготовке → pernap"),
                          QStringLiteral("Напоминания по повышению квалификации → povnap"),
                          QStringLiteral("Напоминания по сроку регистрации → regnap"),
                          QStringLiteral("Напоминания по сроку разрешения на работу или патента → patnap"),
                          QStringLiteral("Напоминания по сроку действия водительского удостоверения → vodnap"),
                          QStringLiteral("Напоминания по сроку договора → dognap"),
                          QStringLiteral("Напоминания по сроку паспорта → pasnap"),
                          QStringLiteral("Напоминания по событиям → opsob"),
                      }));
}

// The start-up notice is switched off for good only when its box is ticked.
TEST_P(StartupReminders, NoticeIsSwitchedOffOnlyWhenAskedTo)
{
    // Reads the flag into a workspace of its own, straight from the database, so the checks see
    // what was saved and not what the context holds. True means that the notice is switched off.
    // It is a column of nast here, not the list form of the same name.
    auto pernap = [this] {
        data::Workspace check;
        EXPECT_TRUE(data::zapros(db(), check, u"nast").ok());
        check.table(u"nast").first();
        return check.table(u"nast").logical(u"pernap");
    };
    ShellTestContext t(db());
    // Accepting without touching the box must leave the flag as it was.
    t.prompter.onForm([](QDialog& notice) { notice.accept(); });
    reminders::showAnap(t.ctx);
    EXPECT_EQ(t.prompter.forms, QStringList{QStringLiteral("anap")});
    EXPECT_FALSE(pernap());

    t.prompter.onForm([](QDialog& notice) {
        // The box is found by its object name, so renaming it in the form breaks this lookup.
        notice.findChild<QCheckBox*>(QStringLiteral("neverAgain"))->setChecked(true);
        notice.accept();
    });
    reminders::showAnap(t.ctx);
    EXPECT_TRUE(pernap());
}

// Parameterised tests run only once their suite is instantiated, so this line is what makes the
// tests above run, once for each database.
SHTATORIA_ON_EACH_DATABASE(StartupReminders);

}  // namespace
