#pragma once

#include "data/connection_settings.h"
#include "data/status.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace data {

class Dialect;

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
    // Why the connection failed; holds no part of the connection string.
    const QString& error() const { return error_; }
    void close();

private:
    friend class Database;
    Connection(int handle, QString qtName, const Dialect* dialect, QString error);

    int handle_ = -1;
    QString qtName_;
    const Dialect* dialect_ = nullptr;
    QString error_;
};

// The database of the process: how to reach it and its dialect. Every operation asks it
// for a fresh connection; none is kept between operations.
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
    int lastHandle_ = 0;
};

}  // namespace data
