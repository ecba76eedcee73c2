#pragma once

#include <QString>

namespace data {

enum class ServerKind {
    Embedded,    // SQLite file in the program folder
    MsSql,       // Microsoft SQL Server through ODBC
    PostgreSql,  // PostgreSQL through ODBC (psqlODBC)
};

// How long the program waits for a database server before it tells the user that the server
// does not answer (or that a row is busy) and goes on. A server may accept a connection and
// never answer, end a session without a word when its network goes away, or keep a row
// locked for another workstation: every such wait ends.
struct ServerWaits {
    // Making a connection, the login included.
    int connectSeconds = 15;
    // A row or table another workstation holds locked: a saved cell, a counter draw.
    int lockMs = 5'000;
    // A statement a person waits for at a form: a save, a card's reading, a search, an order's
    // registration, a directory's row. Each touches a few rows through an index and is done
    // in well under a second on a server at work; one that has not ended in half a minute
    // waits on something that will not end soon (a lock the lock bound does not reach, a
    // server overloaded or stopped), and no one sits longer before a window that does not
    // move. Told as a server that does not answer.
    int statementMs = 30'000;
    // A call into the driver under way with no byte of an answer for this long: the server's
    // process stopped while its system keeps the connection up, so the server's own limit
    // cannot end it (answer_watch.h). Above statementMs, so that a server at work tells its
    // own cause first.
    int answerMs = 35'000;
    // The same two for the long work (LongWork): a restore, an import, the schema update, a
    // backup, the reading of every employee, the start-up check. The longest of them on a
    // server at work (a whole table of 200 000 employees read or rewritten at once, the
    // schema update's, the restore's) is done in well under this; the backup's pg_dump sets
    // its own.
    int longStatementMs = 300'000;
    int longAnswerMs = 360'000;
    bool operator==(const ServerWaits&) const = default;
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
    ServerWaits waits;
};

// The ODBC connection string `kostra`: DRIVER, SERVER, UID, PWD, APP, WSID, DATABASE,
// Trusted_Connection in this order, joined by ";" with none at the end. A value holding
// ";", "{" or "}" (a password, typically) is enclosed in braces so that it cannot add
// attributes of its own. For PostgreSQL a ",port" ending of the server becomes PORT,
// CommLog=0 keeps psqlODBC from logging the connection's traffic into the temporary folder,
// and pqopt hands the client library the bounds of `waits`: the connect timeout, keepalives
// and a timeout of unacknowledged data that find a server gone from the network, and the
// session's statement_timeout and lock_timeout.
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
