/*
 * Drives the connection form without a user and checks what it leaves behind. A test hands a
 * lambda to the scripted prompter, then calls runConnectionForm, during which the lambda receives
 * the open dialog, fills its controls by object name and presses a button. The lambda must
 * therefore be registered before the run, and it has to end by closing the dialog. Afterwards the
 * test compares the return value, the globals, the recorded messages and the settings file. The
 * fixture gives each test fresh folders, globals and prompter, so a "next start" is played by a
 * second Globals over the same folder. The last two tests talk to a real PostgreSQL server.
 */
#include "data/connection/connection.h"
#include "data/rows/statements.h"
#include "shell/connection_form.h"
#include "shell/globals.h"
#include "shell/password_seal.h"
#include "shell/settings_file.h"
#include "silent_server.h"
#include "test_databases.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <QTranslator>
#include <QLibraryInfo>
#include <QLocale>
#include <QCoreApplication>
#include <gtest/gtest.h>

using shell::SettingsValues;

namespace {

// The control must match both the object name and the type W; a combo box asked for as a QLineEdit
// counts as missing. The exception names the control, where a null pointer would crash at the
// first use.
template <class W>
W* child(QDialog& d, const char* name)
{
    W* w = d.findChild<W*>(QString::fromLatin1(name));
    if (!w)
        throw std::runtime_error(std::string("no control ") + name);
    return w;
}

// Replaces the whole text, so an empty string clears the box. setText works on a disabled box too.
void type(QDialog& d, const char* name, const QString& text) { child<QLineEdit>(d, name)->setText(text); }

// Matches the kind by its visible text, in full. An unknown text gives index -1, which leaves the
// box with no selection. Choose the kind before filling the rest, since a change of kind changes
// what other controls hold and whether they are enabled.
void choose(QDialog& d, const QString& kind)
{
    auto* combo = child<QComboBox>(d, "databaseKind");
    combo->setCurrentIndex(combo->findText(kind));
}

void setDriver(QDialog& d, const QString& driver) { child<QComboBox>(d, "odbcDriver")->setCurrentText(driver); }

// Goes through click() so that the form's handlers run as they do for a user. A click toggles,
// hence the look at the present state first: asking for "on" when the box is already on must not
// turn it off.
void tick(QDialog& d, const char* name, bool on)
{
    auto* box = child<QCheckBox>(d, name);
    if (box->isChecked() != on)
        box->click();
}

// The connected slots run before click() returns, so the next line of a script can already look at
// the result. On a disabled button click() does nothing.
void press(QDialog& d, const char* name) { child<QPushButton>(d, name)->click(); }

// A file that is missing or can't be opened reads as empty bytes, without an error of its own.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// GoogleTest builds a new object of this class for each test, so nothing typed, stored or recorded
// in one test reaches another.
class ConnectionForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here is fatal and GoogleTest then skips the test body, so no test
        // goes on with a folder that was not created.
        ASSERT_TRUE(home.isValid() && config.isValid());
        // The workstation key goes to a settings folder of the test's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
        // QSettings keeps a search path per format, so each of the two has to be redirected
        // separately.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
        // The form takes the folder of the settings file from here; the tests read and write that
        // file through home.path(), and the two must agree.
        g.progdir = home.path();
    }
    QString settingsPath() const { return shell::settingsFilePath(home.path()); }

    // Both folders are deleted with their contents when the fixture goes. Being declared first,
    // they outlive the globals and the prompter.
    QTemporaryDir home;
    QTemporaryDir config;
    shell::Globals g;
    // A registered script serves one form, so tests that open the form in a loop register it anew
    // each time. Messages add up in `shown` over all the runs of a test; failed checks are found
    // in `errors` as well.
    ui::ScriptedPrompter prompter;
};

