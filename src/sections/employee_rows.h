#pragma once

#include "data/status.h"

#include <QtGlobal>

namespace data {
class Database;
class Workspace;
struct TableDef;
}  // namespace data

namespace sections {

// Reads one employee's rows of a section table again: the working table named after it
// keeps the other employees' rows and takes the server's present rows of `employee` in
// place of its own. A working table that is not open (or not of the table's shape) is
// filled with every row instead. On a failure the working table is left as it was.
data::Status refreshEmployeeRows(data::Database& db, data::Workspace& ws, const data::TableDef& table,
                                 qint64 employee);

}  // namespace sections
