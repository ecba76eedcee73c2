#pragma once

#include "data/connection/answer_watch.h"
#include "data/core/connection_settings.h"
#include "data/core/status.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <memory>
#include <optional>

namespace data {

class Dialect;
class KeptConnections;
class PreparedStatements;

// One connection, opened for one operation and closed when it goes out of scope.
// handle() is positive while open and negative when the connection could not be made.
class Connection {
public:
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection();

    bool isOpen() const { return handle_ > 0; }
    int handle() const { return handle_; }
    QSqlDatabase sql() const;
    const Dialect& dialect() const { return *dialect_; }
    // The bounds of the database's waits (a person's at a form; LongWork's for long work).
    const ServerWaits& waits() const { return waits_; }
    // Why the connection failed; holds no part of the connection string.
    const QString& error() const { return error_; }
    // Held around each call into the driver that waits for the server (a statement run, its
    // rows fetched, a transaction begun or ended): a call under way is given up once the
    // server has not answered it for the answer bound.
    [[nodiscard]] CallUnderWay calling() const { return CallUnderWay(qtName_); }
    // Ends the operation: the physical connection is kept for the next operation when it is
    // idle (no transaction, no statement under way, its usual page cache), else closed.
    void close();

    // The query an earlier statement of the text `sql` prepared on this physical connection
    // and left for the next, taken out of the connection's keeping; none when there is none.
    std::optional<QSqlQuery> takePrepared(const QString& sql);
    // Leaves `query`, prepared for `sql`, run and finished, for the next statement of that
    // text on this physical connection: the server parses and plans it once.
    void keepPrepared(const QString& sql, QSqlQuery query);

private:
    friend class Database;
    friend class LongWork;
    void closeAfterUse() { keepable_ = false; }
    Connection(int handle, QString qtName, const Dialect* dialect, QString error,
               std::weak_ptr<KeptConnections> keeper = {}, std::unique_ptr<PreparedStatements> prepared = {});

    int handle_ = -1;
    QString qtName_;
    const Dialect* dialect_ = nullptr;
    QString error_;
    std::weak_ptr<KeptConnections> keeper_;
    std::unique_ptr<PreparedStatements> prepared_;
    bool keepable_ = true;
    ServerWaits waits_;
};

// The database of the process: how to reach it and its dialect. Every operation asks it
// for a connection of its own. The physical connection behind it may be one an earlier
// operation of the same thread left idle: making one costs a PostgreSQL server a process
// and the login's key derivation (about 15 ms on a local server, far more than the one
// statement most operations send). A few are kept, each for two minutes after its last
// operation, so an idle workstation holds none.
class Database {
public:
    explicit Database(ConnectionSettings settings);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Connection connect();  // never prompts; a failed connection has a negative handle
    const ConnectionSettings& settings() const { return settings_; }
    const Dialect& dialect() const { return *dialect_; }

private:
    ConnectionSettings settings_;
    std::unique_ptr<Dialect> dialect_;
    std::shared_ptr<KeptConnections> kept_;
    int lastHandle_ = 0;
};

}  // namespace data
