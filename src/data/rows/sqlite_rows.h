#pragma once

#include "data/connection/connection.h"
#include "data/connection/connection_handles.h"
#include "data/core/status.h"
#include "data/tables/schema.h"
#include "data/work/row_parts.h"
#include "data/work/work_table.h"

#include <QString>
#include <QVariantList>

#include <optional>

struct sqlite3;

namespace data {

// Reading rows of an SQLite database straight through the sqlite3 library on the
// connection's own handle, value by value into the working table's field forms. Qt's
// driver makes a QVariant per value of every fetched row and copies it again on each
// read: for the employee table that was most of the time of opening the register.
//
// The values are the ones fromServer() gives for what Qt's driver would hand back, so a
// table reads the same either way.
//
// `select` is the statement without its condition, `where` the condition (empty for the
// whole table). A whole table comes in the order of its row ids (its key, where that is a
// whole number; else the order its rows were added in); a large one of a database file is
// read in parts at once on connections of their own, all reading one state of the database.
//
// Empty when the direct path does not apply (not an SQLite connection, or a parameter of
// a kind the direct path does not bind): the caller then reads through QSqlQuery.
std::optional<Status> readSqliteRows(Connection& connection, const TableDef& table, const QString& select,
                                     const QString& where, const QVariantList& params, WorkTable& into);

// Several whole tables of a database file read at once, each in the order of its row ids,
// the largest first, on up to kMostTableConnections read-only connections while this one
// holds the shared lock, so all of them read one state of the database. False when that
// does not apply (fewer than two tables, not a file, the connection inside a transaction of
// its own) or a table could not be read: the caller then reads them one after another.
bool readSqliteTables(Connection& connection, std::vector<TableRead>& tables);

// The lowest and the highest row id of each of `tables` (none for an empty one), as a
// reading in parts cuts them.
std::vector<KeyRange> rowIdRanges(sqlite3* db, const std::vector<TableRead>& tables);

}  // namespace data
