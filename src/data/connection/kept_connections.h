#pragma once

// The idle physical connections a data::Database keeps for its next operations
// (connection.h): Qt connections by name, each with the time it stops being kept.

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QThread;

namespace data {

class Connection;

// The statements prepared on one physical connection and kept with it, the few used last.
class PreparedStatements {
public:
    std::optional<QSqlQuery> take(const QString& sql);
    void keep(const QString& sql, QSqlQuery query);

private:
    std::vector<std::pair<QString, QSqlQuery>> kept_;  // the one used last at the end
};

// A physical connection idle between operations.
struct IdleConnection {
    QString qtName;
    std::unique_ptr<PreparedStatements> prepared;
    QElapsedTimer idle;  // since the end of its last operation
};

class KeptConnections : public std::enable_shared_from_this<KeptConnections> {
public:
    KeptConnections();
    KeptConnections(const KeptConnections&) = delete;
    KeptConnections& operator=(const KeptConnections&) = delete;
    ~KeptConnections();

    // A connection kept for the calling thread, out of the store; none when there is none.
    std::optional<IdleConnection> take();
    // Keeps `idle` for the next operation of the thread the store serves (a Qt connection is
    // used on the thread that made it). Hands it back when the caller is another thread: it
    // is to be closed.
    std::optional<IdleConnection> keep(IdleConnection idle);
    void closeAll();

private:
    struct Kept {
        IdleConnection connection;
        QDeadlineTimer until;
    };

    void closeExpired();
    void scheduleClosing();

    QThread* thread_;
    std::vector<Kept> kept_;  // the longest idle first
    bool closingScheduled_ = false;
};

// Whether the open connection is idle, so that the next operation may take it as if new:
// no transaction open, no statement under way, not known to be broken. Only the SQLite
// and the ODBC connections are ever idle.
bool idleConnection(Connection& connection);

// Whether a connection kept idle for `idleMs` still reaches its server. A server may have
// ended the session meanwhile (restarted, or it ends idle sessions), which the driver
// learns only from the next statement: after a moment of idleness a server is asked once,
// so that the operation's own statement does not fail in its place. A server that takes
// longer than `boundMs` to answer it is not there.
bool stillConnected(Connection& connection, qint64 idleMs, int boundMs);

// Closes the physical connection, its prepared statements first, and forgets its Qt name.
void closeConnection(IdleConnection connection);

}  // namespace data
