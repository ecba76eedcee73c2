#pragma once

#include "data/core/status.h"
#include "sections/row_file.h"

#include <QChar>
#include <QString>

namespace data {
class Database;
class FileStore;
}  // namespace data

namespace card {

// The scan rows of an identity or employment document of an employee (`fpas`, `fzpas`,
// `fvoen`, `ftru`): one file a row, its name in `pdf`, its position among the employee's
// files in `dopn`.

// The file of a row of `table`.
sections::RowFileKind scanFileKind(const QString& table);

// A new row of `kind`'s table for `employee`, titled `name`, with `file`: the row, its file
// number, its stored name (with the document's `letter`) and the bytes are written in one
// transaction, or none of them. File numbers are counted per employee, one past the largest
// standing, so a number is never reused while a later one stands. Gives the new row's key.
data::Result<qint64> addScanRow(data::Database& db, data::FileStore& store, const sections::RowFileKind& kind,
                                qint64 employee, QChar letter, const QString& name, const sections::NewFile& file);

}  // namespace card
