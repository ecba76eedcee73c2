#pragma once

// The library handles under an open connection, for the code that reads or writes through
// the sqlite3 and ODBC libraries directly.

#include <sql.h>

class QSqlDatabase;
struct sqlite3;

namespace data {

class Connection;

// The sqlite3 handle of an open SQLite connection; null for another database.
sqlite3* sqliteHandle(Connection& connection);
// The ODBC handle of an open connection through ODBC; null for another database.
SQLHDBC odbcHandle(Connection& connection);
SQLHDBC odbcHandle(const QSqlDatabase& db);

}  // namespace data
