#pragma once

#include "shell/form_variant.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace data {
class Connection;
class Database;
class ErrorHandler;
class Workspace;
}  // namespace data

namespace ui {
class Prompter;
}

namespace staff {
enum class DirectoryKind;
struct DirectoryPick;
}

namespace shell {

struct Context;
struct Globals;

// The programs of folders built on the shell (the register, its import, the card, the mail,
// the reminders), which the shell's menus, launchers and start-up run and the card borrows:
// the application sets them, since the shell cannot name them and the card cannot name the
// register. A test sets the ones it needs; an empty one runs nothing.
struct ProgramHooks {
    std::function<void(Context&)> openRegister;      // the register through its launcher form `prmso`
    // At start-up, on the program's first connection to the database: what the register's
    // opening can start beforehand, while the schema check, settings, notices and login come
    // first.
    std::function<void(data::Connection&)> prepareRegister;
    std::function<void(Context&)> workbookImport;    // employees from a workbook
    std::function<void(Context&)> crossSearch;       // "Поиск по базам"
    std::function<void(Context&)> openMailing;       // "E-mail рассылка по базе"
    std::function<void(Context&)> openMailArchive;   // "Архив сообщений на E-mail"
    // At start-up: the notice of what the program reminds of (while it is not switched
    // off), and after the login the checks of the reminders that are switched on.
    std::function<void(Context&)> remindersNotice;
    std::function<void(Context&)> startupReminders;
    // The list of the reminders menu's entry `entry`, in the order of
    // MenuPrograms::reminders (0 the birthdays … 13 the events).
    std::function<void(Context&, int entry)> showReminders;
    // The view card (`editCard` false) or the edit card of the employee at `nomrec` of `vade`,
    // modal, laid out for the opener's screen variant; the caller has loaded the card block.
    std::function<void(Context&, bool editCard, FormVariant variant)> openCard;
    // The departments or positions directory, whose choice is applied to the employee at
    // `nomrec` of `vade` (with the question of renaming every row so named).
    std::function<void(Context&, staff::DirectoryKind)> openDirectory;
    // The case forms of row `recno` of the directory's working table, for the user to correct.
    std::function<void(Context&, staff::DirectoryKind, int recno)> editDirectoryCases;
    // The dismissal form for the employee at `vadeRecno` of `vade`, modal.
    std::function<void(Context&, int vadeRecno)> dismissEmployee;
    // The positions directory as a picker: the position chosen, or nothing.
    std::function<std::optional<staff::DirectoryPick>(Context&)> pickPosition;
    // The departments directory as a picker.
    std::function<std::optional<staff::DirectoryPick>(Context&)> pickDepartment;
    // The current organisation's vacancies, one to transfer the employee to: the record
    // number in `vade` of the one chosen, or nothing. `vade` keeps its filter, order and
    // current row, and `nomrec` its value.
    std::function<std::optional<int>(Context&)> pickVacancy;
    // The vacation types directory as a picker: the type with its unpaid mark, or nothing.
    std::function<std::optional<staff::DirectoryPick>(Context&)> pickVacationType;
    // A small directory of one wording (`sprodd`, `spattest1` …, staff/small_directories.h)
    // as a picker, with its search, "Все записи", add, delete and edit: the wording chosen,
    // trimmed, or nothing.
    std::function<std::optional<QString>(Context&, QStringView table)> pickFromSmallDirectory;
};

// What every form and routine of the program is handed: the shared state, the database,
// the working tables, the prompts and the error handler. Owned by the start-up.
struct Context {
    Globals& g;
    data::Database& db;
    data::Workspace& ws;
    ui::Prompter& prompter;
    data::ErrorHandler& errors;
    QWidget* mainWindow = nullptr;
    ProgramHooks hooks;

    // A journal entry under the current user (only "вход" while the detailed journal is off).
    void journal(const QString& phrase);
    // The clean-up before a top-level form.
    void cleanUp();
};

}  // namespace shell
