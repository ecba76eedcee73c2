#pragma once

#include "data/connection/connection.h"
#include "data/core/status.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <span>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace data {

// An UPDATE of some text columns of many rows of a table by its whole-number key, run on
// an SQLite connection straight through the sqlite3 library: the rows gathered go in one
// statement as a list of VALUES, each row's key and texts bound as they are. The same rows
// as one JSON parameter (Dialect::updateFromJsonRows) made the library render each row's
// array as a text and parse it again for every column: the daily service texts took about
// a tenth more instructions that way. An updater must not outlive its connection.
class SqliteTextUpdate {
public:
    // Nothing applies (applies() false) where the connection is not SQLite, or its library
    // is older than UPDATE … FROM (3.33): the caller then writes the texts its other way.
    SqliteTextUpdate(Connection& connection, const QString& purpose, const QString& table, const QString& key,
                     const QStringList& columns);
    SqliteTextUpdate(const SqliteTextUpdate&) = delete;
    SqliteTextUpdate& operator=(const SqliteTextUpdate&) = delete;

    bool applies() const { return db_ != nullptr; }

    // One row: its key and the texts of the columns in their order (a null text as an
    // empty one). A count that differs from the columns' is a programming error:
    // std::invalid_argument.
    void add(qint64 key, std::span<const QString> texts);
    // The rows gathered, written by one statement, and none gathered any more; a key
    // without a row changes nothing. The statement for one number of rows is kept for the
    // next send of as many.
    Status send();

private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    QString purpose_;
    QByteArray head_;  // the statement up to its rows
    QByteArray tail_;  // and after them
    int columns_ = 0;
    sqlite3* db_ = nullptr;
    std::unique_ptr<sqlite3_stmt, Finalize> statement_;
    int preparedRows_ = 0;
    std::vector<qint64> keys_;
    // The texts row after row as UTF-8, one after another in one buffer (a QByteArray of
    // each cost more than the rest of the gathering), bound in place until the statement ran.
    QByteArray bytes_;
    std::vector<std::pair<qsizetype, qsizetype>> texts_;  // where each starts in bytes_, its length
};

}  // namespace data
