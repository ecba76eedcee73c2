#pragma once

#include "data/connection/connection.h"
#include "data/connection/connection_handles.h"
#include "data/core/status.h"
#include "data/tables/schema.h"
#include "data/work/row_parts.h"
#include "data/work/work_table.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

#include <sql.h>

namespace data {

// Reading rows of a server reached through ODBC with the ODBC library itself, on the
// connection's own handle, into the working table's field forms. Qt's driver describes
// every value of every row again and builds a record of fields for it: for the employee
// table that was two thirds of the time of opening the register. A PostgreSQL server sends
// each row as one record text (record_text.h), so the driver hands out one value a row;
// another server's values are asked for one by one, in the form their column keeps.
//
// The values are the ones fromServer() gives for what Qt's driver would hand back.
//
// Empty when the direct path does not apply (not an ODBC connection, parameters, or, but on
// PostgreSQL, a column of a kind read only through the driver: binary data and
// identifiers): the caller then reads through QSqlQuery.
// `select` is the statement without its condition, `where` the condition (empty for the
// whole table). A large table of a PostgreSQL server whose key is a whole number comes in
// the order of its key, read in parts at once on connections of their own, all reading one
// state of the database; otherwise the rows come in the order the server gives.
std::optional<Status> readOdbcRows(Connection& connection, const TableDef& table, const QString& select,
                                   const QString& where, const QVariantList& params, WorkTable& into);

// Several whole tables of a PostgreSQL server read at once, the largest first, on up to
// kMostTableConnections connections of their own in one snapshot, so all of them read one
// state of the database. False when that does not apply (fewer than two tables, another
// server, the program's connection inside a transaction of its own, a connection that
// could not be made) or a table could not be read: the caller then reads them one after
// another.
bool readOdbcTables(Connection& connection, std::vector<TableRead>& tables);

// The lowest and the highest key of each of `tables` that has a whole-number key (none for
// the others), as a reading in parts cuts them: in one statement, through the keys'
// indexes, nothing counted.
std::vector<KeyRange> keyRanges(SQLHDBC dbc, const std::vector<TableRead>& tables);

// Starts making, in the background, the connections of their own a reading of `tables` (as
// loadTables reads them, at their present size) will read on, so that it finds them kept
// (preparePartConnections): for a reading that follows soon, while the program does something
// else. Nothing when such a reading would read on the program's connection alone; the tables
// the database does not have yet count for nothing.
void prepareReadingConnections(Connection& connection, const QStringList& tables);

}  // namespace data
