#include "shell/startup.h"

#include "data/connection.h"
#include "data/statements.h"
#include "shell/exit_program.h"
#include "shell/main_window.h"
#include "ui/prompter.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct StartupRun {
    QTemporaryDir home;
    ui::ScriptedPrompter prompter;
    shell::Application app{prompter};

    shell::StartupOutcome start(int screenHeight)
    {
        return shell::startUp(app, {QStringLiteral("shtatoria"), QStringLiteral("--home"), home.path()},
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
    EXPECT_FALSE(run.prompter.forms.contains(QStringLiteral("loginsql"))) << "the shipped settings connect without asking";
    ASSERT_NE(run.app.window->menuBar(), nullptr);
    EXPECT_EQ(run.app.window->menuBar()->objectName(), QStringLiteral("menu1"));

    run.prompter.answer(true);
    shell::exitProgram(*run.app.ctx);
    EXPECT_EQ(run.journal(), std::vector<QString>{QStringLiteral("вход|")});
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

}  // namespace
