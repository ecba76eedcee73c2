/*
 * Checks whom a login accepts, which organisation that user starts in and what is left behind
 * afterwards. One plain test feeds small in-memory tables to shell::startOrganisation; the rest
 * run shell::runLogin on the database of the LoginForm fixture. These tests add users and access
 * rows first, then give the scripted prompter a callback that fills in the form and presses its
 * buttons by object name. What follows is read from the shared globals g, from the prompter's
 * record of messages and from fresh reads of the database tables.
 */
#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/login_check.h"
#include "shell/login_form.h"
#include "shell/password_hash.h"
#include "ui/prompter.h"

#include "test_databases.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using testing_support::OnEachDatabase;

// The name has to be one the schema knows, because the pointer findTable returns is dereferenced
// as it comes.
const data::TableDef& table(const char* name) { return *data::findTable(QString::fromLatin1(name)); }

// ---------------------------------------------------------------------------------------
// The organisation a user starts in

std::unique_ptr<data::WorkTable> organisations(std::initializer_list<qint64> numbers)
{
    // Rows keep the order of the list, and organisation 2 is named "org 2". The numbers given here
    // are the organisations that exist for the test.
    auto chbas = data::makeWorkTable(table("chbas"));
    for (const qint64 nn : numbers)
        chbas->append({{QStringLiteral("nn"), nn}, {QStringLiteral("nam"), QStringLiteral("org %1").arg(nn)}});
    return chbas;
}

// One access row: n0 is matched with the user's number, nn names the organisation, and vib says
// whether the user may work there.
struct Access {
    qint64 n0;
    qint64 nn;
    bool vib;
};

std::unique_ptr<data::WorkTable> accessRows(std::initializer_list<Access> rows)
{
    // The order of the list is kept on purpose, since the expected result can depend on which
    // allowed row comes later.
    auto achba = data::makeWorkTable(table("achba"));
    for (const Access& a : rows)
        achba->append({{QStringLiteral("n0"), a.n0}, {QStringLiteral("nn"), a.nn}, {QStringLiteral("vib"), a.vib}});
    return achba;
}

