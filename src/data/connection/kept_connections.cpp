#include "data/connection/kept_connections.h"

#include "data/connection/answer_watch.h"
#include "data/connection/connection.h"
#include "data/connection/connection_handles.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QThread>
#include <QTimer>

#include <sqlext.h>
#include <sqlite3.h>

#include <algorithm>

namespace data {

namespace {

// Two: an operation may open a second connection inside its own (a journal entry).
constexpr size_t kMostKept = 2;
constexpr int kKeptMs = 120'000;
// The statements of an operation or two: a row's write, a journal entry, a counter draw.
constexpr size_t kMostPrepared = 8;

bool idleSqlite(sqlite3* handle)
{
    // A statement stepped and not reset holds the file's shared lock, which keeps other
    // workstations from writing; outside a transaction none is, once its query is gone.
    if (sqlite3_get_autocommit(handle) == 0)
        return false;
    for (sqlite3_stmt* s = sqlite3_next_stmt(handle, nullptr); s; s = sqlite3_next_stmt(handle, s))
        if (sqlite3_stmt_busy(s))
            return false;
    // A cache made larger for one large write (up to 128 MB) would keep its pages while
    // kept; only a connection with the library's own cache of 2 MB is.
    constexpr sqlite3_int64 kLibraryCacheSize = -2000;
    sqlite3_stmt* cacheSize = nullptr;
    const bool usual = sqlite3_prepare_v2(handle, "PRAGMA cache_size", -1, &cacheSize, nullptr) == SQLITE_OK
                       && sqlite3_step(cacheSize) == SQLITE_ROW
                       && sqlite3_column_int64(cacheSize, 0) == kLibraryCacheSize;
    sqlite3_finalize(cacheSize);
    return usual;
}

bool idleOdbc(SQLHDBC dbc)
{
    SQLULEN autocommit = SQL_AUTOCOMMIT_OFF;
    SQLULEN dead = SQL_CD_TRUE;
    return SQL_SUCCEEDED(SQLGetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT, &autocommit, 0, nullptr))
           && autocommit == SQL_AUTOCOMMIT_ON
           && SQL_SUCCEEDED(SQLGetConnectAttr(dbc, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr)) && dead == SQL_CD_FALSE;
}

}  // namespace

std::optional<QSqlQuery> PreparedStatements::take(const QString& sql)
{
    const auto it = std::find_if(kept_.begin(), kept_.end(), [&](const auto& k) { return k.first == sql; });
    if (it == kept_.end())
        return std::nullopt;
    QSqlQuery out = std::move(it->second);
    kept_.erase(it);
    return out;
}

void PreparedStatements::keep(const QString& sql, QSqlQuery query)
{
    if (kept_.size() >= kMostPrepared)
        kept_.erase(kept_.begin());
    kept_.emplace_back(sql, std::move(query));
}

KeptConnections::KeptConnections() : thread_(QThread::currentThread()) {}

KeptConnections::~KeptConnections() { closeAll(); }

std::optional<IdleConnection> KeptConnections::take()
{
    if (QThread::currentThread() != thread_)
        return std::nullopt;
    closeExpired();
    if (kept_.empty())
        return std::nullopt;
    // The one idle the shortest time: the least likely to have been closed by the server.
    IdleConnection out = std::move(kept_.back().connection);
    kept_.pop_back();
    return out;
}

std::optional<IdleConnection> KeptConnections::keep(IdleConnection idle)
{
    if (QThread::currentThread() != thread_)
        return idle;
    closeExpired();
    if (kept_.size() >= kMostKept) {
        closeConnection(std::move(kept_.front().connection));
        kept_.erase(kept_.begin());
    }
    idle.idle.start();
    kept_.push_back({std::move(idle), QDeadlineTimer(kKeptMs)});
    scheduleClosing();
    return std::nullopt;
}

void KeptConnections::scheduleClosing()
{
    // Closed on time by the program's event loop, where there is one on this thread: one
    // timer at a time, for the connection idle the longest, however many operations ran.
    QCoreApplication* app = QCoreApplication::instance();
    if (closingScheduled_ || kept_.empty() || !app || thread_ != app->thread())
        return;
    closingScheduled_ = true;
    QTimer::singleShot(kept_.front().until.remainingTime() + 1000, app, [kept = weak_from_this()] {
        if (const std::shared_ptr<KeptConnections> k = kept.lock()) {
            k->closingScheduled_ = false;
            k->closeExpired();
            k->scheduleClosing();
        }
    });
}

void KeptConnections::closeAll()
{
    for (Kept& k : kept_)
        closeConnection(std::move(k.connection));
    kept_.clear();
}

void KeptConnections::closeExpired()
{
    std::erase_if(kept_, [](Kept& k) {
        if (!k.until.hasExpired())
            return false;
        closeConnection(std::move(k.connection));
        return true;
    });
}

bool idleConnection(Connection& connection)
{
    if (!connection.isOpen() || !connection.sql().isOpen())
        return false;
    if (sqlite3* handle = sqliteHandle(connection))
        return idleSqlite(handle);
    if (SQLHDBC dbc = odbcHandle(connection))
        return idleOdbc(dbc);
    return false;
}

bool stillConnected(Connection& connection, qint64 idleMs, int boundMs)
{
    // Operations one after another (a form's cells, a document's parts) ask nothing.
    constexpr qint64 kAskAfterMs = 1000;
    if (idleMs < kAskAfterMs || !odbcHandle(connection))
        return true;
    // The operation then makes a connection of its own, to a server process that answers.
    const ShorterAnswerBound quick(connection.sql().connectionName(), boundMs);
    const CallUnderWay call = connection.calling();
    QSqlQuery probe(connection.sql());
    return probe.exec(QStringLiteral("SELECT 1")) && probe.next();
}

void closeConnection(IdleConnection connection)
{
    connection.prepared.reset();
    stopWatchingAnswers(connection.qtName);
    {
        QSqlDatabase db = QSqlDatabase::database(connection.qtName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connection.qtName);
}

}  // namespace data
