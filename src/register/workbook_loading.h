#pragma once

#include "data/core/status.h"
#include "register/workbook_reader.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <vector>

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
    bool declined = false;  // the user did not confirm what would be loaded: nothing written
    bool ok() const { return refusal.isEmpty() && status.ok(); }
    // What the user is told when the import did not happen.
    QString message() const;
};

// Called before each sheet row is written: the rows still to come after it, and how far.
using LoadProgress = std::function<void(int left, int done, int total)>;

// "Импорт базы: ОСТАЛОСЬ записей-" with the count right-aligned in ten characters.
QString remainingText(int left);

// One `vade` row ready to write: every column of the table, keys still to be drawn.
struct PreparedRow {
    QVariantList values;
    bool vacancy = false;
    int sheetRow = 0;  // 1 is the title row
};

// The rows a sheet becomes, every one checked, nothing written yet.
struct PreparedSheet {
    QStringList fields;  // the `vade` columns of `values`, in order
    std::vector<PreparedRow> rows;
    int employees = 0;
    int vacancies = 0;
    QString refusal;  // the first row and column that is not what the workbook holds
    bool ok() const { return refusal.isEmpty(); }
};

// Every sheet row after the title row as the `vade` row it becomes in the current
// organisation `upravl`, made by the creation template under the user's id and level (a
// vacancy when the surname is empty). The title row must title every column and every row
// must be an employee or a vacancy (register/workbook_rows.h); a row empty throughout is
// left out. A row that is neither, a date or number that cannot be read, or a text
// longer than its column keeps refuses the whole sheet.
PreparedSheet prepareSheet(const shell::Globals& g, const SheetTable& table, const QDate& today = QDate::currentDate());

// The checked rows written on one connection in one transaction, each employee with a
// `sotrdop` and a `filesotr` row, with the employee numbers and row keys drawn in sheet
// order (a vacancy uses up an employee number too): a server failure leaves the database
// and the counters as they were. A refused sheet writes nothing.
LoadResult writeSheet(data::Database& db, PreparedSheet sheet, const LoadProgress& progress = {});

// The two above one after the other.
LoadResult loadSheet(data::Database& db, const shell::Globals& g, const SheetTable& table,
                     const LoadProgress& progress = {}, const QDate& today = QDate::currentDate());

}  // namespace reg
