#include "shell/startup.h"

#include "data/connection/connection.h"
#include "data/connection/odbc_part_connections.h"
#include "data/rows/odbc_rows.h"
#include "data/rows/row_writer.h"
#include "data/tables/schema.h"
#include "data/update/schema_update.h"
#include "data/rows/statements.h"
#include "shell/exit_program.h"
#include "shell/first_start.h"
#include "shell/organisation_choice_form.h"
#include "shell/organisations_form.h"
#include "shell/password_seal.h"
#include "shell/settings_file.h"
#include "shell/main_window.h"
#include "ui/prompter.h"

#include "form_driving.h"
#include "silent_server.h"
#include "test_databases.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QSysInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "damaged_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

namespace {

using testing_support::child;
using testing_support::typeAndLeave;

struct StartupRun {
    QTemporaryDir home;
    ui::ScriptedPrompter prompter;
    shell::Application app{prompter};

    // Starts on the program folder `folder`, by default a new one of its own.
    shell::StartupOutcome start(int screenHeight, const QString& folder = QString())
    {
        return shell::startUp(app,
                              {QStringLiteral("shtatoria"), QStringLiteral("--home"),
                               folder.isEmpty() ? home.path() : folder},
                              QSize(1280, screenHeight));
    }

    std::vector<QString> journal()
    {
        data::Connection c = app.db->connect();
        auto rows = data::select(c, QStringLiteral("journal"), QStringLiteral("SELECT \"inout\", \"usr\" FROM \"syslog\""));
        EXPECT_TRUE(rows.ok()) << rows.status.message().toStdString();
        std::vector<QString> out;
        for (int r : rows.value->view())
            out.push_back(rows.value->valueAt(r, 0).toString() + QLatin1Char('|') + rows.value->valueAt(r, 1).toString());
        return out;
    }
};

// A first start on a new machine: no settings file, no database.
TEST(Startup, FirstStartOpensTheEmbeddedDatabaseWithLoginOffAndExitWritesOnlyTheLogin)
{
    StartupRun run;
    ASSERT_EQ(run.start(700), shell::StartupOutcome::Running);
    EXPECT_TRUE(QFile::exists(QDir(run.home.path()).filePath(QStringLiteral("dervo.dbc"))));
    EXPECT_TRUE(QFile::exists(QDir(run.home.path()).filePath(QStringLiteral("shtatoria.db"))));
    EXPECT_EQ(run.app.g.lev, QStringLiteral("1"));
    EXPECT_EQ(run.app.g.usid, QString());
    EXPECT_EQ(run.app.g.upravl, QStringLiteral("1"));
    EXPECT_FALSE(run.prompter.forms.contains(QStringLiteral("login"))) << "password login is off";
    EXPECT_FALSE(run.prompter.forms.contains(QStringLiteral("loginsql"))) << "a new folder connects without asking";
    ASSERT_NE(run.app.window->menuBar(), nullptr);
    EXPECT_EQ(run.app.window->menuBar()->objectName(), QStringLiteral("menu1"));

    run.prompter.answer(true);
    shell::exitProgram(*run.app.ctx);
    EXPECT_EQ(run.journal(), std::vector<QString>{QStringLiteral("вход|")});
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A start of `folder` whose connection form, when it opens, is answered by `answer`; the
// form's appearance is noted in `formOpened`.
shell::StartupOutcome startWithForm(const QString& folder, std::function<void(QDialog&)> answer, bool* formOpened)
{
    StartupRun run;
    // The first form of a start is the connection form when it opens, else the splash.
    run.prompter.onForm([answer = std::move(answer)](QDialog& d) {
        if (d.objectName() == QStringLiteral("loginsql"))
            answer(d);
    });
    const shell::StartupOutcome outcome = run.start(700, folder);
    *formOpened = run.prompter.forms.contains(QStringLiteral("loginsql"));
    EXPECT_TRUE(run.prompter.errors.isEmpty()) << run.prompter.errors.join(u'\n').toStdString();
    return outcome;
}

// The start paths of a workstation: a new folder opens the embedded database at once, and
// from then on the connection form opens whenever no settings say to connect without
// asking — dervo.dbc removed (even beside a README.txt an older build wrote, which carried
// the embedded database's settings), or written by the form with «Подключаться без
// запроса» off — so a workstation can be moved to a server.
TEST(Startup, TheConnectionFormOpensWhereNoSettingsSayToConnectWithoutAsking)
{
    QTemporaryDir folder;
    const QString settings = QDir(folder.path()).filePath(QStringLiteral("dervo.dbc"));
    const QString readme = QDir(folder.path()).filePath(QStringLiteral("README.txt"));
    const auto cancel = [](QDialog& d) { child<QPushButton>(d, "cancelButton")->click(); };
    const auto connectEmbedded = [](bool noPrompt) {
        return [noPrompt](QDialog& d) {
            EXPECT_EQ(child<QComboBox>(d, "databaseKind")->currentText(), QStringLiteral("Встроенная база данных (SQLite)"));
            child<QCheckBox>(d, "neppi")->setChecked(noPrompt);
            child<QPushButton>(d, "okButton")->click();
        };
    };
    bool formOpened = false;

    ASSERT_EQ(startWithForm(folder.path(), cancel, &formOpened), shell::StartupOutcome::Running);
    EXPECT_FALSE(formOpened) << "a new folder opens the embedded database";
    EXPECT_EQ(fileBytes(readme), shell::shippedReadme());
    EXPECT_NE(fileBytes(settings), fileBytes(readme));

    ASSERT_TRUE(QFile::remove(settings));
    EXPECT_EQ(startWithForm(folder.path(), cancel, &formOpened), shell::StartupOutcome::Ended);
    EXPECT_TRUE(formOpened) << "dervo.dbc removed";
    EXPECT_EQ(fileBytes(settings), fileBytes(readme));
    EXPECT_EQ(startWithForm(folder.path(), cancel, &formOpened), shell::StartupOutcome::Ended);
    EXPECT_TRUE(formOpened) << "the copy of README.txt left by the form closed";

    // What README.txt held before this build: the embedded database, connected to without asking.
    {
        QFile older(readme);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("/LCAYEdzF+X72u+Kfl49S+TeoZVnXSMZ7oCpjn1PLQyziJHKdUclBEqw+/KNf108QabDsZd2BiMe4sS4jnxMLAO+/KGQXw==\n");
    }
    ASSERT_TRUE(QFile::remove(settings));
    EXPECT_EQ(startWithForm(folder.path(), cancel, &formOpened), shell::StartupOutcome::Ended);
    EXPECT_TRUE(formOpened) << "an older README.txt brings no embedded database back";
    EXPECT_EQ(fileBytes(readme), shell::shippedReadme());

    EXPECT_EQ(startWithForm(folder.path(), connectEmbedded(false), &formOpened), shell::StartupOutcome::Running);
    EXPECT_TRUE(formOpened);
    EXPECT_EQ(startWithForm(folder.path(), connectEmbedded(true), &formOpened), shell::StartupOutcome::Running);
    EXPECT_TRUE(formOpened) << "«Подключаться без запроса» was off";
    EXPECT_EQ(startWithForm(folder.path(), cancel, &formOpened), shell::StartupOutcome::Running);
    EXPECT_FALSE(formOpened) << "«Подключаться без запроса» is on";
}

// A dervo.dbc that is a link to an administrator's file elsewhere is read through (told as
// damaged when it is no settings file) but never written through: «Подключиться» is refused
// with the reason, and the file the link names stays as it was.
TEST(Startup, ASettingsFileThatIsALinkIsNotWrittenThrough)
{
    QTemporaryDir outside;
    const QString adminFile = QDir(outside.path()).filePath(QStringLiteral("kadry.conf"));
    const QByteArray adminText = "server=kadry-srv\n";
    {
        QFile f(adminFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(adminText);
    }
    StartupRun run;
    const QString settings = QDir(run.home.path()).filePath(QStringLiteral("dervo.dbc"));
    ASSERT_TRUE(QFile::link(adminFile, settings));
    QStringList toldInTheForm;
    run.prompter.onForm([&](QDialog& d) {
        if (d.objectName() != QStringLiteral("loginsql"))
            return;
        child<QPushButton>(d, "okButton")->click();
        toldInTheForm = run.prompter.errors;
        EXPECT_TRUE(d.isVisible()) << "the form stays open";
        child<QPushButton>(d, "cancelButton")->click();
    });
    EXPECT_EQ(run.start(700), shell::StartupOutcome::Ended);
    ASSERT_EQ(toldInTheForm.size(), 2) << toldInTheForm.join(u'|').toStdString();
    EXPECT_TRUE(toldInTheForm.at(0).startsWith(QStringLiteral("Файл настроек dervo.dbc повреждён")));
    EXPECT_TRUE(toldInTheForm.at(1).startsWith(QStringLiteral("Не удалось записать файл настроек dervo.dbc: ")));
    EXPECT_TRUE(toldInTheForm.at(1).contains(QStringLiteral("символическая ссылка; запись через неё отклонена")))
        << toldInTheForm.at(1).toStdString();
    EXPECT_EQ(fileBytes(adminFile), adminText);
    EXPECT_TRUE(QFileInfo(settings).isSymLink());
}

// The start-up shows the reminders notice while it is not switched off, then runs the
// reminder checks of the level '1' user, each through its hook.
TEST(Startup, TheRemindersNoticeAndChecksRunThroughTheirHooks)
{
    StartupRun run;
    QStringList ran;
    run.app.hooks.remindersNotice = [&](shell::Context&) { ran << QStringLiteral("notice"); };
    run.app.hooks.startupReminders = [&](shell::Context& c) { ran << QStringLiteral("checks ") + c.g.lev; };
    ASSERT_EQ(run.start(700), shell::StartupOutcome::Running);
    EXPECT_EQ(ran, QStringList({QStringLiteral("notice"), QStringLiteral("checks 1")}));
}

// With password login off, every start takes the organisation the last one left: the
// details entered in «Настройка организации» and the organisation chosen in «Выбор
// организации», on the same database.
TEST(Startup, TheOrganisationEditedAndChosenIsCurrentAtTheNextStart)
{
    QTemporaryDir folder;
    {
        StartupRun first;
        ASSERT_EQ(first.start(700, folder.path()), shell::StartupOutcome::Running);
        EXPECT_EQ(first.app.g.basaooo1, QStringLiteral("Организация"));
        first.prompter.onForm([](QDialog& d) {
            typeAndLeave(child<QLineEdit>(d, "nam"), QStringLiteral("ООО «Ромашка»"));
            typeAndLeave(child<QLineEdit>(d, "fulnam"), QStringLiteral("Общество с ограниченной ответственностью «Ромашка»"));
            typeAndLeave(child<QLineEdit>(d, "inn"), QStringLiteral("7701234567"));
            d.reject();
        });
        shell::openOrganisationsForm(*first.app.ctx);
        EXPECT_EQ(first.app.g.basaooo1, QStringLiteral("ООО «Ромашка»"));
    }
    {
        StartupRun second;
        ASSERT_EQ(second.start(700, folder.path()), shell::StartupOutcome::Running);
        EXPECT_EQ(second.app.g.basaooo, 1);
        EXPECT_EQ(second.app.g.basaooo1, QStringLiteral("ООО «Ромашка»"));
        EXPECT_EQ(second.app.g.gpfulorg, QStringLiteral("Общество с ограниченной ответственностью «Ромашка»"));
        EXPECT_EQ(second.app.g.gpinnorg, QStringLiteral("7701234567"));

        // A second organisation, then chosen as the one to work in.
        second.prompter.answerText(QStringLiteral("Филиал"));
        second.prompter.onForm([](QDialog& d) {
            child<QPushButton>(d, "add")->click();
            typeAndLeave(child<QLineEdit>(d, "inn"), QStringLiteral("7709999999"));
            d.reject();
        });
        shell::openOrganisationsForm(*second.app.ctx);
        second.prompter.onForm([](QDialog& d) {
            child<QListWidget>(d, "list")->setCurrentRow(1);
            child<QPushButton>(d, "choose")->click();
        });
        shell::chooseOrganisation(*second.app.ctx);
        EXPECT_EQ(second.app.g.basaooo, 2);
        EXPECT_TRUE(second.prompter.errors.isEmpty()) << second.prompter.errors.join(u'\n').toStdString();
    }
    StartupRun third;
    ASSERT_EQ(third.start(700, folder.path()), shell::StartupOutcome::Running);
    EXPECT_EQ(third.app.g.basaooo, 2);
    EXPECT_EQ(third.app.g.upravl, QStringLiteral("2"));
    EXPECT_EQ(third.app.g.basaooo1, QStringLiteral("Филиал"));
    EXPECT_EQ(third.app.g.gpinnorg, QStringLiteral("7709999999"));
}

TEST(Startup, LargeScreenGetsTheLargeMenu)
{
    StartupRun run;
    ASSERT_EQ(run.start(1024), shell::StartupOutcome::Running);
    EXPECT_EQ(run.app.window->menuBar()->objectName(), QStringLiteral("menuq"));
    EXPECT_EQ(run.app.window->size(), QSize(1210, 950));
}

TEST(Startup, UnreachableDatabaseEndsTheProgramWithTheMessage)
{
    StartupRun run;
    // A folder where the database file should be: SQLite cannot open it.
    QDir(run.home.path()).mkpath(QStringLiteral("shtatoria.db"));
    EXPECT_EQ(run.start(700), shell::StartupOutcome::Ended);
    EXPECT_TRUE(run.prompter.shown.contains(QStringLiteral("Не удалось соединиться с базой данных!")));
    EXPECT_EQ(run.prompter.messageSeconds.back(), 4);
}

// A server that does not answer is told by its cause in Russian after the message, the
// server's own words kept for the error log: one that refuses the connection at once, and one
// that takes it and never says a word, within the connect bound.
TEST(Startup, AServerThatDoesNotAnswerIsToldByItsCause)
{
    const testing_support::SilentServer silent;
    ASSERT_TRUE(silent.listening());
    const struct {
        const char* name;
        QString server;
    } cases[] = {
        {"a port nothing listens on", QStringLiteral("127.0.0.1,1")},
        {"a listener that never answers", silent.server()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartupRun run;
        run.app.g.serverWaits.connectSeconds = 2;
        shell::SettingsValues v = shell::embeddedDefaults();
        v.server = c.server;
        v.login = QStringLiteral("hr");
        v.password = QStringLiteral("secret");
        v.database = QStringLiteral("kadry");
        v.databaseKind = QStringLiteral("pgsql:PostgreSQL Unicode");
        ASSERT_EQ(shell::writeSettingsFile(run.home.path(), v, shell::workstationKey()), QString());
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(run.start(700), shell::StartupOutcome::Ended);
        EXPECT_LT(clock.elapsed(), 8000);
        ASSERT_FALSE(run.prompter.shown.isEmpty());
        EXPECT_TRUE(run.prompter.shown.contains(
            QStringLiteral("Не удалось соединиться с базой данных!\nСервер базы данных не отвечает: проверьте его имя и "
                           "порт в параметрах подключения и то, что он запущен. Ничего не сохранено; повторите действие, "
                           "когда сервер ответит.")))
            << run.prompter.shown.join(u'|').toStdString();
    }
}

// A start on a new PostgreSQL database learns from the catalogue which tables are there: no
// statement of its sessions fails, so the server's log holds no error of theirs.
TEST(Startup, AStartOnANewPostgresDatabaseLeavesNoErrorInTheServersLog)
{
    const QString logFile = qEnvironmentVariable("SHTATORIA_PG_LOG");
    SHTATORIA_REQUIRE_TOOL(!logFile.isEmpty(), "The test server's log (SHTATORIA_PG_LOG)");
    testing_support::ScratchDatabase scratch(testing_support::ScratchDatabase::Kind::Postgres);
    SHTATORIA_REQUIRE_DATABASE(scratch);
    const data::ConnectionSettings& s = scratch.settings();
    {
        // Each session of the new database names its process in the log with its statements.
        data::Database admin(s);
        data::Connection c = admin.connect();
        ASSERT_TRUE(data::exec(c, QStringLiteral("test"),
                               QStringLiteral("ALTER DATABASE \"%1\" SET log_statement = 'all'").arg(s.database), {},
                               data::ZeroRows::Allowed)
                        .ok());
    }
    QFile log(logFile);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << logFile.toStdString();
    log.seek(log.size());
    {
        StartupRun run;
        shell::SettingsValues v = shell::embeddedDefaults();
        v.server = s.server;
        v.login = s.login;
        v.password = s.password;
        v.database = s.database;
        v.databaseKind = QStringLiteral("pgsql:") + s.odbcDriver;
        ASSERT_EQ(shell::writeSettingsFile(run.home.path(), v, shell::workstationKey()), QString());
        // As the program wires it: the register's reading connections made during the start.
        run.app.hooks.prepareRegister = [](data::Connection& c) {
            data::prepareReadingConnections(c, {QStringLiteral("vade"), QStringLiteral("ldds"), QStringLiteral("chbas"),
                                                QStringLiteral("prikj")});
        };
        ASSERT_EQ(run.start(700), shell::StartupOutcome::Running) << run.prompter.shown.join(u'|').toStdString();
        data::waitForPreparedPartConnections();
    }
    data::closeKeptPartConnections();
    // The log's lines are "time [process] LEVEL:  text".
    static const QRegularExpression line(QStringLiteral(R"(\[(\d+)\]\s+(\w+):\s+(.*))"));
    QSet<QString> ours;
    QStringList errors;
    for (const QString& text : QString::fromUtf8(log.readAll()).split(u'\n')) {
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch())
            continue;
        if (m.captured(2) == QLatin1String("LOG")
            && (m.captured(3).startsWith(QLatin1String("statement:")) || m.captured(3).startsWith(QLatin1String("execute"))))
            ours << m.captured(1);
        else if (m.captured(2) == QLatin1String("ERROR") && ours.contains(m.captured(1)))
            errors << m.captured(3);
    }
    EXPECT_FALSE(ours.isEmpty()) << "the sessions of the start are in the log";
    EXPECT_EQ(errors.join(u'\n').toStdString(), "");
}

// What an interrupted first start leaves: a database with its tables but no organisation
// and no users, password login on. The next start opens it as a new one and says so.
TEST(Startup, DatabaseLeftWithoutOrganisationAndUsersOpensAsANewOneWithTheNotice)
{
    StartupRun run;
    {
        data::ConnectionSettings s;
        s.kind = data::ServerKind::Embedded;
        s.embeddedFile = QDir(run.home.path()).filePath(QStringLiteral("shtatoria.db"));
        data::Database db(s);
        ASSERT_TRUE(data::obnovlenie(db).ok());
        data::Connection c = db.connect();
        for (const char* sql : {"DELETE FROM \"chbas\"", "DELETE FROM \"chtek\"", "UPDATE \"nast\" SET \"kl1\" = 0"})
            ASSERT_TRUE(data::exec(c, QStringLiteral("cut short"), QString::fromLatin1(sql), {}, data::ZeroRows::Allowed).ok());
    }
    ASSERT_EQ(run.start(700), shell::StartupOutcome::Running);
    EXPECT_FALSE(run.prompter.forms.contains(QStringLiteral("login"))) << "password login is off";
    EXPECT_EQ(run.app.g.lev, QStringLiteral("1"));
    ASSERT_FALSE(run.prompter.shown.isEmpty());
    EXPECT_TRUE(run.prompter.shown.front().contains(QStringLiteral("вход по паролю отключён")))
        << run.prompter.shown.front().toStdString();
    data::Connection c = run.app.db->connect();
    auto rows = data::select(c, QStringLiteral("test"), QStringLiteral("SELECT \"nam\" FROM \"chbas\""));
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(rows.value->viewCount(), 1);
}

TEST(Startup, DamagedDatabaseFileIsReportedAsThat)
{
    StartupRun run;
    QFile damaged(QDir(run.home.path()).filePath(QStringLiteral("shtatoria.db")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(8192, '\x5a'));
    damaged.close();
    EXPECT_EQ(run.start(700), shell::StartupOutcome::Ended);
    ASSERT_EQ(run.prompter.errors.size(), 1);
    EXPECT_TRUE(run.prompter.errors.front().contains(QStringLiteral("файл базы данных повреждён"), Qt::CaseInsensitive))
        << run.prompter.errors.front().toStdString();
    EXPECT_FALSE(run.prompter.errors.front().contains(QStringLiteral("vade")));
}

// A settings file naming an embedded database that is not there (moved, a shared folder not
// mounted) makes no new empty database unasked: the user is told it was not found and the
// connection form opens; a new database is made only when the user says so.
TEST(Startup, AnEmbeddedDatabaseMissingWhereTheSettingsNameItIsToldAndMadeOnlyWhenAskedFor)
{
    QTemporaryDir folder;
    const QString database = QDir(folder.path()).filePath(QStringLiteral("shtatoria.db"));
    {
        StartupRun first;
        ASSERT_EQ(first.start(700, folder.path()), shell::StartupOutcome::Running);
    }
    ASSERT_TRUE(QFile::remove(database));

    const auto confirm = [](QDialog& d) { child<QPushButton>(d, "okButton")->click(); };
    const auto cancel = [](QDialog& d) { child<QPushButton>(d, "cancelButton")->click(); };
    const struct {
        const char* name;
        std::vector<std::function<void(QDialog&)>> forms;  // the connection forms as they open
        std::vector<bool> answers;                          // to «create a new database?»
        shell::StartupOutcome outcome;
        bool made;
    } cases[] = {
        {"the form closed", {cancel}, {}, shell::StartupOutcome::Ended, false},
        {"the same file confirmed, no new database wanted", {confirm, cancel}, {false}, shell::StartupOutcome::Ended, false},
        {"a new database asked for", {confirm}, {true}, shell::StartupOutcome::Running, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartupRun run;
        size_t opened = 0;
        for (const auto& answer : c.forms)
            run.prompter.onForm([&opened, &answer](QDialog& d) {
                ASSERT_EQ(d.objectName(), QStringLiteral("loginsql"));
                ++opened;
                answer(d);
            });
        for (const bool yes : c.answers)
            run.prompter.answer(yes);
        EXPECT_EQ(run.start(700, folder.path()), c.outcome);
        EXPECT_EQ(opened, c.forms.size());
        ASSERT_FALSE(run.prompter.errors.isEmpty());
        EXPECT_TRUE(run.prompter.errors.front().startsWith(
            QStringLiteral("База данных не найдена там, где её указывают настройки подключения: файла ")
            + QDir::toNativeSeparators(database) + QStringLiteral(" нет.")))
            << run.prompter.errors.front().toStdString();
        EXPECT_EQ(run.prompter.yesNoDefaults, std::vector<bool>(c.answers.size(), false)) << "«Нет» is preselected";
        EXPECT_EQ(QFileInfo::exists(database), c.made);
    }
}

// A damaged page in a readable database: the start does not wait for the check (the
// windows come first and nothing is told yet when the start returns); the check, on its own
// connection, then tells the user and writes the error log, while the program runs on.
TEST(Startup, TheDatabaseCheckRunsAfterTheStartAndTellsTheDamageItFinds)
{
    StartupRun run;
    const QString file = QDir(run.home.path()).filePath(QStringLiteral("shtatoria.db"));
    {
        data::ConnectionSettings s;
        s.kind = data::ServerKind::Embedded;
        s.embeddedFile = file;
        data::Database db(s);
        ASSERT_TRUE(data::obnovlenie(db).ok());
        data::Connection c = db.connect();
        ASSERT_TRUE(c.sql().transaction());
        data::RowWriter rows(c, *data::findTable(u"vade"),
                             {QStringLiteral("nono"), QStringLiteral("nfam"), QStringLiteral("nfil"),
                              QStringLiteral("family"), QStringLiteral("objaz")});
        for (int n = 2; n <= 2000; ++n)
            ASSERT_TRUE(rows.add({n, n, QStringLiteral("1"), QStringLiteral("Сотрудник%1").arg(n), QString(1000, u'я')}).ok());
        ASSERT_TRUE(rows.flush().ok());
        ASSERT_TRUE(c.sql().commit());
    }
    ASSERT_TRUE(testing_support::zeroThePageHolding(file, QStringLiteral("Сотрудник1500").toUtf8()));

    ASSERT_EQ(run.start(700), shell::StartupOutcome::Running);
    EXPECT_TRUE(run.prompter.errors.isEmpty()) << "the start did not wait for the check";
    QElapsedTimer waited;
    waited.start();
    while (run.prompter.errors.isEmpty() && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(run.prompter.errors.size(), 1);
    EXPECT_TRUE(run.prompter.errors.front().startsWith(QStringLiteral("Файл базы данных повреждён:")))
        << run.prompter.errors.front().toStdString();
    EXPECT_TRUE(run.prompter.errors.front().contains(QStringLiteral("Загрузка из архива"))) << "what the officer can do";
    QFile log(QDir(run.home.path()).filePath(QStringLiteral("err.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("\tпроверка целостности базы данных\t")));
}

// The automatic history clearing of the settings runs at the start, once the register is
// shown: the snapshots older than the days kept go (every organisation's), with the
// journal entry a clearing writes; current rows and vacancies stay. Switched off, it
// deletes nothing.
TEST(Startup, TheAutomaticHistoryClearingDeletesTheSnapshotsOlderThanTheDaysKept)
{
    const QDate today = QDate::currentDate();
    const QDate oldest = today.addDays(-400);
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        QTemporaryDir folder;
        {
            StartupRun first;
            ASSERT_EQ(first.start(700, folder.path()), shell::StartupOutcome::Running);
            data::Database& db = *first.app.db;
            // nono: kind, organisation, moment
            const struct {
                qint64 nono;
                bool his;
                qint64 nfam;
                const char* nfil;
                QDateTime datizm;
            } rows[] = {
                {101, false, 1, "1", QDateTime(oldest, QTime(9, 0))},                  // the employee's own row
                {102, true, 0, "1", QDateTime(oldest, QTime(9, 0))},                   // a vacancy
                {103, true, 1, "1", QDateTime(oldest, QTime(10, 0))},                  // the oldest snapshot
                {104, true, 1, "1", QDateTime(today.addDays(-31), QTime(23, 59, 59))}, // 31 days old
                {105, true, 1, "1", QDateTime(today.addDays(-30), QTime(0, 0))},       // 30 days old: kept
                {106, true, 1, "1", QDateTime(today, QTime(8, 0))},
                {107, true, 2, "12", QDateTime(today.addDays(-90), QTime(12, 0))},     // another organisation
            };
            for (const auto& r : rows)
                ASSERT_TRUE(data::insertRow(db, *data::findTable(u"vade"),
                                            {{QStringLiteral("nono"), r.nono}, {QStringLiteral("nfam"), r.nfam},
                                             {QStringLiteral("his"), r.his}, {QStringLiteral("nfil"), QString::fromLatin1(r.nfil)},
                                             {QStringLiteral("family"), QStringLiteral("Иванов")},
                                             {QStringLiteral("datizm"), r.datizm}})
                                .ok());
            data::Connection c = db.connect();
            ASSERT_TRUE(data::exec(c, QStringLiteral("test"),
                                   QStringLiteral("UPDATE \"nast\" SET \"ochs\" = ?, \"ochs1\" = 30, \"podrosys\" = 1"),
                                   {on ? 1 : 0}, data::ZeroRows::Allowed)
                            .ok());
        }
        StartupRun next;
        ASSERT_EQ(next.start(700, folder.path()), shell::StartupOutcome::Running);
        EXPECT_TRUE(next.prompter.errors.isEmpty()) << next.prompter.errors.join(u'\n').toStdString();
        data::Connection c = next.app.db->connect();
        auto left = data::select(c, QStringLiteral("test"),
                                 QStringLiteral("SELECT \"nono\" FROM \"vade\" WHERE \"nono\" > 100 ORDER BY \"nono\""));
        ASSERT_TRUE(left.ok());
        std::vector<qint64> keys;
        for (int r : left.value->view())
            keys.push_back(left.value->valueAt(r, 0).toLongLong());
        const std::vector<qint64> expected = on ? std::vector<qint64>{101, 102, 105, 106}
                                                : std::vector<qint64>{101, 102, 103, 104, 105, 106, 107};
        EXPECT_EQ(keys, expected);
        const QString entry = QStringLiteral("очистка стории сотрудников за период с ") + oldest.toString(u"dd.MM.yyyy")
                              + QStringLiteral(" по ") + today.addDays(-31).toString(u"dd.MM.yyyy") + QLatin1Char('|');
        const std::vector<QString> journal = next.journal();
        EXPECT_EQ(std::count(journal.begin(), journal.end(), entry), on ? 1 : 0) << entry.toStdString();
    }
}

// A start that fails says in the error log in which of its steps it ended, not only that
// it was the start.
TEST(Startup, AFailedStartNamesInTheLogTheStepItEndedIn)
{
    struct Case {
        const char* name;
        std::function<void(const QString& file)> spoil;
        const char* step;
    };
    const Case cases[] = {
        {"garbage for a database file",
         [](const QString& file) {
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(8192, '\x5a'));
         },
         "\tзапуск программы: обновление структуры базы: чтение списка таблиц: открытие базы данных\t"},
        {"a folder where the file should be", [](const QString& file) { QDir().mkpath(file); },
         "\tзапуск программы: соединение с базой данных\t"},
        {"a view where a declared table should be",
         [](const QString& file) {
             const QString name = QStringLiteral("spoil");
             {
                 QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                 db.setDatabaseName(file);
                 ASSERT_TRUE(db.open());
                 ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("CREATE VIEW \"vade\" AS SELECT 1 AS \"x\"")));
             }
             QSqlDatabase::removeDatabase(name);
         },
         "\tзапуск программы: обновление структуры базы: "},
        {"a database cut short at its first start that refuses its organisation",
         [](const QString& file) {
             data::ConnectionSettings s;
             s.kind = data::ServerKind::Embedded;
             s.embeddedFile = file;
             data::Database db(s);
             ASSERT_TRUE(data::obnovlenie(db).ok());
             data::Connection c = db.connect();
             for (const char* sql : {"DELETE FROM \"chbas\"", "DELETE FROM \"chtek\"",
                                     "CREATE TRIGGER \"refuse\" BEFORE INSERT ON \"chbas\" BEGIN SELECT RAISE(ABORT, "
                                     "'refused'); END"})
                 ASSERT_TRUE(data::exec(c, QStringLiteral("cut short"), QString::fromLatin1(sql), {}, data::ZeroRows::Allowed)
                                 .ok());
         },
         "\tзапуск программы: завершение создания базы: "},
    };
    for (const Case& c : cases) {
        StartupRun run;
        c.spoil(QDir(run.home.path()).filePath(QStringLiteral("shtatoria.db")));
        EXPECT_EQ(run.start(700), shell::StartupOutcome::Ended) << c.name;
        QFile log(QDir(run.home.path()).filePath(QStringLiteral("err.log")));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << c.name;
        const QString logged = QString::fromUtf8(log.readAll());
        EXPECT_TRUE(logged.contains(QString::fromUtf8(c.step))) << c.name << ": " << logged.toStdString();
    }
}

// A database file made read-only keeps its mode: the start no longer makes it writable
// again. Where the operating system enforces it (not for the administrator), the program
// says the database is read-only and ends. A file readable by others is still tightened.
TEST(Startup, AReadOnlyDatabaseFileKeepsItsModeAndIsToldAsSuch)
{
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("shtatoria.db"));
    {
        StartupRun first;
        ASSERT_EQ(first.start(700, folder.path()), shell::StartupOutcome::Running);
    }
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther));
    StartupRun second;
    const shell::StartupOutcome outcome = second.start(700, folder.path());
    EXPECT_EQ(QFileInfo(file).permissions() & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner);
    if (::geteuid() != 0) {
        EXPECT_EQ(outcome, shell::StartupOutcome::Ended);
        ASSERT_EQ(second.prompter.errors.size(), 1);
        EXPECT_TRUE(second.prompter.errors.front().contains(QStringLiteral("доступен только для чтения")))
            << second.prompter.errors.front().toStdString();
    }
}

// One program folder, one running program; a lock its crashed owner left does not count.
TEST(Startup, ASecondProgramOnTheSameFolderIsTurnedAwayAndAStaleLockIsTakenOver)
{
    StartupRun first;
    ASSERT_EQ(first.start(700), shell::StartupOutcome::Running);

    ui::ScriptedPrompter prompter;
    shell::Application second{prompter};
    EXPECT_EQ(shell::startUp(second, {QStringLiteral("shtatoria"), QStringLiteral("--home"), first.home.path()},
                             QSize(1280, 700)),
              shell::StartupOutcome::Ended);
    ASSERT_EQ(prompter.errors.size(), 1);
    EXPECT_TRUE(prompter.errors.front().contains(QStringLiteral("уже пользуется другая запущенная программа")))
        << prompter.errors.front().toStdString();
    EXPECT_EQ(second.db, nullptr) << "nothing of the folder is touched";

    // A lock file whose process is gone, as kill -9 leaves it.
    StartupRun afterCrash;
    qint64 gone = 4194000;
    while (QFileInfo::exists(QStringLiteral("/proc/%1").arg(gone)))
        ++gone;
    QFile lock(QDir(afterCrash.home.path()).filePath(QStringLiteral("shtatoria.lock")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(gone) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
               + QSysInfo::machineHostName().toUtf8() + '\n');
    lock.close();
    EXPECT_EQ(afterCrash.start(700), shell::StartupOutcome::Running);
}

// A lock its crashed owner left, in a folder whose disk takes no more bytes (a full disk;
// here the process may write no file longer than nothing): the lock cannot be replaced, and
// the user is told that, not that another program runs.
TEST(Startup, AStaleLockThatCannotBeReplacedOnAFullDiskIsToldAsThat)
{
    StartupRun run;
    qint64 gone = 4194000;
    while (QFileInfo::exists(QStringLiteral("/proc/%1").arg(gone)))
        ++gone;
    QFile lock(QDir(run.home.path()).filePath(QStringLiteral("shtatoria.lock")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(gone) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
               + QSysInfo::machineHostName().toUtf8() + '\n');
    lock.close();

    rlimit unlimited{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit nothing = unlimited;
    nothing.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &nothing), 0);
    const shell::StartupOutcome outcome = run.start(700);
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, previousSignal);

    EXPECT_EQ(outcome, shell::StartupOutcome::Ended);
    ASSERT_EQ(run.prompter.errors.size(), 1);
    const QString told = run.prompter.errors.front();
    EXPECT_TRUE(told.contains(QStringLiteral("на её диск нельзя записать"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("другая запущенная программа"))) << told.toStdString();
    EXPECT_EQ(QDir(run.home.path()).entryList({QStringLiteral("*.probe")}, QDir::Files).size(), 0);
}

}  // namespace
