#pragma once

#include "data/status.h"
#include "register/workbook_reader.h"

#include <QDate>
#include <QString>

#include <functional>

namespace data {
class Database;
}

namespace shell {
struct Globals;
}

namespace reg {

struct LoadResult {
    int employees = 0;
    int vacancies = 0;
    QString refusal;      // a cell that cannot be read, with its row and column
    data::Status status;  // the server refused the import
    bool ok() const { return refusal.isEmpty() && status.ok(); }
    // What the user is told when the import did not happen.
    QString message() const;
};

// Called before each sheet row is written: the rows still to come after it, and how far.
using LoadProgress = std::function<void(int left, int done, int total)>;

// "Импорт базы: ОСТАЛОСЬ записей-" with the count right-aligned in ten characters.
QString remainingText(int left);

// The second stage: every sheet row after the title row becomes one `vade` row of the
// current organisation `upravl`, made by the creation template under the user's id and
// level (a vacancy when the surname is empty), and each employee gets a
// `sotrdop` and a `filesotr` row. Every row is read first; a date or number that cannot
// be read, or a text longer than its column keeps, stops the import before anything is
// written. The rows are then written on one
// connection in one transaction, with the employee numbers and row keys drawn in sheet
// order: a server failure leaves the database and the counters as they were.
LoadResult loadSheet(data::Database& db, const shell::Globals& g, const SheetTable& table,
                     const LoadProgress& progress = {}, const QDate& today = QDate::currentDate());

}  // namespace reg
