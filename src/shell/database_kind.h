#pragma once

#include "data/core/connection_settings.h"

#include <QString>

namespace shell {

struct Globals;
struct SettingsValues;

// Which database value 8 of the settings file names, and through which ODBC driver.
struct DatabaseChoice {
    data::ServerKind kind = data::ServerKind::MsSql;
    QString odbcDriver;  // empty for the embedded database
};

// "sqlite"; "mssql:<driver>"; "pgsql:<driver>". An empty or unknown value is MS SQL Server
// through the driver "sql server", as files of the old program are; a server kind without a
// driver takes its usual one.
DatabaseChoice parseDatabaseKind(const QString& value8);
QString databaseKindValue(data::ServerKind kind, const QString& odbcDriver);
QString usualOdbcDriver(data::ServerKind kind);

// The embedded database's file: `bazsql` when it names one (a bare name lies in the program
// folder), else shtatoria.db in the program folder.
QString embeddedDatabaseFile(const QString& programFolder, const QString& bazsql);

// What the data layer connects with: the connection globals, the database of value 8 and
// `kompsql` as the workstation.
data::ConnectionSettings connectionSettings(const Globals& g, const QString& value8);
// The same from the values of a connection form that has not been confirmed yet, in the
// program folder and with the waits of `g`.
data::ConnectionSettings connectionSettings(const SettingsValues& values, const Globals& g);

}  // namespace shell