TEST(StartOrganisation, OnlyAnOrganisationTheAccessRowsAllow)
{
    // Organisation 5 is left out, so that a case can hold an access row whose organisation does
    // not exist.
    const auto chbas = organisations({1, 2, 3});
    struct Case {
        const char* what;
        std::initializer_list<Access> rows;
        qint64 lastpodr;
        qint64 expectedNn;  // 0: no organisation
    };
    // The rule under test: lastpodr wins if the user has an allowing row for it, otherwise the
    // last allowing row of an existing organisation decides. Third case: lastpodr 1 has vib false,
    // the allowing rows that remain are 3 and then 2, so 2 is expected. Sixth case: the later row
    // names 5, which does not exist, so the result goes back to 2.
    const Case cases[] = {
        {"lastpodr allowed: it wins over later rows", {{7, 2, true}, {7, 3, true}}, 2, 2},
        {"lastpodr missing: the later of two allowed rows", {{7, 2, true}, {7, 3, true}}, 9, 3},
        {"lastpodr exists but its row forbids it", {{7, 1, false}, {7, 3, true}, {7, 2, true}}, 1, 2},
        {"lastpodr exists but has no access row", {{7, 3, true}}, 1, 3},
        {"rows of other users do not count", {{8, 1, true}, {8, 2, true}, {7, 3, true}}, 1, 3},
        {"an allowed row of a vanished organisation is passed over", {{7, 2, true}, {7, 5, true}}, 9, 2},
        {"nothing allowed: no organisation", {{7, 1, false}, {8, 2, true}}, 1, 0},
        {"no access rows at all: no organisation", {}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto achba = accessRows(c.rows);
        // The user is number 7 throughout; rows with n0 8 belong to somebody else. The result is a
        // record number in chbas and not an organisation number, with 0 for none, so nn is read
        // only for a nonzero record.
        const int recno = shell::startOrganisation(*chbas, *achba, 7, c.lastpodr);
        EXPECT_EQ(recno == 0 ? 0 : chbas->valueAt(recno, u"nn").toLongLong(), c.expectedNn);
    }
}

// ---------------------------------------------------------------------------------------
// The login form on the server

class LoginForm : public OnEachDatabase {
protected:
    void SetUp() override
    {
        OnEachDatabase::SetUp();
        // A fatal failure or a skip in the base SetUp ends only that function, so it has to be
        // asked for here before db() is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The last user of the workstation goes into a settings file of this test alone.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        // Qt applies a new path only to QSettings objects created later, so this has to run before
        // the login makes its own.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        // Whatever the error handler reports to the user lands in notified, where a test can check
        // that nothing was reported.
        errors = std::make_unique<data::ErrorHandler>(QDir(settingsDir.path()).filePath(QStringLiteral("err.log")),
                                                      [this](const QString& m) { notified << m; });
        // The context works on the fixture's own g, so a test may change g after SetUp and read
        // the outcome there once runLogin returns.
        ctx = std::make_unique<shell::Context>(shell::Context{g, db(), ws, prompter, *errors, nullptr, {}});
        // The default organisation of start-up: the login replaces its group only.
        g.basaooo = 1;
        g.upravl = QStringLiteral("1");
        g.basaooo1 = QStringLiteral("Организация");
        // This value serves as a marker: none of the organisations added below sets it, so a test
        // can see that the login left it alone.
        g.pfrnum = QStringLiteral("087-123");
        // The blanks around the name and the inn are deliberate: the accepted login is expected to
        // put both into g without them.
        addOrganisation(2, QStringLiteral("  ООО \"Береза\"  "), QStringLiteral(" 7701234567 "));
        addOrganisation(3, QStringLiteral("АО \"Клен\""), QStringLiteral("7709876543"));
    }

    // The default format holds for the whole process, so it is set back for tests that run later.
    void TearDown() override { QSettings::setDefaultFormat(QSettings::NativeFormat); }

    void addOrganisation(qint64 nn, const QString& name, const QString& inn)
    {
        // nono is kept apart from nn, for example 102 for organisation 2, so that mixing up the
        // two keys would show. The three ruk fields are the parts that the login joins with blanks
        // into g.gpfam.
        ASSERT_TRUE(data::insertRow(db(), table("chbas"),
                                    {{QStringLiteral("nono"), 100 + nn}, {QStringLiteral("nn"), nn},
                                     {QStringLiteral("nam"), name}, {QStringLiteral("inn"), inn},
                                     {QStringLiteral("ruk"), QStringLiteral("Сидоров")},
                                     {QStringLiteral("ruk1"), QStringLiteral("Петр")},
                                     {QStringLiteral("ruk2"), QStringLiteral("Ильич")}})
                        .ok());
    }

    // The defaults let a test give just number, name and password when level, organisation and
    // msopen do not matter to it.
    struct User {
        qint64 n0;
        QString userid;
        QString password;
        QString level = QStringLiteral("1");
        qint64 lastpodr = 1;
        bool msopen = false;
    };

    void addUser(const User& u)
    {
        // The table holds a hash, so the tests keep the plain password only for typing it into the
        // form. An assertion that fails here leaves addUser but not the calling test.
        const auto hash = shell::hashPassword(u.password);
        ASSERT_TRUE(hash);
        // podp is stored with blanks around it to show that they are cut off, and lastpodr1 gets a
        // value that can be recognised later in g.lpp2.
        ASSERT_TRUE(data::insertRow(db(), table("login"),
                                    {{QStringLiteral("n0"), u.n0}, {QStringLiteral("userid"), u.userid},
                                     {QStringLiteral("password"), *hash}, {QStringLiteral("level"), u.level},
                                     {QStringLiteral("lastpodr"), u.lastpodr}, {QStringLiteral("msopen"), u.msopen},
                                     {QStringLiteral("podp"), QStringLiteral(" Инспектор ОК ")},
                                     {QStringLiteral("lastpodr1"), QStringLiteral("x")}})
                        .ok());
    }

    void allow(qint64 nono, qint64 n0, qint64 nn, bool vib)
    {
        // nono numbers the access row itself, so a test that adds several rows passes a different
        // one each time.
        ASSERT_TRUE(data::insertRow(db(), table("achba"),
                                    {{QStringLiteral("nono"), nono}, {QStringLiteral("n0"), n0},
                                     {QStringLiteral("nn"), nn}, {QStringLiteral("vib"), vib}})
                        .ok());
    }

    // Runs the login form; `fill` fills it in and presses its buttons.
    int login(const std::function<void(QDialog&)>& fill)
    {
        // The callback has to be in place before runLogin, because the form opens and ends inside
        // that call. The result is 1 for an accepted user and 0 when the form was left without
        // one.
        prompter.onForm(fill);
        return shell::runLogin(*ctx);
    }

    static std::function<void(QDialog&)> typing(const QString& name, const QString& password)
    {
        // Name and password are captured by value, since the returned function runs after typing()
        // has ended and its arguments may be gone.
        return [name, password](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(name);
            d.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(password);
            // click() runs the connected slots before it returns, so a caller can check the
            // outcome of the attempt on the very next line, while the dialog still exists.
            d.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        };
    }

    QStringList journal()
    {
        // A workspace of its own gives a fresh read of syslog and leaves the tables in the
        // context's ws as they are. Each entry comes back as user and direction, such as
        // "ПЕТРОВА|вход".
        data::Workspace own;
        EXPECT_TRUE(data::zapros(db(), own, u"syslog").ok());
        QStringList out;
        const data::WorkTable& log = own.table(u"syslog");
        for (const int recno : log.view())
            out << log.valueAt(recno, u"usr").toString() + QLatin1Char('|') + log.valueAt(recno, u"inout").toString();
        return out;
    }

    bool serverVima()
    {
        // Reading the row anew shows what has really been saved, not what the form or the
        // context's workspace holds at the moment.
        data::Workspace own;
        EXPECT_TRUE(data::zapros(db(), own, u"nast").ok());
        return own.table(u"nast").logical(u"vima");
    }

    // Members are destroyed in reverse order, and this order relies on it: ctx goes before the
    // objects it was built from, errors goes before the list its callback writes to, and the
    // folder goes last.
    QTemporaryDir settingsDir;
    shell::Globals g;
    data::Workspace ws;
    ui::ScriptedPrompter prompter;
    QStringList notified;
    std::unique_ptr<data::ErrorHandler> errors;
    std::unique_ptr<shell::Context> ctx;
};

const QString kUnknown = QStringLiteral("пользователь не найден.");
// The letter p in both words is the Latin one. The text is compared exactly, so retyping it with
// Cyrillic letters would make the tests fail.
const QString kWrong = QString::fromUtf16(u"паpоль не веpен.");

TEST_P(LoginForm, NamesAndPasswordsAreMatchedAsUsersTypeThem)
{
    addUser({5, QStringLiteral("Петрова"), QStringLiteral("Весна2024")});
    struct Case {
        const char* name;
        const char* password;
        QString message;  // empty: accepted
    };
    // Names are compared without regard to case or outer blanks, but as a whole: neither the
    // beginning "Петр" nor the longer "Петрова Анна" finds the user. Passwords lose their outer
    // blanks too, yet their case counts, so "весна2024" is refused.
    const Case cases[] = {
        {"Петрова", "Весна2024", {}},
        {"  пЕТРОВА ", "Весна2024", {}},
        {"Петрова", "  Весна2024 ", {}},
        {"Петрова", "весна2024", kWrong},
        {"Петрова", "Весна", kWrong},
        {"Петрова", "", kWrong},
        {"Петр", "Весна2024", kUnknown},
        {"Петрова Анна", "Весна2024", kUnknown},
        {"", "Весна2024", kUnknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.password);
        // All cases run in one fixture, so the user and the recorded messages of the previous case
        // are cleared. The journal cannot be emptied this way, and its size is therefore noted
        // before the attempt.
        g.usid.clear();
        prompter.shown.clear();
        prompter.messageSeconds.clear();
        const qsizetype before = journal().size();
        // The question marks prove that the callback ran: had the form not opened, they would
        // still be there and the refused cases would fail.
        QString nameLeft = QStringLiteral("?"), passwordLeft = QStringLiteral("?");
        const int nal = login([&](QDialog& d) {
            typing(QString::fromUtf8(c.name), QString::fromUtf8(c.password))(d);
            // The boxes are read inside the callback, after the click has been handled and before
            // the dialog is gone.
            nameLeft = d.findChild<QLineEdit*>(QStringLiteral("Text1"))->text();
            passwordLeft = d.findChild<QLineEdit*>(QStringLiteral("Text2"))->text();
        });
        if (c.message.isEmpty()) {
            EXPECT_EQ(nal, 1);
            EXPECT_EQ(g.usid, QStringLiteral("ПЕТРОВА"));
            EXPECT_TRUE(prompter.shown.isEmpty()) << prompter.shown.join(u'\n').toStdString();
            EXPECT_EQ(journal().size(), before + 1);
        } else {
            EXPECT_EQ(nal, 0) << "the form stays open until the user leaves it";
            EXPECT_EQ(prompter.shown, QStringList{c.message});
            // Exactly one message is expected for a refused attempt, shown for one and a half
            // seconds.
            EXPECT_EQ(prompter.messageSeconds, std::vector<double>{1.5});
            EXPECT_EQ(nameLeft, QString()) << "both boxes are emptied";
            EXPECT_EQ(passwordLeft, QString());
            EXPECT_EQ(g.usid, QString());
            EXPECT_EQ(journal().size(), before) << "no journal entry for a refused attempt";
        }
    }
}

TEST_P(LoginForm, AcceptedUserBecomesCurrentInAnAllowedOrganisation)
{
    // lastpodr 3 exists but the user may not work there: the allowed organisation 2 stands.
    addUser({5, QStringLiteral(" Петрова "), QStringLiteral("пароль"), QStringLiteral("3"), 3, true});
    // With these rows lastpodr 3 is turned down because of its false vib, which leaves
    // organisation 2 as the last allowed one.
    allow(1, 5, 2, true);
    allow(2, 5, 3, false);
    g.oof = 0;  // the settings row's choice, which the user's own replaces
    g.podrosos = 0;

    ASSERT_EQ(login(typing(QStringLiteral("петрова"), QStringLiteral("пароль"))), 1);
    EXPECT_EQ(g.nal, 1);
    // The stored name " Петрова " reaches g in two forms: usid and ussver hold it trimmed and in
    // capitals, ispp7 trimmed with its case kept.
    EXPECT_EQ(g.usid, QStringLiteral("ПЕТРОВА"));
    EXPECT_EQ(g.ussver, QStringLiteral("ПЕТРОВА"));
    EXPECT_EQ(g.ispp7, QStringLiteral("Петрова"));
    EXPECT_EQ(g.lev, QStringLiteral("3"));
    EXPECT_EQ(g.cuser, QStringLiteral("3"));
    EXPECT_EQ(g.noum, 5);
    EXPECT_EQ(g.popkorn, 5);
    // lpp1 repeats the stored lastpodr, 3, even though the user starts in organisation 2.
    EXPECT_EQ(g.lpp1, 3);
    EXPECT_EQ(g.lpp2, QStringLiteral("x"));
    EXPECT_EQ(g.podpispolz, QStringLiteral("Инспектор ОК"));
    // The user was added with msopen true, and that turns the 0 set above into 1.
    EXPECT_EQ(g.oof, 1);
    EXPECT_EQ(g.svrsv, 0);
    EXPECT_EQ(g.pid, QString());

    // From here on the organisation's group is checked; each value comes from the row that
    // addOrganisation wrote for number 2.
    EXPECT_EQ(g.basaooo, 2);
    EXPECT_EQ(g.upravl, QStringLiteral("2"));
    EXPECT_EQ(g.basaooo1, QStringLiteral("ООО \"Береза\""));
    EXPECT_EQ(g.gpinnorg, QStringLiteral("7701234567"));
    EXPECT_EQ(g.gpfam, QStringLiteral("Сидоров Петр Ильич"));
    EXPECT_EQ(g.pfrnum, QStringLiteral("087-123")) << "the default organisation's own fields stay";

    EXPECT_EQ(journal(), QStringList{QStringLiteral("ПЕТРОВА|вход")}) << "written with the detailed journal off";
}

TEST_P(LoginForm, UserWithoutAnyAllowedOrganisationStartsInNone)
{
    addUser({5, QStringLiteral("Петрова"), QStringLiteral("пароль"), QStringLiteral("1"), 1, false});
    // The single access row forbids its organisation, so the search ends with none. The login
    // itself still succeeds.
    allow(1, 5, 1, false);
    g.oof = 1;
    ASSERT_EQ(login(typing(QStringLiteral("Петрова"), QStringLiteral("пароль"))), 1);
    EXPECT_EQ(g.oof, 0) << "the user's choice replaces the settings row's";
    EXPECT_EQ(g.basaooo, 0);
    // Having no organisation is written as one blank in upravl, while the name fields are empty
    // strings and the number is 0.
    EXPECT_EQ(g.upravl, QStringLiteral(" "));
    EXPECT_EQ(g.basaooo1, QString());
    EXPECT_EQ(g.gpfam, QString());
    EXPECT_EQ(g.pfrnum, QStringLiteral("087-123"));
}

TEST_P(LoginForm, ExitLeavesWithoutUserOrJournal)
{
    addUser({5, QStringLiteral("Петрова"), QStringLiteral("пароль")});
    bool closed = false;
    const int nal = login([&](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("Петрова"));
        d.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        // Asked inside the callback, this shows that the button itself closed the dialog and not
        // the end of the script.
        closed = !d.isVisible();
    });
    EXPECT_EQ(nal, 0);
    EXPECT_TRUE(closed);
    EXPECT_EQ(g.usid, QString());
    EXPECT_TRUE(journal().isEmpty());
    EXPECT_EQ(prompter.forms, QStringList{QStringLiteral("login")});
}

