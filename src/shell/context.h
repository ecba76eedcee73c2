#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace data {
class Database;
class ErrorHandler;
class Workspace;
}  // namespace data

namespace ui {
class Prompter;
}

namespace shell {

struct Globals;

// What every form and routine of the program is handed: the shared state, the database,
// the working tables, the prompts and the error handler. Owned by the start-up.
struct Context {
    Globals& g;
    data::Database& db;
    data::Workspace& ws;
    ui::Prompter& prompter;
    data::ErrorHandler& errors;
    QWidget* mainWindow = nullptr;
    // Opens the employee register (its launcher form `prmso`); set by the application, which
    // links the register. Without it a placeholder stands in.
    std::function<void(Context&)> openRegisterForm;

    // A journal entry under the current user (only "вход" while the detailed journal is off).
    void journal(const QString& phrase);
    // The clean-up before a top-level form.
    void cleanUp();
};

}  // namespace shell