TEST_F(ConnectionForm, ConfirmingAServerWritesTheFileAndSetsTheConnectionGlobals)
{
    // The semicolon and the closing brace have a meaning of their own in ODBC connection strings,
    // and the Cyrillic letters take more than one byte in UTF-8. The password must come through
    // both the globals and the file unchanged.
    const QString password = QStringLiteral("Пароль;1}");
    prompter.onForm([&](QDialog& d) {
        choose(d, QStringLiteral("Microsoft SQL Server"));
        setDriver(d, QStringLiteral("FreeTDS"));
        type(d, "namesql", QStringLiteral("HR-SRV\\SQLEXPRESS"));
        type(d, "logsql", QStringLiteral("kadry"));
        type(d, "passsql", password);
        type(d, "bazsql", QStringLiteral("кадры"));
        tick(d, "tkyes", false);
        tick(d, "filestream", true);
        tick(d, "neppi", true);
        press(d, "okButton");
    });
    QString kind;

    ASSERT_TRUE(shell::runConnectionForm(g, prompter, &kind));

    EXPECT_EQ(prompter.forms, QStringList{QStringLiteral("loginsql")});
    // The kind and the driver are joined by a colon: "mssql" and "FreeTDS" give "mssql:FreeTDS".
    EXPECT_EQ(kind, QStringLiteral("mssql:FreeTDS"));
    EXPECT_EQ(g.dazap, 1);
    EXPECT_EQ(g.namesql, QStringLiteral("HR-SRV\\SQLEXPRESS"));
    EXPECT_EQ(g.logsql, QStringLiteral("kadry"));
    EXPECT_EQ(g.passsql, password);
    EXPECT_EQ(g.bazsql, QStringLiteral("кадры"));
    // The computer is the part of the server name before the backslash: "HR-SRV\SQLEXPRESS" gives
    // "HR-SRV".
    EXPECT_EQ(g.kompsql, QStringLiteral("HR-SRV"));
    EXPECT_EQ(g.filestream, 1);
    EXPECT_EQ(g.tkyes, QStringLiteral("No"));
    EXPECT_TRUE(prompter.shown.isEmpty());

    // The next start connects with the same values, without the form.
    shell::Globals next;
    // Apart from the folder the second set of globals starts out blank, so what it holds below
    // came from the file. The password can be read back because workstationKey() gives the same
    // key as when the form stored it.
    next.progdir = home.path();
    const auto stored = shell::readStartUpSettings(next, prompter, shell::workstationKey());
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->databaseKind, kind);
    EXPECT_EQ(next.dazap, 1);
    EXPECT_EQ(next.passsql, password);
    EXPECT_EQ(next.kompsql, QStringLiteral("HR-SRV"));
    EXPECT_FALSE(fileBytes(settingsPath()).contains(password.toUtf8()));
}

TEST_F(ConnectionForm, TheEmbeddedDatabaseKeepsNoServerValues)
{
    prompter.onForm([&](QDialog& d) {
        choose(d, QStringLiteral("PostgreSQL"));
        type(d, "namesql", QStringLiteral("db.local"));
        type(d, "passsql", QStringLiteral("typed-before-the-change"));
        // The server values are typed before this change on purpose of order: the form has to drop
        // them on confirming, though their boxes were filled.
        choose(d, QStringLiteral("Встроенная база данных (SQLite)"));
        EXPECT_FALSE(child<QLineEdit>(d, "passsql")->isEnabled());
        // An emptied database box is confirmed with the default file name, "shtatoria.db", as the
        // check on g.bazsql shows.
        type(d, "bazsql", QString());
        tick(d, "neppi", false);
        press(d, "okButton");
    });
    QString kind;

    ASSERT_TRUE(shell::runConnectionForm(g, prompter, &kind));

    EXPECT_EQ(kind, QStringLiteral("sqlite"));
    EXPECT_EQ(g.dazap, 1);
    EXPECT_EQ(g.bazsql, QStringLiteral("shtatoria.db"));
    EXPECT_TRUE(g.namesql.isEmpty());
    EXPECT_TRUE(g.passsql.isEmpty());
    const auto stored = shell::readSettingsFile(home.path(), shell::workstationKey());
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->password.isEmpty());
    EXPECT_FALSE(stored->neppi()) << "the next start asks again";
}