TEST_P(LoginForm, RemembersTheLastUserOfTheWorkstation)
{
    addUser({5, QStringLiteral("Петрова"), QStringLiteral("пароль")});
    // With two users in the table, the right name cannot turn up merely because it is the only one
    // or the first.
    addUser({6, QStringLiteral("Сиваков"), QStringLiteral("другой")});
    // The name is typed in small letters with blanks around it, so that the checks below can tell
    // the stored spelling from the typed one.
    ASSERT_EQ(login(typing(QStringLiteral(" сиваков "), QStringLiteral("другой"))), 1);

    for (const bool fromList : {false, true}) {
        SCOPED_TRACE(fromList ? "name list" : "name box");
        // vima decides whether the form shows the list or the box. Both widgets carry the
        // remembered name in either mode, and only their visibility differs.
        ASSERT_TRUE(data::updateRow(db(), table("nast"), {}, {{QStringLiteral("vima"), fromList}}).ok());
        QString box, list, focused;
        // It starts as the opposite of what is expected, so a form that never opens cannot pass
        // the check.
        bool listShown = !fromList;
        login([&](QDialog& d) {
            box = d.findChild<QLineEdit*>(QStringLiteral("Text1"))->text();
            list = d.findChild<QComboBox*>(QStringLiteral("Combo1"))->currentText();
            listShown = d.findChild<QComboBox*>(QStringLiteral("Combo1"))->isVisible();
            focused = d.focusWidget() ? d.focusWidget()->objectName() : QString();
        });
        EXPECT_EQ(box, QStringLiteral("Сиваков")) << "the name as stored";
        EXPECT_EQ(list, QStringLiteral("Сиваков"));
        EXPECT_EQ(listShown, fromList);
        EXPECT_EQ(focused, QStringLiteral("Text2")) << "only the password is left to type";
    }
}

