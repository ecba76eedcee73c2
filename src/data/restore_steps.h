#pragma once

// The restore of a backup, database by database. The dialects call these; nothing else
// should (they do no checking of their own beyond what each says).

#include "data/connection.h"
#include "data/connection_settings.h"
#include "data/status.h"

#include <QString>
#include <QStringList>

namespace data {

// The tables a backup of this program's database always holds: a file without them is
// not one, whatever else it is.
const QStringList& tablesOfEveryBackup();

Status checkSqliteBackup(const QString& file);
// Copies the backup into the live database file in one step (SQLite's backup interface):
// on any failure the live database stays as it was.
Status restoreSqlite(const ConnectionSettings& settings, const QString& file);

Status checkPostgresBackup(const ConnectionSettings& settings, const QString& file);
// pg_restore in one transaction: a failure leaves the database as it was.
Status restorePostgres(const ConnectionSettings& settings, const QString& file);

Status checkMsSqlBackup(Connection& connection, const ConnectionSettings& settings, const QString& file);
Status restoreMsSql(Connection& connection, const ConnectionSettings& settings, const QString& file);

}  // namespace data
