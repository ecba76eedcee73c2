#include "data/connection/odbc_part_connections.h"

#include "data/connection/answer_watch.h"
#include "data/core/connection_settings.h"
#include "data/work/row_parts.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#include <sqlext.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace data {

namespace {

SQLPOINTER attributeValue(SQLULEN value) { return reinterpret_cast<SQLPOINTER>(value); }

constexpr int kKeptMs = 120'000;

// The kept connections, each with the server it reaches (a digest of the connection string,
// which holds the password) and when it stops being kept.
class KeptConnections {
public:
    ~KeptConnections() { closeAll(); }

    std::unique_ptr<PartConnection> take(const QByteArray& server)
    {
        const std::lock_guard lock(mutex_);
        ++takes_;
        dropExpired();
        const auto it = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.server == server; });
        if (it == kept_.end())
            return nullptr;
        std::unique_ptr<PartConnection> out = std::move(it->connection);
        kept_.erase(it);
        return out;
    }

    void keep(QByteArray server, std::unique_ptr<PartConnection> connection)
    {
        {
            const std::lock_guard lock(mutex_);
            dropExpired();
            // The longest idle goes first when the reading's worth is full.
            if (kept_.size() >= kMostTableConnections)
                kept_.erase(kept_.begin());
            kept_.push_back({std::move(server), std::move(connection), QDeadlineTimer(kKeptMs)});
        }
        // Closed on time by the program's event loop, where there is one to ask; a connection
        // kept on another thread asks it through its queue.
        if (QCoreApplication* app = QCoreApplication::instance()) {
            const auto closeOnTime = [this, app] {
                QTimer::singleShot(kKeptMs + 1000, app, [this] {
                    const std::lock_guard lock(mutex_);
                    dropExpired();
                });
            };
            if (QThread::currentThread() == app->thread())
                closeOnTime();
            else
                QMetaObject::invokeMethod(app, closeOnTime, Qt::QueuedConnection);
        }
    }

    // How many connections to `server` are kept.
    size_t count(const QByteArray& server)
    {
        const std::lock_guard lock(mutex_);
        dropExpired();
        return static_cast<size_t>(
            std::count_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.server == server; }));
    }

    // How many times a reading has asked for a kept connection.
    quint64 takes()
    {
        const std::lock_guard lock(mutex_);
        return takes_;
    }

    void closeAll()
    {
        const std::lock_guard lock(mutex_);
        kept_.clear();
    }

private:
    struct Kept {
        QByteArray server;
        std::unique_ptr<PartConnection> connection;
        QDeadlineTimer until;
    };

    void dropExpired()
    {
        std::erase_if(kept_, [](const Kept& k) { return k.until.hasExpired(); });
    }

    std::mutex mutex_;
    std::vector<Kept> kept_;
    quint64 takes_ = 0;
};

KeptConnections& keptConnections()
{
    static KeptConnections kept;
    return kept;
}

// The thread making connections ahead of a reading; joined before the kept connections go,
// at the end of the process too.
class Preparing {
public:
    ~Preparing() { end(true); }

    void start(const QString& connectionString, QByteArray server, size_t count)
    {
        const std::lock_guard lock(mutex_);
        if (thread_.joinable()) {
            if (!done_)
                return;  // the one under way goes on
            thread_.join();
        }
        done_ = false;
        const quint64 takesBefore = keptConnections().takes();
        thread_ = std::jthread([this, connectionString, server = std::move(server), count, takesBefore](std::stop_token stop) {
            for (size_t k = 0; k < count; ++k) {
                if (stop.stop_requested() || keptConnections().takes() != takesBefore
                    || keptConnections().count(server) >= count)
                    break;
                std::unique_ptr<PartConnection> c;
                {
                    const std::lock_guard connecting(odbcConnecting());
                    c = std::make_unique<PartConnection>(connectionString);
                }
                if (!c->endReading())
                    break;
                c->utf8Texts();  // asked here, not by the reading that takes it
                keptConnections().keep(server, std::move(c));
            }
            done_ = true;
        });
    }

    // Joins the thread, asking it first to make no more when `stop`.
    void end(bool stop)
    {
        const std::lock_guard lock(mutex_);
        if (thread_.joinable()) {
            if (stop)
                thread_.request_stop();
            thread_.join();
        }
    }

private:
    std::mutex mutex_;
    std::jthread thread_;
    std::atomic<bool> done_{true};
};

Preparing& preparing()
{
    keptConnections();  // made first, so gone only after the thread was joined
    static Preparing p;
    return p;
}

QByteArray serverOf(const QString& connectionString)
{
    return QCryptographicHash::hash(connectionString.toUtf8(), QCryptographicHash::Sha256);
}

}  // namespace

