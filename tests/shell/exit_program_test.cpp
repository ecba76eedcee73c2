/*
 * Checks what shell::exitProgram does after each answer to its question. Leaving the program means
 * ending the event loop, so each test calls it from inside a running loop and reads the loop's
 * exit code.
 */
#include "shell/exit_program.h"

#include "data/rows/loaders.h"
#include "data/tables/schema.h"

#include "shell_test_context.h"
#include "test_databases.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using testing_support::ScratchDatabase;

// Must differ from 0, the code of a loop that the step itself ended.
constexpr int kStillRunning = 77;

// Runs `step` inside the application's event loop and tells how the loop ended: 0 when the
// step left it, kStillRunning when the loop was still running after the step.
int runInEventLoop(const std::function<void()>& step)
{
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
    // Queued rather than called at once, because an exit asked for before exec() has no effect.
    // The second timer starts only after the step, so it can fire only if the loop goes on.
    QTimer::singleShot(0, [&] {
        step();
        stillRunning.start(0);
    });
    return QApplication::exec();
}

// `f` takes the database and the main window, so both are declared before it.
struct ExitFixture {
    ScratchDatabase scratch{ScratchDatabase::Kind::Sqlite};
    QMainWindow main;
    testing_support::ShellTestContext f{scratch.db(), &main};
    QWidget register_;  // a top-level form opened from the menu

    ExitFixture()
    {
        main.show();
        register_.show();
        f.ws.put(data::makeWorkTable(*data::findTable(u"vade")));
    }
};

TEST(ExitProgram, AnsweredNoLeavesEveryFormAndTableAsTheyWere)
{
    ExitFixture x;
    // The answer is scripted before the loop starts, as the question is asked inside it.
    x.f.prompter.answer(false);
    EXPECT_EQ(runInEventLoop([&] { shell::exitProgram(x.f.ctx); }), kStillRunning);
    EXPECT_EQ(x.f.prompter.shown, QStringList{QStringLiteral("Выход: Выйти из программы?")});
    EXPECT_TRUE(x.register_.isVisible());
    EXPECT_TRUE(x.f.ws.isOpen(u"vade"));
    EXPECT_TRUE(x.main.isVisible());
}

TEST(ExitProgram, AnsweredYesClosesFormsAndTablesAndLeavesTheEventLoop)
{
    ExitFixture x;
    x.f.prompter.answer(true);
    EXPECT_EQ(runInEventLoop([&] { shell::exitProgram(x.f.ctx); }), 0);
    EXPECT_FALSE(x.register_.isVisible());
    EXPECT_FALSE(x.f.ws.isOpen(u"vade"));
    EXPECT_TRUE(x.main.isVisible()) << "the main window is not asked to close: its close handler would ask again";
}

}  // namespace
