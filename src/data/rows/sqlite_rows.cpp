#include "data/rows/sqlite_rows.h"

#include "data/connection/dialect.h"
#include "data/rows/table_shape.h"
#include "data/core/parts.h"
#include "data/work/row_parts.h"
#include "data/work/sqlite_row_reader.h"

#include <QByteArray>
#include <QSqlDriver>

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace data {

namespace {

// Binds the parameters as Qt's driver would; false for a kind left to it.
bool bindParams(sqlite3_stmt* statement, const QVariantList& params)
{
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& p = params.at(i);
        const int at = i + 1;
        int rc = SQLITE_OK;
        if (p.isNull()) {
            rc = sqlite3_bind_null(statement, at);
        } else {
            switch (p.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong: rc = sqlite3_bind_int64(statement, at, p.toLongLong()); break;
            case QMetaType::Double: rc = sqlite3_bind_double(statement, at, p.toDouble()); break;
            case QMetaType::QString: {
                const QString* text = static_cast<const QString*>(p.constData());
                rc = sqlite3_bind_text16(statement, at, text->utf16(), static_cast<int>(text->size() * 2),
                                         SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QByteArray: {
                const QByteArray* bytes = static_cast<const QByteArray*>(p.constData());
                rc = sqlite3_bind_blob(statement, at, bytes->constData(), static_cast<int>(bytes->size()),
                                       SQLITE_TRANSIENT);
                break;
            }
            default: return false;
            }
        }
        if (rc != SQLITE_OK)
            return false;
    }
    return true;
}

struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    bool prepare(sqlite3* db, const QByteArray& sql)
    {
        return sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &handle, nullptr) == SQLITE_OK;
    }
};

// A read transaction on a connection that had none. Once it has read, it holds the
// database's shared lock to its end: no connection can commit meanwhile, so what other
// connections read then is the state this one sees.
class ReadTransaction {
public:
    explicit ReadTransaction(sqlite3* db)
        : db_(db), open_(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK)
    {
    }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;
    ~ReadTransaction()
    {
        if (open_ && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    bool open() const { return open_; }

private:
    sqlite3* db_;
    bool open_;
};

// The lowest and the highest row id of the table, found without reading its rows.
std::optional<std::pair<sqlite3_int64, sqlite3_int64>> rowIdRange(sqlite3* db, const TableDef& table)
{
    const QString from = QStringLiteral(" FROM ") + Dialect::quote(QString::fromLatin1(table.name));
    sqlite3_int64 ends[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        Statement statement;
        const QString sql = (k == 0 ? QStringLiteral("SELECT min(rowid)") : QStringLiteral("SELECT max(rowid)")) + from;
        if (!statement.prepare(db, sql.toUtf8()) || sqlite3_step(statement.handle) != SQLITE_ROW
            || sqlite3_column_type(statement.handle, 0) == SQLITE_NULL)
            return std::nullopt;
        ends[k] = sqlite3_column_int64(statement.handle, 0);
    }
    return std::pair{ends[0], ends[1]};
}

// A read-only connection of its own for a part, made when the part first needs it.
class ApartConnection {
public:
    explicit ApartConnection(const char* file) : file_(file) {}
    ApartConnection(const ApartConnection&) = delete;
    ApartConnection& operator=(const ApartConnection&) = delete;
    ~ApartConnection() { sqlite3_close_v2(db_); }
    sqlite3* handle()
    {
        if (!db_ && sqlite3_open_v2(file_, &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
            failed_ = true;
        }
        return failed_ ? nullptr : db_;
    }

private:
    const char* file_;
    sqlite3* db_ = nullptr;
    bool failed_ = false;
};

}  // namespace

namespace {

// Reads `tables` in pieces of their row ids at once, the first on `db`, which holds a read
// transaction: the other connections read under its shared lock, so every piece sees one
// state of the database. False, with nothing read, when they are not worth `leastConnections`
// connections, or a piece could not be read: one that would have to wait (another workstation
// about to commit) gives up at once, and the caller reads on its own connection.
bool readPieces(sqlite3* db, std::vector<TableRead>& tables, size_t leastConnections)
{
    const char* file = sqlite3_db_filename(db, "main");
    if (!file || !*file || !sqlite3_threadsafe())
        return false;
    std::vector<KeyPiece> pieces = keyPieces(tables, rowIdRanges(db, tables), kMostTableConnections);
    const size_t parts = connectionsFor(pieces);
    if (parts < leastConnections)
        return false;
    std::vector<std::unique_ptr<sqlite::RowReader>> readers;
    std::vector<QString> selects;
    for (const TableRead& t : tables) {
        readers.push_back(std::make_unique<sqlite::RowReader>(db, *t.table));
        selects.push_back(selectStatement(*t.table));
    }
    std::vector<std::unique_ptr<ApartConnection>> apart;
    for (size_t k = 0; k < parts; ++k)
        apart.push_back(std::make_unique<ApartConnection>(file));
    runQueued(parts, pieces.size(), [&](size_t part, size_t item) {
        KeyPiece& p = pieces[item];
        sqlite3* on = part == 0 ? db : apart[part]->handle();
        const QString condition = pieceCondition(p, QStringLiteral("rowid"));
        const QString sql = selects[p.table] + (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition)
                            + QStringLiteral(" ORDER BY rowid");
        Statement statement;
        p.rows = emptyRows(*tables[p.table].table, p);
        p.read = on && statement.prepare(on, sql.toUtf8())
                 && readers[p.table]->readAll(statement.handle, p.rows) == SQLITE_DONE;
    });
    return joinPieces(pieces, tables);
}

}  // namespace

std::vector<KeyRange> rowIdRanges(sqlite3* db, const std::vector<TableRead>& tables)
{
    std::vector<KeyRange> ranges(tables.size());
    for (size_t k = 0; k < tables.size(); ++k)
        if (const auto range = rowIdRange(db, *tables[k].table))
            ranges[k] = std::pair<qint64, qint64>{range->first, range->second};
    return ranges;
}

bool readSqliteTables(Connection& connection, std::vector<TableRead>& tables)
{
    sqlite3* db = sqliteHandle(connection);
    if (!db || tables.size() < 2 || !sqlite3_get_autocommit(db))
        return false;
    // The first reading in it takes the shared lock the other connections read under.
    ReadTransaction transaction(db);
    return transaction.open() && readPieces(db, tables, 2);
}

std::optional<Status> readSqliteRows(Connection& connection, const TableDef& table, const QString& select,
                                     const QString& where, const QVariantList& params, WorkTable& into)
{
    sqlite3* db = sqliteHandle(connection);
    if (!db)
        return std::nullopt;
    const QString purpose = QStringLiteral("чтение данных (") + QString::fromLatin1(table.name) + QLatin1Char(')');
    auto failure = [&] { return Status::failure(purpose, QString::fromUtf8(sqlite3_errmsg(db))); };

    Statement statement;
    QString sql = select;
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    else
        sql += QStringLiteral(" ORDER BY rowid");
    if (!statement.prepare(db, sql.toUtf8()))
        return failure();
    if (!bindParams(statement.handle, params))
        return std::nullopt;
    if (sqlite3_column_count(statement.handle) != static_cast<int>(table.columns.size()))
        return Status::failure(purpose, QStringLiteral("число столбцов запроса не совпадает с описанием таблицы"));

    const sqlite::RowReader reader(db, table);
    RowBlock rows = emptyRows(table);
    // Rows another connection reads could not show what this one has not committed yet.
    std::optional<ReadTransaction> transaction;
    if (where.isEmpty() && sqlite3_get_autocommit(db))
        transaction.emplace(db);
    // A large table is read in pieces at once; a small one, or one that could not be, here.
    std::vector<TableRead> whole{{&table, {}, false}};
    if (transaction && transaction->open() && readPieces(db, whole, 2)) {
        rows = std::move(whole.front().rows);
    } else {
        if (reader.readAll(statement.handle, rows) != SQLITE_DONE)
            return failure();
        rows.squeeze();
    }
    into.appendRows(std::move(rows));
    return Status{};
}

}  // namespace data