PartConnection::PartConnection(const QString& connectionString)
{
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_))) {
        env_ = SQL_NULL_HENV;
        return;
    }
    SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, attributeValue(SQL_OV_ODBC3), 0);
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_))) {
        dbc_ = SQL_NULL_HDBC;
        return;
    }
    const ServerWaits waits;
    SQLSetConnectAttr(dbc_, SQL_ATTR_LOGIN_TIMEOUT, attributeValue(static_cast<SQLULEN>(waits.connectSeconds)), 0);
    std::u16string text = connectionString.toStdU16String();
    const SocketsBefore socketsBefore;
    connected_ = SQL_SUCCEEDED(SQLDriverConnectW(dbc_, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()),
                                                 static_cast<SQLSMALLINT>(text.size()), nullptr, 0, nullptr,
                                                 SQL_DRIVER_NOPROMPT));
    std::fill(text.begin(), text.end(), u'\0');  // it holds the password
    if (!connected_)
        return;
    // A part connection reads a part of a whole table (every employee, say): long work, with
    // its bounds (long_work.h) for as long as it lives; the connection string holds a form's.
    watchAnswers(watchName(), socketsBefore, waits.longAnswerMs, dbc_);
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc_, &statement))) {
        std::u16string sql = QStringLiteral("SET statement_timeout = %1").arg(waits.longStatementMs).toStdU16String();
        const CallUnderWay call(dbc_);
        const bool bounded = SQL_SUCCEEDED(
            SQLExecDirectW(statement, reinterpret_cast<SQLWCHAR*>(sql.data()), static_cast<SQLINTEGER>(sql.size())));
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
        if (bounded)
            return;
    }
    SQLDisconnect(dbc_);
    connected_ = false;
}

bool fetchesUtf8(SQLHDBC dbc)
{
    static constexpr char kSample[] = "\xd0\x96\xd1\x91\xe2\x82\xac";  // "Жё€"
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &statement)))
        return false;
    std::u16string sql = u"SELECT text 'Жё€'";
    const CallUnderWay call(dbc);
    char got[32] = {};
    SQLLEN length = 0;
    const bool same = SQL_SUCCEEDED(SQLExecDirectW(statement, reinterpret_cast<SQLWCHAR*>(sql.data()),
                                                   static_cast<SQLINTEGER>(sql.size())))
                      && SQL_SUCCEEDED(SQLFetch(statement))
                      && SQLGetData(statement, 1, SQL_C_CHAR, got, sizeof got, &length) == SQL_SUCCESS
                      && length == static_cast<SQLLEN>(sizeof kSample - 1)
                      && std::equal(kSample, kSample + sizeof kSample - 1, got);
    SQLFreeStmt(statement, SQL_CLOSE);
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return same;
}

bool PartConnection::utf8Texts()
{
    if (!utf8Texts_)
        utf8Texts_ = connected_ && fetchesUtf8(dbc_);
    return *utf8Texts_;
}

QString PartConnection::watchName() const
{
    return QStringLiteral("part-") + QString::number(reinterpret_cast<quintptr>(this), 16);
}

PartConnection::~PartConnection()
{
    stopWatchingAnswers(watchName());
    if (connected_) {
        SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_ROLLBACK);
        SQLDisconnect(dbc_);
    }
    if (dbc_ != SQL_NULL_HDBC)
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
    if (env_ != SQL_NULL_HENV)
        SQLFreeHandle(SQL_HANDLE_ENV, env_);
}

bool PartConnection::beginRepeatableRead()
{
    return connected_
           && SQL_SUCCEEDED(SQLSetConnectAttr(dbc_, SQL_ATTR_TXN_ISOLATION, attributeValue(SQL_TXN_REPEATABLE_READ), 0))
           && SQL_SUCCEEDED(SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, attributeValue(SQL_AUTOCOMMIT_OFF), 0));
}

bool PartConnection::endReading()
{
    const CallUnderWay call(dbc_);
    return connected_ && SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_ROLLBACK));
}

std::mutex& odbcConnecting()
{
    static std::mutex m;
    return m;
}

std::unique_ptr<PartConnection> keptPartConnection(const QString& connectionString)
{
    return keptConnections().take(serverOf(connectionString));
}

std::unique_ptr<PartConnection> newPartConnection(const QString& connectionString, bool kept)
{
    if (std::unique_ptr<PartConnection> c = kept ? keptPartConnection(connectionString) : nullptr)
        return c;
    const std::lock_guard connecting(odbcConnecting());
    // One made ahead of the reading may have been kept while this thread waited for its turn.
    if (std::unique_ptr<PartConnection> c = kept ? keptPartConnection(connectionString) : nullptr)
        return c;
    return std::make_unique<PartConnection>(connectionString);
}

void keepPartConnection(const QString& connectionString, std::unique_ptr<PartConnection> connection)
{
    if (connection && connection->endReading())
        keptConnections().keep(serverOf(connectionString), std::move(connection));
}

void closeKeptPartConnections()
{
    preparing().end(true);
    keptConnections().closeAll();
}

void preparePartConnections(const QString& connectionString, size_t count)
{
    preparing().start(connectionString, serverOf(connectionString), std::min(count, kMostTableConnections));
}

void waitForPreparedPartConnections() { preparing().end(false); }

}  // namespace data
