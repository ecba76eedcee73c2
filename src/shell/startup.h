#pragma once

#include "data/core/error_handler.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"

#include <QLockFile>
#include <QStringList>

#include <memory>

namespace data {
class Database;
class IntactCheck;
}
namespace ui {
class Prompter;
}

namespace shell {

class MainWindow;

// Everything the process owns from start-up to exit.
struct Application {
    explicit Application(ui::Prompter& prompter);
    ~Application();

    Globals g;
    ui::Prompter& prompter;
    data::Workspace ws;
    data::ErrorHandler errors;
    std::unique_ptr<data::Database> db;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<Context> ctx;
    // Held while the program runs: one program folder, one running program.
    std::unique_ptr<QLockFile> folderLock;
    // This start is the first of its program folder: its embedded database is made at once.
    bool newProgramFolder = false;
    // Handed to the context (see ProgramHooks).
    ProgramHooks hooks;
    // The embedded database's quick check, started once the register is shown (off only to
    // measure the start without it). Last: it ends before the window and the context go.
    bool checkDatabase = true;
    std::unique_ptr<data::IntactCheck> databaseCheck;
};

enum class StartupOutcome {
    Running,  // the menu is installed: the event loop runs next
    Ended,    // the program ends here (no connection, login abandoned)
};

// The start-up sequence up to the event loop: screen layout, settings file, connection,
// organisation and settings, splash, login, the start-up reminders, the menu and the
// launcher of the user's level.
StartupOutcome startUp(Application& app, const QStringList& arguments, QSize primaryScreen);

}  // namespace shell