// Moving from the embedded database to a server: the database box drops the SQLite file
// for the server's database name (and gets the file back with SQLite), and «Доверенное
// подключение» is offered only to SQL Server, whose drivers read it.
TEST_F(ConnectionForm, TheDatabaseBoxAndTheTrustedConnectionFollowTheKind)
{
    // The steps form one chain, each starting from the state the last one left, so their order
    // matters. The form remembers a file name and a server database name apart: "kadry", typed at
    // the second step, stays for SQL Server, gives way to "shtatoria.db" under SQLite and returns
    // with PostgreSQL at the end.
    prompter.onForm([&](QDialog& d) {
        auto* database = child<QLineEdit>(d, "bazsql");
        auto* trusted = child<QCheckBox>(d, "tkyes");
        const struct {
            const char* kind;
            const char* database;  // the box as the kind comes up
            const char* typed;     // then typed into it, unless null
            bool trustedShown;
        } steps[] = {{"Встроенная база данных (SQLite)", "shtatoria.db", nullptr, false},
                     {"PostgreSQL", "", "kadry", false},
                     {"Microsoft SQL Server", "kadry", nullptr, true},
                     {"Встроенная база данных (SQLite)", "shtatoria.db", nullptr, false},
                     {"PostgreSQL", "kadry", nullptr, false}};
        for (const auto& step : steps) {
            SCOPED_TRACE(step.kind);
            choose(d, QString::fromUtf8(step.kind));
            EXPECT_EQ(database->text().toStdString(), step.database);
            // isVisibleTo asks whether the box would show if the dialog did, so the answer doesn't
            // depend on the dialog being on the screen.
            EXPECT_EQ(trusted->isVisibleTo(&d), step.trustedShown);
            if (step.typed)
                type(d, "bazsql", QString::fromUtf8(step.typed));
        }
        type(d, "namesql", QStringLiteral("pg.local"));
        press(d, "okButton");
    });
    shell::SettingsValues initial = shell::embeddedDefaults();
    // writeSettingsFile returns the text of the error, and an empty string means success.
    ASSERT_EQ(shell::writeSettingsFile(home.path(), initial, shell::workstationKey()), QString());

    ASSERT_TRUE(shell::runConnectionForm(g, prompter));
    EXPECT_EQ(g.bazsql, QStringLiteral("kadry"));
    EXPECT_EQ(g.namesql, QStringLiteral("pg.local"));
}

TEST_F(ConnectionForm, CancelLeavesTheGlobalsAndTheFileAsTheyWere)
{
    SettingsValues v = shell::embeddedDefaults();
    v.noPrompt = QStringLiteral(".F.");
    ASSERT_EQ(shell::writeSettingsFile(home.path(), v, shell::workstationKey()), QString());
    // Taken after the file is written and before the form opens, so any rewriting that changes a
    // byte shows up at the end.
    const QByteArray before = fileBytes(settingsPath());
    prompter.onForm([&](QDialog& d) {
        choose(d, QStringLiteral("Microsoft SQL Server"));
        type(d, "namesql", QStringLiteral("other"));
        press(d, "cancelButton");
    });

    EXPECT_FALSE(shell::runConnectionForm(g, prompter));
    // The script was used up by the first run. This form gets no answer at all, which has to count
    // as a cancel.
    EXPECT_FALSE(shell::runConnectionForm(g, prompter)) << "closed without an answer";

    EXPECT_EQ(g.dazap, 0);
    EXPECT_TRUE(g.namesql.isEmpty());
    EXPECT_EQ(fileBytes(settingsPath()), before);
}

