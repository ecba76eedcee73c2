#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace bench {
class BenchDatabase;
}

// "Загрузка из архива" as the officer waits for it, on the database of `bench` (SQLite or
// PostgreSQL): from the archive chosen in the running program to its register shown again
// after the restart the restore asks for, through the program's own menu routine (the check,
// the question answered Yes, the former state kept, the restore, the schema update, the
// program closed, and started again as a new process, to its register, its start-up
// reminders included). Beside it the raw: `rawRestoreMs`, the database tool's
// own restore of the same archive, and the program's start to its register on the restored
// database. Then what each step of the path costs. Needs a QApplication.
bool restorePathFigures(bench::BenchDatabase& bench, int employees, double rawRestoreMs, const QString& rawRestoreName);
// When `arguments` ask for it, the program started in this process, as restorePathFigures
// starts it anew: on the program folder they name, as the user starts it (its start-up
// reminders included), to its register, telling the moment on its standard output; then ended
// as the program ends. Its exit code (0 once the register was shown); nothing for any other
// arguments.
std::optional<int> programToRegister(const QStringList& arguments);
