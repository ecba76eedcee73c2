/*
 * Translates between value 8 of the settings and a database kind with its ODBC driver, and
 * assembles the settings the data layer connects with. Both connectionSettings() overloads parse
 * value 8 first and then go through build(), so saved globals and an unconfirmed form are treated
 * alike. Nothing here opens a connection or changes the globals.
 */
#include "shell/database_kind.h"

#include "shell/globals.h"
#include "shell/settings_file.h"

#include <QDir>

namespace shell {

namespace {

const QString sqliteTag = QStringLiteral("sqlite");
const QString mssqlTag = QStringLiteral("mssql");
const QString pgsqlTag = QStringLiteral("pgsql");

data::ConnectionSettings build(const DatabaseChoice& choice, const Globals& g, const QString& server,
                               const QString& login, const QString& password, const QString& database,
                               const QString& workstation, const QString& trusted)
{
    data::ConnectionSettings s;
    s.kind = choice.kind;
    s.odbcDriver = choice.odbcDriver;
    s.server = server;
    s.login = login;
    s.password = password;
    s.database = database;
    s.workstation = workstation;
    s.trusted = trusted;
    s.waits = g.serverWaits;
    // The file path is filled in for the embedded kind only; the server kinds leave it at its
    // default.
    if (choice.kind == data::ServerKind::Embedded)
        s.embeddedFile = embeddedDatabaseFile(g.progdir, database);
    return s;
}

}  // namespace

QString usualOdbcDriver(data::ServerKind kind)
{
    switch (kind) {
    case data::ServerKind::Embedded: return {};
    case data::ServerKind::MsSql: return QStringLiteral("sql server");
    case data::ServerKind::PostgreSql: return QStringLiteral("PostgreSQL Unicode");
    }
    return {};
}

DatabaseChoice parseDatabaseKind(const QString& value8)
{
    const QString value = value8.trimmed();
    const qsizetype colon = value.indexOf(QLatin1Char(':'));
    // Without a colon the whole value is the tag. " PGSQL : My Driver " yields the tag "pgsql" and
    // the driver "My Driver", whose case is kept.
    const QString tag = (colon < 0 ? value : value.left(colon)).trimmed().toLower();
    const QString driver = colon < 0 ? QString() : value.mid(colon + 1).trimmed();
    if (tag == sqliteTag)
        return {data::ServerKind::Embedded, QString()};
    const data::ServerKind kind = tag == pgsqlTag ? data::ServerKind::PostgreSql : data::ServerKind::MsSql;
    const bool known = tag == pgsqlTag || tag == mssqlTag;
    // A driver after an unknown tag is dropped: "other:X" gives MsSql with "sql server", not X.
    // "pgsql:" has an empty driver and takes the usual one.
    return {kind, known && !driver.isEmpty() ? driver : usualOdbcDriver(kind)};
}

QString databaseKindValue(data::ServerKind kind, const QString& odbcDriver)
{
    switch (kind) {
    case data::ServerKind::Embedded: return sqliteTag;
    case data::ServerKind::MsSql: return mssqlTag + QLatin1Char(':') + odbcDriver.trimmed();
    case data::ServerKind::PostgreSql: return pgsqlTag + QLatin1Char(':') + odbcDriver.trimmed();
    }
    return {};
}

QString embeddedDatabaseFile(const QString& programFolder, const QString& bazsql)
{
    const QString name = bazsql.trimmed().isEmpty() ? QStringLiteral("shtatoria.db") : bazsql.trimmed();
    // An absolute name ignores the program folder; a relative one such as "../a.db" is resolved
    // against it.
    return QDir::cleanPath(QDir(programFolder).absoluteFilePath(name));
}

data::ConnectionSettings connectionSettings(const Globals& g, const QString& value8)
{
    return build(parseDatabaseKind(value8), g, g.namesql, g.logsql, g.passsql, g.bazsql, g.kompsql, g.tkyes);
}

data::ConnectionSettings connectionSettings(const SettingsValues& v, const Globals& g)
{
    // The workstation is derived from the form's server, since g.kompsql may still belong to the
    // earlier connection.
    return build(parseDatabaseKind(v.databaseKind), g, v.server, v.login, v.password, v.database,
                 data::workstationFromServer(v.server), v.trusted);
}

}  // namespace shell