TEST_F(ConnectionForm, ShowsTheStoredValuesWithThePasswordMasked)
{
    SettingsValues v;
    v.server = QStringLiteral("pg.local,5433");
    v.login = QStringLiteral("hr");
    v.password = QStringLiteral("s3cret");
    v.database = QStringLiteral("kadry");
    v.noPrompt = QStringLiteral(".F.");
    v.fileStorage = QStringLiteral("1");
    // Split at the colon for display: "pgsql" selects PostgreSQL in the kind box, and "PostgreSQL
    // ANSI" goes to the driver box.
    v.databaseKind = QStringLiteral("pgsql:PostgreSQL ANSI");
    v.trusted = QStringLiteral("No");
    ASSERT_EQ(shell::writeSettingsFile(home.path(), v, shell::workstationKey()), QString());
    prompter.onForm([&](QDialog& d) {
        EXPECT_EQ(child<QComboBox>(d, "databaseKind")->currentText(), QStringLiteral("PostgreSQL"));
        EXPECT_EQ(child<QComboBox>(d, "odbcDriver")->currentText(), QStringLiteral("PostgreSQL ANSI"));
        EXPECT_EQ(child<QLineEdit>(d, "namesql")->text(), v.server);
        EXPECT_EQ(child<QLineEdit>(d, "logsql")->text(), v.login);
        EXPECT_EQ(child<QLineEdit>(d, "bazsql")->text(), v.database);
        EXPECT_EQ(child<QLineEdit>(d, "passsql")->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(child<QCheckBox>(d, "tkyes")->isChecked());
        EXPECT_TRUE(child<QCheckBox>(d, "filestream")->isChecked());
        EXPECT_FALSE(child<QCheckBox>(d, "neppi")->isChecked());
        press(d, "okButton");
    });

    ASSERT_TRUE(shell::runConnectionForm(g, prompter));
    EXPECT_EQ(g.passsql, v.password) << "confirmed unchanged, the stored password stays";
}

TEST_F(ConnectionForm, AServerWithoutItsNameIsNotConfirmed)
{
    prompter.onForm([&](QDialog& d) {
        choose(d, QStringLiteral("Microsoft SQL Server"));
        // A name made of spaces counts as no name.
        type(d, "namesql", QStringLiteral("   "));
        press(d, "okButton");
        // The refused OK leaves the dialog open, so the script still has to close it with Cancel.
        EXPECT_TRUE(d.isVisible());
        press(d, "cancelButton");
    });

    EXPECT_FALSE(shell::runConnectionForm(g, prompter));
    EXPECT_EQ(prompter.shown, QStringList{QStringLiteral("Укажите сервер базы данных")});
    EXPECT_EQ(g.dazap, 0);
    EXPECT_FALSE(QFile::exists(settingsPath()));
}

TEST_F(ConnectionForm, CheckingReachesTheEmbeddedDatabaseAndWritesNothing)
{
    prompter.onForm([&](QDialog& d) {
        choose(d, QStringLiteral("Встроенная база данных (SQLite)"));
        type(d, "bazsql", QStringLiteral("check.db"));
        press(d, "checkButton");
        EXPECT_TRUE(d.isVisible());
        press(d, "cancelButton");
    });

    EXPECT_FALSE(shell::runConnectionForm(g, prompter));
    EXPECT_EQ(prompter.shown, QStringList{QStringLiteral("Соединение установлено")});
    EXPECT_FALSE(QFile::exists(settingsPath()));
    EXPECT_EQ(g.dazap, 0);
}

TEST_F(ConnectionForm, AFailedCheckGivesTheDriversReasonWithoutThePassword)
{
    const QString password = QStringLiteral("Тайна-42");
    prompter.onForm([&](QDialog& d) {
        choose(d, QStringLiteral("Microsoft SQL Server"));
        // The check fails for want of the driver, so the test needs no SQL Server to be running.
        setDriver(d, QStringLiteral("No Such Driver 99"));
        type(d, "namesql", QStringLiteral("127.0.0.1"));
        type(d, "logsql", QStringLiteral("sa"));
        type(d, "passsql", password);
        press(d, "checkButton");
        press(d, "cancelButton");
    });

    EXPECT_FALSE(shell::runConnectionForm(g, prompter));
    // Fatal, because front() below needs a list that is not empty.
    ASSERT_EQ(prompter.errors.size(), 1);
    EXPECT_TRUE(prompter.errors.front().startsWith(QStringLiteral("Соединение не установлено.")));
    // A longer message than the fixed sentence means that a reason follows it.
    EXPECT_GT(prompter.errors.front().size(), QStringLiteral("Соединение не установлено.").size()) << "the reason";
    EXPECT_FALSE(prompter.errors.front().contains(password));
}

TEST_F(ConnectionForm, CheckingAPostgresServerTellsARightPasswordFromAWrongOne)
{
    const auto server = testing_support::postgresServer();
    // Must stand before the first use of `server->`, as the optional is empty when there is no
    // server.
    SHTATORIA_REQUIRE_TOOL(server.has_value(), testing_support::kPostgresServer);
    const QString wrong = server->password + QStringLiteral("-wrong");
    for (const QString& password : {server->password, wrong}) {
        prompter.onForm([&](QDialog& d) {
            choose(d, QStringLiteral("PostgreSQL"));
            setDriver(d, server->odbcDriver);
            type(d, "namesql", server->server);
            type(d, "logsql", server->login);
            type(d, "passsql", password);
            type(d, "bazsql", server->database);
            tick(d, "tkyes", false);
            press(d, "checkButton");
            press(d, "cancelButton");
        });
        EXPECT_FALSE(shell::runConnectionForm(g, prompter));
    }

    // Both runs record into the same prompter: entry 0 belongs to the right password, entry 1 to
    // the wrong one.
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown.at(0), QStringLiteral("Соединение установлено"));
    EXPECT_TRUE(prompter.shown.at(1).startsWith(QStringLiteral("Соединение не установлено.")));
    EXPECT_FALSE(prompter.shown.at(1).contains(wrong));
}

