#pragma once

#include "data/connection/connection.h"
#include "data/core/status.h"
#include "data/rows/table_shape.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"

#include <memory>

namespace data {

class Database;
class Workspace;

// `zapros<table>`: fills the working table named after the server table with every row
// of it, on a connection of its own.
Status zapros(Database& db, Workspace& workspace, QStringView table);
// `zapros<table>0h`: the same on the caller's open connection, which stays open.
Status zapros0h(Connection& connection, Workspace& workspace, QStringView table);

// The rows of a declared table that match a condition (`nn` = ?, say), into a working
// table of that table's shape named `name`.
Status loadWhere(Connection& connection, Workspace& workspace, const TableDef& table, const QString& where,
                 const QVariantList& params, const QString& name);

// Every row of a declared table in a working table of its own, outside any workspace: for a
// report over every employee's rows beside a form that shows one employee's.
Result<std::unique_ptr<WorkTable>> readWholeTable(Database& db, const TableDef& table);

// Reads each of `tables` whole into its working table, as zapros0h does, several at once
// where the server allows it (sqlite_rows.h, odbc_rows.h), else one after another. Stops at
// the first table that cannot be read.
Status loadTables(Connection& connection, Workspace& workspace, const QStringList& tables);

}  // namespace data
