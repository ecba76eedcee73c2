#pragma once

// The connections of their own the ODBC part readers read on (odbc_rows.cpp), and the few of
// them kept between readings.

#include <QString>

#include <sql.h>

#include <memory>

namespace data {

// A connection of its own to the server of the program's connection, for one part.
class PartConnection {
public:
    explicit PartConnection(const QString& connectionString);
    PartConnection(const PartConnection&) = delete;
    PartConnection& operator=(const PartConnection&) = delete;
    ~PartConnection();

    // Repeatable read, in a transaction the next statement opens.
    bool beginRepeatableRead();
    // Ends the transaction of a reading, so that the connection can be kept for the next.
    bool endReading();
    SQLHDBC handle() const { return dbc_; }

private:
    SQLHENV env_ = SQL_NULL_HENV;
    SQLHDBC dbc_ = SQL_NULL_HDBC;
    bool connected_ = false;
};

// A connection to the server of `connectionString` kept from an earlier reading, or none.
// Making one costs the server a process and the login's key derivation (about 15 ms on a
// local server), more than reading a mid-sized table, and the register and a card read on
// several at once within a minute of each other.
std::unique_ptr<PartConnection> keptPartConnection(const QString& connectionString);

// Keeps `connection`, which has ended its reading, for the next reading on the same server:
// at most a reading's worth of connections, and for two minutes after their last reading,
// so that an idle workstation holds none of the server's connections.
void keepPartConnection(const QString& connectionString, std::unique_ptr<PartConnection> connection);

// Closes every kept connection.
void closeKeptPartConnections();

}  // namespace data
