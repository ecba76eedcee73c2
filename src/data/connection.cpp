/*
 * Opens a uniquely named Qt SQL connection for each request and hands it out as a move-only owner
 * that closes and unregisters it when destroyed. The dialect sets up the driver, connect() opens
 * it, and the result carries either a positive handle or -1 with a masked error text. The Qt name
 * marks ownership: an empty one means there is nothing to close.
 */
#include "data/connection.h"

#include "data/dialect.h"

#include <QSqlError>
#include <QUuid>

namespace data {

Connection::Connection(int handle, QString qtName, const Dialect* dialect, QString error)
    : handle_(handle), qtName_(std::move(qtName)), dialect_(dialect), error_(std::move(error))
{
}

Connection::Connection(Connection&& other) noexcept
    : handle_(other.handle_), qtName_(std::move(other.qtName_)), dialect_(other.dialect_),
      error_(std::move(other.error_))
{
    other.handle_ = -1;
    other.qtName_.clear();
}

Connection& Connection::operator=(Connection&& other) noexcept
{
    if (this != &other) {
        // Overwriting the name without closing first would leave the old connection registered
        // with Qt.
        close();
        handle_ = other.handle_;
        qtName_ = std::move(other.qtName_);
        dialect_ = other.dialect_;
        error_ = std::move(other.error_);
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
    {
        // The inner scope ends this copy before removeDatabase(), since Qt wants no copy in use
        // when a name is removed.
        QSqlDatabase db = QSqlDatabase::database(qtName_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(qtName_);
    qtName_.clear();
    // Handle 7 becomes -7: isOpen() turns false, yet the number stays recognisable.
    if (handle_ > 0)
        handle_ = -handle_;
}

Database::Database(ConnectionSettings settings)
    : settings_(std::move(settings)), dialect_(makeDialect(settings_.kind))
{
}

Database::~Database() = default;

Connection Database::connect()
{
    const int handle = ++lastHandle_;
    const QString qtName = QStringLiteral("shtatoria-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString error;
    {
        QSqlDatabase db = dialect_->addDatabase(settings_, qtName);
        if (!db.open()) {
            // A driver may echo the connection string with the password in it.
            error = maskPasswords(db.lastError().text());
        }
    }
    if (!error.isEmpty()) {
        QSqlDatabase::removeDatabase(qtName);
        return Connection(-1, QString(), dialect_.get(), error);
    }
    return Connection(handle, qtName, dialect_.get(), QString());
}

}  // namespace data
