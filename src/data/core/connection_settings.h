#pragma once

#include <QString>

namespace data {

enum class ServerKind {
    Embedded,    // SQLite file in the program folder
    MsSql,       // Microsoft SQL Server through ODBC
    PostgreSql,  // PostgreSQL through ODBC (psqlODBC)
};

// Where the database is and how to log in. Built by the start-up from the settings file
// or the connection form.
struct ConnectionSettings {
    ServerKind kind = ServerKind::Embedded;
    QString odbcDriver = QStringLiteral("sql server");  // ODBC driver name, as the driver manager knows it
    QString server;       // `namesql`: host, host\instance, or host,port
    QString login;        // `logsql`
    QString password;     // `passsql`: never logged or shown
    QString database;     // `bazsql`
    QString workstation;  // `kompsql`
    QString trusted = QStringLiteral("Yes");  // `tkyes`
    QString application = QStringLiteral("Штатория");
    QString embeddedFile;  // the SQLite file for ServerKind::Embedded
};

// The ODBC connection string `kostra`: DRIVER, SERVER, UID, PWD, APP, WSID, DATABASE,
// Trusted_Connection in this order, joined by ";" with none at the end. A value holding
// ";", "{" or "}" (a password, typically) is enclosed in braces so that it cannot add
// attributes of its own. For PostgreSQL a ",port" ending of the server becomes PORT, and
// CommLog=0 keeps psqlODBC from logging the connection's traffic into the temporary folder.
QString kostra(const ConnectionSettings& settings);

// `text` with the value of every password attribute of a connection string in it (PWD= or
// PASSWORD=, any letter case, braced or not) blotted out as "***", for a driver's text that
// echoes its connection string. The password's text anywhere else (a user name, a word of
// the driver's message) is left alone: masking it there would tell what the password is.
QString maskPasswords(const QString& text);

// The workstation id sent with the connection: the server name up to its first backslash,
// empty when the name holds none.
QString workstationFromServer(const QString& server);

}  // namespace data
