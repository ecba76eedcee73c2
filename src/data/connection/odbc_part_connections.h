#pragma once

// The connections of their own the ODBC part readers read on (odbc_rows.cpp), and the few of
// them kept between readings.

#include <QString>

#include <sql.h>

#include <memory>
#include <mutex>
#include <optional>

namespace data {

// A connection of its own to the server of the program's connection, for one part. Made
// while odbcConnecting() is held (newPartConnection holds it).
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
    // Whether a text fetched as SQL_C_CHAR comes as the server's UTF-8, unconverted. psqlODBC
    // hands it so when the locale it found while connecting has the client encoding's
    // character set; under another locale it converts it into that one's, and under the C
    // locale refuses every character beyond ASCII. A UTF-16 fetch is the same text either
    // way, but costs the driver two passes over it and a block of memory for every value.
    // Asked of the server the first time (one statement), outside odbcConnecting().
    bool utf8Texts();

private:
    QString watchName() const;  // for answer_watch.h

    SQLHENV env_ = SQL_NULL_HENV;
    SQLHDBC dbc_ = SQL_NULL_HDBC;
    bool connected_ = false;
    std::optional<bool> utf8Texts_;
};

// Whether the ODBC connection hands a text over as SQL_C_CHAR in the server's UTF-8 as it
// came (see PartConnection::utf8Texts): a text of two- and three-byte characters fetched so
// comes back byte for byte.
bool fetchesUtf8(SQLHDBC dbc);

// A connection to the server of `connectionString` kept from an earlier reading, or none.
// Making one costs the server a process and the login's key derivation (about 15 ms on a
// local server), more than reading a mid-sized table, and the register and a card read on
// several at once within a minute of each other.
std::unique_ptr<PartConnection> keptPartConnection(const QString& connectionString);

// A kept connection to the server of `connectionString` when `kept` and there is one, else a
// new one (made in turn, see odbcConnecting()).
std::unique_ptr<PartConnection> newPartConnection(const QString& connectionString, bool kept);

// Keeps `connection`, which has ended its reading, for the next reading on the same server:
// at most a reading's worth of connections, and for two minutes after their last reading,
// so that an idle workstation holds none of the server's connections.
void keepPartConnection(const QString& connectionString, std::unique_ptr<PartConnection> connection);

// Closes every kept connection.
void closeKeptPartConnections();

// Held while any thread of the process makes a connection through psqlODBC: the driver sets
// the process's locale for a moment while it connects, which no other connecting thread may
// meet.
std::mutex& odbcConnecting();

// Starts making, on a thread of its own and one after another, up to `count` connections to
// the server of `connectionString`, each kept as a reading leaves its own, so that a reading
// to come finds them made. It stops once a reading takes a kept connection (that reading makes
// what it lacks itself), or when one cannot be made. A making still under way is left to end.
void preparePartConnections(const QString& connectionString, size_t count);

// Waits until the making preparePartConnections started has ended.
void waitForPreparedPartConnections();

}  // namespace data
