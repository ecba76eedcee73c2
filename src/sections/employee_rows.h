#pragma once

#include "data/core/status.h"

#include <QtGlobal>

#include <vector>

namespace data {
class Connection;
class Database;
class WorkTable;
class Workspace;
struct TableDef;
}  // namespace data

namespace sections {

// Reads one employee's rows of a section table again: the working table named after it
// keeps the other employees' rows and takes the server's present rows of `employee` in
// place of its own; when they are the rows it holds already, it is left as it is. Nothing
// is read while the server's change stamp of the table is still the one the card block
// read the whole table at (table_stamps.h): then it holds the server's rows already. A
// working table that is not open (or not of the table's shape) is filled with every row
// instead. On a failure the working table is left as it was.
data::Status refreshEmployeeRows(data::Connection& connection, data::Workspace& ws, const data::TableDef& table,
                                 qint64 employee);
// The same on a connection of its own.
data::Status refreshEmployeeRows(data::Database& db, data::Workspace& ws, const data::TableDef& table,
                                 qint64 employee);

// Filters a section's working table to the rows of `employee`, its view reading only them.
void filterToEmployee(data::WorkTable& rows, qint64 employee);

}  // namespace sections
