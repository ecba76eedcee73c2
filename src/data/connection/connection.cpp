/*
 * Lends physical Qt connections to single operations and takes them back for reuse. connect()
 * first tries the idle ones in the shared store, discarding those that fail its checks, and opens
 * a new one only when none is left. close() offers an idle connection to that store together with
 * its prepared statements, or closes it. The Qt name marks ownership and moves with the object.
 */
#include "data/connection/connection.h"

#include "data/connection/answer_watch.h"
#include "data/connection/connection_handles.h"
#include "data/connection/dialect.h"
#include "data/connection/kept_connections.h"
#include "data/connection/odbc_part_connections.h"

#include <QSqlError>
#include <QUuid>

namespace data {

Connection::Connection(int handle, QString qtName, const Dialect* dialect, QString error,
                       std::weak_ptr<KeptConnections> keeper, std::unique_ptr<PreparedStatements> prepared)
    : handle_(handle), qtName_(std::move(qtName)), dialect_(dialect), error_(std::move(error)),
      keeper_(std::move(keeper)), prepared_(std::move(prepared))
{
}

Connection::Connection(Connection&& other) noexcept
    : handle_(other.handle_), qtName_(std::move(other.qtName_)), dialect_(other.dialect_),
      error_(std::move(other.error_)), keeper_(std::move(other.keeper_)), prepared_(std::move(other.prepared_)),
      keepable_(other.keepable_), waits_(other.waits_)
{
    other.handle_ = -1;
    other.qtName_.clear();
}

Connection& Connection::operator=(Connection&& other) noexcept
{
    if (this != &other) {
        close();
        handle_ = other.handle_;
        qtName_ = std::move(other.qtName_);
        dialect_ = other.dialect_;
        error_ = std::move(other.error_);
        keeper_ = std::move(other.keeper_);
        prepared_ = std::move(other.prepared_);
        keepable_ = other.keepable_;
        waits_ = other.waits_;
        other.handle_ = -1;
        other.qtName_.clear();
    }
    return *this;
}

Connection::~Connection() { close(); }

QSqlDatabase Connection::sql() const { return QSqlDatabase::database(qtName_, false); }

void Connection::close()
{
    if (qtName_.isEmpty())
        return;
    // The store is held weakly, so a connection that outlives it finds none here and is really
    // closed.
    const std::shared_ptr<KeptConnections> keeper = keeper_.lock();
    // This has to be asked while the object still has its name, which the next statement moves
    // out.
    const bool keep = keeper && keepable_ && idleConnection(*this);
    IdleConnection physical{std::move(qtName_), std::move(prepared_), {}};
    qtName_.clear();
    if (keep) {
        // The store may hand the connection back; it is then closed like one that could not be
        // kept.
        if (std::optional<IdleConnection> refused = keeper->keep(std::move(physical)))
            closeConnection(std::move(*refused));
    } else {
        closeConnection(std::move(physical));
    }
    if (handle_ > 0)
        handle_ = -handle_;
}

std::optional<QSqlQuery> Connection::takePrepared(const QString& sql)
{
    return prepared_ ? prepared_->take(sql) : std::nullopt;
}

void Connection::keepPrepared(const QString& sql, QSqlQuery query)
{
    // On a closed connection the query is dropped, as there is no physical connection left to
    // reuse it on.
    if (!isOpen())
        return;
    if (!prepared_)
        prepared_ = std::make_unique<PreparedStatements>();
    prepared_->keep(sql, std::move(query));
}

Database::Database(ConnectionSettings settings)
    : settings_(std::move(settings)), dialect_(makeDialect(settings_.kind)), kept_(std::make_shared<KeptConnections>())
{
}

Database::~Database() = default;

Connection Database::connect()
{
    // Drawn once for each call, so a reused physical connection gets a new handle too, and a
    // failed call uses up a number.
    const int handle = ++lastHandle_;
    while (std::optional<IdleConnection> kept = kept_->take()) {
        const qint64 idleMs = kept->idle.elapsed();
        Connection c(handle, std::move(kept->qtName), dialect_.get(), QString(), kept_, std::move(kept->prepared));
        c.waits_ = settings_.waits;
        // The idle time and the connect bound, turned from seconds into milliseconds (5 becomes
        // 5000), go to the check.
        if (idleConnection(c) && stillConnected(c, idleMs, settings_.waits.connectSeconds * 1000))
            return c;
        // Without this the destructor at the end of the pass could put the rejected connection
        // back in the store, for take() to return again.
        c.closeAfterUse();
    }
    const QString qtName = QStringLiteral("shtatoria-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString error;
    {
        QSqlDatabase db = dialect_->addDatabase(settings_, qtName);
        // Through ODBC in turn with the reading connections made on other threads.
        std::unique_lock<std::mutex> connecting;
        std::optional<SocketsBefore> socketsBefore;
        if (db.driverName() == QLatin1String("QODBC")) {
            // The order matters: lock, list the sockets, then open. The watch looks for the one
            // TCP socket absent from the list; a second new one would leave the connection
            // unwatched.
            connecting = std::unique_lock(odbcConnecting());
            socketsBefore.emplace();
        }
        if (!db.open()) {
            // A driver may echo the connection string with the password in it.
            error = maskPasswords(db.lastError().text());
        } else {
            if (socketsBefore)
                watchAnswers(qtName, *socketsBefore, settings_.waits.answerMs, odbcHandle(db));
            dialect_->opened(db, settings_);
        }
    }
    // The scope above has ended by now, so no QSqlDatabase copy is in use when the name is
    // removed.
    if (!error.isEmpty()) {
        QSqlDatabase::removeDatabase(qtName);
        return Connection(-1, QString(), dialect_.get(), error);
    }
    Connection c(handle, qtName, dialect_.get(), QString(), kept_);
    c.waits_ = settings_.waits;
    return c;
}

}  // namespace data