// Another database at the same workstation (another program folder with its own embedded
// database, another server database) has users of its own: it offers nobody, and its
// own last user does not replace this database's.
TEST_P(LoginForm, TheLastUserBelongsToTheDatabaseItWasUsedOn)
{
    addUser({6, QStringLiteral("Сиваков"), QStringLiteral("другой")});
    ASSERT_EQ(login(typing(QStringLiteral("Сиваков"), QStringLiteral("другой"))), 1);

    // This second database is SQLite whichever database the test itself runs on. It shares the
    // settings folder with the first, since the path set in SetUp holds for the whole process.
    testing_support::ScratchDatabase other(testing_support::ScratchDatabase::Kind::Sqlite,
                                           testing_support::ScratchDatabase::Contents::Schema);
    ASSERT_TRUE(other.error().isEmpty()) << other.error().toStdString();
    shell::Globals otherGlobals;
    data::Workspace otherTables;
    ui::ScriptedPrompter otherPrompter;
    // Globals, tables and prompter are separate, so the only ways left for one login to affect the
    // other are the error handler and the workstation's settings.
    shell::Context otherCtx{otherGlobals, other.db(), otherTables, otherPrompter, *errors, nullptr, {}};
    const auto hash = shell::hashPassword(QStringLiteral("третий"));
    ASSERT_TRUE(hash);
    ASSERT_TRUE(data::insertRow(other.db(), table("login"),
                                {{QStringLiteral("n0"), 1}, {QStringLiteral("userid"), QStringLiteral("Орлова")},
                                 {QStringLiteral("password"), *hash}, {QStringLiteral("level"), QStringLiteral("1")}})
                    .ok());
    // The returned callback writes through a reference, so the variable passed in must live until
    // the form has run.
    const auto offered = [](QString& name) {
        return [&name](QDialog& d) { name = d.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(); };
    };
    // First the other database must offer nobody although Сиваков is already remembered. Then
    // Орлова logs in there, and after that each database has to offer its own name. The question
    // mark shows that the first form really opened.
    QString there = QStringLiteral("?");
    otherPrompter.onForm(offered(there));
    shell::runLogin(otherCtx);
    EXPECT_EQ(there, QString());
    otherPrompter.onForm(typing(QStringLiteral("Орлова"), QStringLiteral("третий")));
    ASSERT_EQ(shell::runLogin(otherCtx), 1);

    QString here;
    login(offered(here));
    EXPECT_EQ(here, QStringLiteral("Сиваков"));
    otherPrompter.onForm(offered(there));
    shell::runLogin(otherCtx);
    EXPECT_EQ(there, QStringLiteral("Орлова"));
}

