#pragma once

// The three dialects, and the steps they share: the ODBC connection, catalogue reads,
// statements run as they are, the backup's file handling and the servers' sized column types.

#include "data/core/connection_settings.h"
#include "data/core/status.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace data {

class Connection;
class Dialect;
struct ColumnDef;

std::unique_ptr<Dialect> makeSqliteDialect();
std::unique_ptr<Dialect> makePostgresDialect();
std::unique_ptr<Dialect> makeMsSqlDialect();

namespace dialect_steps {

// A connection of the servers reached through ODBC, by the settings' connection string, with
// the standard ODBC bounds of its waits: the login's, and (where the driver honours it;
// psqlODBC does not, its bounds travel in the connection string) any request's.
QSqlDatabase odbcDatabase(const ConnectionSettings& settings, const QString& qtName);

// The first column of every row of a catalogue query, lower-cased.
QStringList namesOf(Connection& c, const QString& sql);

// UPDATE `table` SET `columns` FROM the rows of one JSON parameter, each an array of the key
// and then the columns' values: `rowsSql` is the server's table of them, `elementSql` its
// expression of a row's element %1 and `keyElementSql` that of the key.
QString updateFromJson(const QString& table, const QString& key, const QStringList& columns, const QString& rowsSql,
                       const QString& elementSql, const QString& keyElementSql);

// One statement run as it is, without values.
Status execText(Connection& c, const QString& purpose, const QString& sql);

// One statement with bound values; every result set is drained, because a server reports
// a failure in the middle of a backup in a later one.
Status execBound(Connection& c, const QString& purpose, const QString& sql, const QVariantList& params);
// The same for a statement run again and again with other values (a row's lock at every
// save): prepared once per physical connection and kept there for the next run.
Status execKept(Connection& c, const QString& purpose, const QString& sql, const QVariantList& params);

QString backupPurpose();
// The reason a backup of a damaged database is refused, with what the check `found`.
QString damagedDatabaseText(const QString& found);

// A backup written on this machine goes first into a file beside its target (partFileBeside)
// and is moved into place only when complete: a failed run neither leaves a partial file
// under the backup's name nor destroys an earlier backup of the same name.
Status moveIntoPlace(const QString& part, const QString& file);

// `type`(width) of a text column, and NUMERIC(precision,scale) of a number column.
QString sizedText(const char* type, const ColumnDef& c);
QString numericType(const ColumnDef& c);

}  // namespace dialect_steps

}  // namespace data
