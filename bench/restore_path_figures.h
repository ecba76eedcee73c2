#pragma once

#include <QString>

#include <optional>

namespace bench {
class BenchDatabase;
}

// "Загрузка из архива" as the officer waits for it, on the database of `bench` (SQLite or
// PostgreSQL): from the archive chosen in the running program to its register shown again
// after the restart the restore asks for, through the program's own menu routine (the check,
// the question answered Yes, the former state kept, the restore, the schema update, the
// program closed and started again). Beside it the raw: `rawRestoreMs`, the database tool's
// own restore of the same archive, and the program's start to its register on the restored
// database. Then what each step of the path costs. Needs a QApplication.
bool restorePathFigures(bench::BenchDatabase& bench, int employees, double rawRestoreMs, const QString& rawRestoreName);