TEST_P(LoginForm, NameListChoiceIsSavedWhenTheBoxIsLeft)
{
    addUser({5, QStringLiteral("Петрова"), QStringLiteral("пароль")});
    addUser({6, QStringLiteral("Сиваков"), QStringLiteral("другой")});
    // The choice has to start switched off, otherwise the later check for true would prove
    // nothing.
    ASSERT_FALSE(serverVima());
    const int nal = login([&](QDialog& d) {
        auto* check = d.findChild<QCheckBox*>(QStringLiteral("Check1"));
        auto* list = d.findChild<QComboBox*>(QStringLiteral("Combo1"));
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(list->currentIndex(), -1) << "nobody remembered: the list starts empty";
        check->setChecked(true);
        EXPECT_TRUE(list->isVisible());
        EXPECT_FALSE(d.findChild<QLineEdit*>(QStringLiteral("Text1"))->isVisible());
        EXPECT_FALSE(serverVima()) << "saved only when the focus leaves the box";
        // The event is sent by hand and handled before sendEvent returns, so the save can be
        // checked at once, whichever widget really holds the focus.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(check, &leave);
        EXPECT_TRUE(serverVima());

        // Only the list gets a name here and Text1 is not filled in, so the accepted user shows
        // that the choice in the list counts.
        list->setCurrentIndex(list->findText(QStringLiteral("Сиваков")));
        d.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("другой"));
        d.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    EXPECT_EQ(nal, 1);
    EXPECT_EQ(g.usid, QStringLiteral("СИВАКОВ"));
    EXPECT_TRUE(notified.isEmpty()) << notified.join(u'\n').toStdString();
}

TEST_P(LoginForm, FailedAttemptClearsTheOrganisationUntilTheNextSuccess)
{
    addUser({5, QStringLiteral("Петрова"), QStringLiteral("пароль"), QStringLiteral("1"), 3});
    allow(1, 5, 3, true);
    const int nal = login([&](QDialog& d) {
        // Both attempts happen in one run of the form. The first has a wrong password and must
        // clear the organisation set in SetUp, and the second must set organisation 3 from the
        // access row.
        typing(QStringLiteral("Петрова"), QStringLiteral("нет"))(d);
        EXPECT_EQ(g.upravl, QStringLiteral(" "));
        EXPECT_EQ(g.basaooo, 0);
        typing(QStringLiteral("Петрова"), QStringLiteral("пароль"))(d);
    });
    EXPECT_EQ(nal, 1);
    EXPECT_EQ(g.basaooo, 3);
    EXPECT_EQ(g.basaooo1, QStringLiteral("АО \"Клен\""));
    // One message in the record means that the second attempt was accepted without a word.
    EXPECT_EQ(prompter.shown, QStringList{kWrong});
}

SHTATORIA_ON_EACH_DATABASE(LoginForm);

}  // namespace