// The server's refusal of the login and of a database it does not hold are told in Russian
// first, with the server's own words after.
// The causes a check of a PostgreSQL server meets, with Qt's Russian translation installed
// as main installs it: the Russian sentence first, then «Ответ сервера:» with the server's
// (or the driver's) own words. A database whose encoding is not UTF8 is refused in plain
// words, though it connects.
TEST_F(ConnectionForm, CheckingAPostgresServerTellsEachCauseInRussianFirst)
{
    const auto server = testing_support::postgresServer();
    SHTATORIA_REQUIRE_TOOL(server.has_value(), testing_support::kPostgresServer);
    QTranslator qtRussian;
    ASSERT_TRUE(qtRussian.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&qtRussian);

    // The process id keeps test runs that share a server apart; process 4711 would use
    // "h49_win1251_4711". Ids come round again, hence the DROP before the CREATE.
    const QString otherEncoding = QStringLiteral("h49_win1251_") + QString::number(QCoreApplication::applicationPid());
    {
        data::Database admin(*server);
        data::Connection c = admin.connect();
        ASSERT_TRUE(c.isOpen()) << c.error().toStdString();
        (void)data::exec(c, QStringLiteral("test"), QStringLiteral("DROP DATABASE IF EXISTS \"%1\"").arg(otherEncoding));
        // PostgreSQL accepts an encoding other than the template's only with template0, and the
        // locale "C" goes with any encoding.
        const data::Status made = data::exec(
            c, QStringLiteral("test"),
            QStringLiteral("CREATE DATABASE \"%1\" ENCODING 'WIN1251' LC_COLLATE 'C' LC_CTYPE 'C' TEMPLATE template0")
                .arg(otherEncoding));
        ASSERT_TRUE(made.ok()) << made.message().toStdString();
    }
    // A port nothing listens on: the server is down; one that takes the connection and never
    // answers, told within the connect bound.
    const QString host = server->server.section(u',', 0, 0);
    // The server value is "host,port", so "pg.local,5433" becomes "pg.local,1".
    const QString closedPort = host + QStringLiteral(",1");
    const testing_support::SilentServer silent;
    ASSERT_TRUE(silent.listening());
    // Bounds the wait for the silent server, and has to stay well under the 8 seconds allowed for
    // each case below.
    g.serverWaits.connectSeconds = 2;
    struct Case {
        QString server;
        QString password;
        QString database;
        QString sentence;
        const char* serverWords;  // nullptr: no server's words follow
    };
    // Each case spoils one thing and keeps the rest valid, so the sentence can be put down to that
    // cause. The closed port and the silent server share a Russian sentence and differ in the
    // words after it: "Connection refused" against "timeout expired". The ".invalid" ending is
    // reserved and doesn't resolve.
    const Case cases[] = {
        {server->server, server->password + QStringLiteral("-wrong"), server->database,
         QStringLiteral("Сервер не принял имя пользователя или пароль: проверьте их."), "password authentication failed"},
        {server->server, server->password, QStringLiteral("no_such_database_h43"),
         QStringLiteral("Указанной базы данных нет на сервере: проверьте её имя в параметрах подключения."),
         "does not exist"},
        {closedPort, server->password, server->database,
         QStringLiteral("Сервер базы данных не отвечает: проверьте его имя и порт в параметрах подключения и то, что он "
                        "запущен. Ничего не сохранено; повторите действие, когда сервер ответит."),
         "Connection refused"},
        {silent.server(), server->password, server->database,
         QStringLiteral("Сервер базы данных не отвечает: проверьте его имя и порт в параметрах подключения и то, что он "
                        "запущен. Ничего не сохранено; повторите действие, когда сервер ответит."),
         "timeout expired"},
        {QStringLiteral("no-such-host.invalid"), server->password, server->database,
         QStringLiteral("Имя сервера базы данных не найдено в сети: проверьте его в параметрах подключения."),
         "could not translate host name"},
        {server->server, server->password, otherEncoding,
         QStringLiteral("База данных «%1» на сервере хранит тексты в кодировке WIN1251, а программа работает только "
                        "с базами в кодировке UTF8")
             .arg(otherEncoding),
         nullptr},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the count of one below speaks of this run alone.
        prompter.errors.clear();
        prompter.onForm([&](QDialog& d) {
            choose(d, QStringLiteral("PostgreSQL"));
            setDriver(d, server->odbcDriver);
            type(d, "namesql", c.server);
            type(d, "logsql", server->login);
            type(d, "passsql", c.password);
            type(d, "bazsql", c.database);
            tick(d, "tkyes", false);
            press(d, "checkButton");
            press(d, "cancelButton");
        });
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(shell::runConnectionForm(g, prompter));
        EXPECT_LT(clock.elapsed(), 8000) << c.sentence.toStdString();
        ASSERT_EQ(prompter.errors.size(), 1) << c.sentence.toStdString();
        const QString told = prompter.errors.front();
        EXPECT_TRUE(told.startsWith(QStringLiteral("Соединение не установлено.\n") + c.sentence)) << told.toStdString();
        if (c.serverWords) {
            EXPECT_TRUE(told.startsWith(QStringLiteral("Соединение не установлено.\n") + c.sentence
                                        + QStringLiteral("\nОтвет сервера: ")))
                << told.toStdString();
            // A search within the text, as the driver may put words of its own around the
            // server's.
            EXPECT_TRUE(told.contains(QString::fromLatin1(c.serverWords))) << told.toStdString();
        } else {
            // This is the encoding case, where the connection itself succeeds; the refusal must
            // not carry the success message too.
            EXPECT_FALSE(told.contains(QStringLiteral("Соединение установлено")));
        }
        EXPECT_FALSE(told.contains(QStringLiteral("-wrong"))) << "the password is not shown";
    }
    // An installed translator serves the whole process, so it is taken out before other tests run.
    QCoreApplication::removeTranslator(&qtRussian);
    // The database is dropped after the last check, since PostgreSQL refuses to drop one that
    // still has sessions. The connection goes to the server's usual database, as a session can't
    // drop its own.
    data::Database admin(*server);
    data::Connection c = admin.connect();
    (void)data::exec(c, QStringLiteral("test"), QStringLiteral("DROP DATABASE IF EXISTS \"%1\"").arg(otherEncoding));
}

}  // namespace
