#include "data/rows/odbc_rows.h"

#include "data/connection/dialect.h"
#include "data/rows/table_shape.h"
#include "data/connection/odbc_part_connections.h"
#include "data/core/parts.h"
#include "data/work/record_text.h"
#include "data/work/row_parts.h"
#include "data/work/values.h"

#include <QSqlDriver>
#include <QStringList>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <iterator>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace data {

namespace {

// A PostgreSQL server sends each row as the text of one record: the driver then hands out
// one value a row in place of one a column, which took most of the time of a large table.
// Every kind of column has a text there, binary data and identifiers included.
bool asRecords(Connection& connection)
{
    return connection.dialect().kind() == ServerKind::PostgreSql;
}

QString recordSelect(const TableDef& table)
{
    return QStringLiteral("SELECT ROW(") + columnList(table) + QStringLiteral(")::text FROM ")
           + Dialect::quote(QString::fromLatin1(table.name));
}

bool readable(const TableDef& table)
{
    for (const ColumnDef& c : table.columns)
        if (c.kind == ColumnKind::Binary || c.kind == ColumnKind::Guid)
            return false;
    return true;
}

struct Statement {
    SQLHSTMT handle = SQL_NULL_HSTMT;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement()
    {
        if (handle != SQL_NULL_HSTMT) {
            SQLFreeStmt(handle, SQL_CLOSE);
            SQLFreeHandle(SQL_HANDLE_STMT, handle);
        }
    }
};

// The first diagnostic of the statement, as the server or the driver worded it.
QString diagnostic(SQLHSTMT statement)
{
    SQLWCHAR state[6] = {};
    SQLWCHAR text[1024] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    const SQLRETURN rc =
        SQLGetDiagRecW(SQL_HANDLE_STMT, statement, 1, state, &native, text, SQLSMALLINT{1024}, &length);
    if (!SQL_SUCCEEDED(rc))
        return QStringLiteral("ошибка ODBC");
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text), std::min<qsizetype>(length, 1023));
}

// Reads the values of one row, column by column as the ODBC rules ask.
class RowValues {
public:
    explicit RowValues(SQLHSTMT statement, size_t chunk = kChunk) : statement_(statement), text_(chunk) {}

    // The text of a column, null for SQL NULL; false when the driver failed.
    bool text(SQLUSMALLINT column, QString& out)
    {
        QStringView view;
        bool null = false;
        if (!textView(column, view, null))
            return false;
        out = null ? QString() : view.toString();
        return true;
    }

    // The text of a column as a view that lasts until the next call; false when the driver failed.
    bool textView(SQLUSMALLINT column, QStringView& out, bool& null)
    {
        return pieceView(column, SQL_C_WCHAR, text_, long_, out, null);
    }

    // The bytes of a column fetched as SQL_C_CHAR, as a view that lasts until the next call;
    // false when the driver failed.
    bool bytesView(SQLUSMALLINT column, QByteArrayView& out, bool& null)
    {
        if (bytes_.empty())
            bytes_.resize(text_.size() * sizeof(SQLWCHAR));
        return pieceView(column, SQL_C_CHAR, bytes_, longBytes_, out, null);
    }

    template <class Value>
    bool number(SQLUSMALLINT column, SQLSMALLINT form, Value& out, bool& null)
    {
        SQLLEN indicator = 0;
        const SQLRETURN rc = SQLGetData(statement_, column, form, &out, sizeof(Value), &indicator);
        null = indicator == SQL_NULL_DATA;
        return SQL_SUCCEEDED(rc);
    }

private:
    static QStringView viewOf(const SQLWCHAR* units, qsizetype n)
    {
        return QStringView(reinterpret_cast<const char16_t*>(units), n);
    }
    static QByteArrayView viewOf(const char* bytes, qsizetype n) { return QByteArrayView(bytes, n); }

    // The column fetched as `form` into `buffer`, as a view of it or, for a value longer
    // than the buffer, of the pieces joined in `joined`.
    template <class Unit, class View, class Joined>
    bool pieceView(SQLUSMALLINT column, SQLSMALLINT form, std::vector<Unit>& buffer, Joined& joined, View& out, bool& null)
    {
        out = {};
        null = false;
        bool any = false;
        for (;;) {
            SQLLEN indicator = 0;
            const SQLRETURN rc = SQLGetData(statement_, column, form, buffer.data(),
                                            static_cast<SQLLEN>(buffer.size() * sizeof(Unit)), &indicator);
            if (rc == SQL_NO_DATA)
                return true;
            if (!SQL_SUCCEEDED(rc))
                return false;
            if (indicator == SQL_NULL_DATA) {
                null = true;
                return true;
            }
            // A longer value comes in pieces, each filling the buffer but for its final zero.
            const qsizetype room = static_cast<qsizetype>(buffer.size()) - 1;
            const SQLLEN units = indicator / static_cast<SQLLEN>(sizeof(Unit));
            const qsizetype got = indicator == SQL_NO_TOTAL || units > room ? room : static_cast<qsizetype>(units);
            const View piece = viewOf(buffer.data(), got);
            if (rc == SQL_SUCCESS && !any) {
                out = piece;
                return true;
            }
            if (!any)
                joined.clear();
            joined.append(piece);
            any = true;
            if (rc == SQL_SUCCESS) {
                out = joined;
                return true;
            }
        }
    }

    static constexpr size_t kChunk = 512;
    SQLHSTMT statement_;
    std::vector<SQLWCHAR> text_;
    QString long_;
    std::vector<char> bytes_;
    QByteArray longBytes_;
};

// The value as fromServer() makes it of what Qt's driver hands back; false when the driver failed.
bool fieldValue(RowValues& values, SQLUSMALLINT column, const ColumnDef& def, QVariant& out)
{
    bool null = false;
    switch (def.kind) {
    case ColumnKind::Number: {
        double d = 0;
        if (!values.number(column, SQL_C_DOUBLE, d, null))
            return false;
        out = fromServer(def, null ? QVariant() : QVariant(d));
        return true;
    }
    case ColumnKind::Integer:
    case ColumnKind::Logical: {
        SQLBIGINT n = 0;
        if (!values.number(column, SQL_C_SBIGINT, n, null))
            return false;
        out = fromServer(def, null ? QVariant() : QVariant(qint64{n}));
        return true;
    }
    case ColumnKind::Text:
    case ColumnKind::Memo:
    case ColumnKind::DateText:
    case ColumnKind::DateTimeText:
    case ColumnKind::Guid:
    case ColumnKind::Binary: {
        QString text;
        if (!values.text(column, text))
            return false;
        out = fromServer(def, text.isNull() ? QVariant() : QVariant(std::move(text)));
        return true;
    }
    }
    return false;
}

// How a statement's answer holds a row: a value per column, or one record text (see
// record_text.h), fetched as UTF-16 or as the server's UTF-8 (PartConnection::utf8Texts).
enum class RowForm { Columns, Record, Utf8Record };

// Runs the statement on the connection and appends its rows; the driver's reason when it failed.
std::optional<QString> readRows(SQLHDBC dbc, const QString& sql, const TableDef& table, RowForm form, RowBlock& rows)
{
    const CallUnderWay call(dbc);
    Statement statement;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &statement.handle)))
        return QStringLiteral("ODBC не выделил оператор");
    std::u16string text = sql.toStdU16String();
    if (!SQL_SUCCEEDED(SQLExecDirectW(statement.handle, reinterpret_cast<SQLWCHAR*>(text.data()),
                                      static_cast<SQLINTEGER>(text.size()))))
        return diagnostic(statement.handle);
    SQLSMALLINT columns = 0;
    const bool oneRecord = form != RowForm::Columns;
    const size_t expected = oneRecord ? 1 : table.columns.size();
    if (!SQL_SUCCEEDED(SQLNumResultCols(statement.handle, &columns)) || columns != static_cast<SQLSMALLINT>(expected))
        return QStringLiteral("число столбцов запроса не совпадает с описанием таблицы");

    // A record of the employee table is about two thousand characters: one piece mostly.
    RowValues values(statement.handle, oneRecord ? 8192 : 512);
    for (;;) {
        const SQLRETURN rc = SQLFetch(statement.handle);
        if (rc == SQL_NO_DATA)
            return std::nullopt;
        if (!SQL_SUCCEEDED(rc))
            return diagnostic(statement.handle);
        if (oneRecord) {
            bool null = false;
            bool fetched = false;
            bool added = false;
            if (form == RowForm::Utf8Record) {
                QByteArrayView record;
                fetched = values.bytesView(1, record, null);
                added = fetched && addRecord(record, table, rows);
            } else {
                QStringView record;
                fetched = values.textView(1, record, null);
                added = fetched && addRecord(record, table, rows);
            }
            if (!fetched)
                return diagnostic(statement.handle);
            if (!added)
                return QStringLiteral("строка таблицы пришла в неожиданном виде");
            continue;
        }
        std::vector<QVariant> row(table.columns.size());
        for (SQLSMALLINT c = 0; c < columns; ++c)
            if (!fieldValue(values, static_cast<SQLUSMALLINT>(c + 1), table.columns[static_cast<size_t>(c)],
                            row[static_cast<size_t>(c)]))
                return diagnostic(statement.handle);
        rows.appendRow(row);
    }
}

// The texts of every row of a statement's answer; empty when it failed.
std::optional<std::vector<QStringList>> allRows(SQLHDBC dbc, const QString& sql)
{
    const CallUnderWay call(dbc);
    Statement statement;
    std::u16string text = sql.toStdU16String();
    SQLSMALLINT columns = 0;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &statement.handle))
        || !SQL_SUCCEEDED(SQLExecDirectW(statement.handle, reinterpret_cast<SQLWCHAR*>(text.data()),
                                         static_cast<SQLINTEGER>(text.size())))
        || !SQL_SUCCEEDED(SQLNumResultCols(statement.handle, &columns)))
        return std::nullopt;
    RowValues values(statement.handle);
    std::vector<QStringList> rows;
    for (;;) {
        const SQLRETURN rc = SQLFetch(statement.handle);
        if (rc == SQL_NO_DATA)
            return rows;
        if (!SQL_SUCCEEDED(rc))
            return std::nullopt;
        QStringList row;
        for (SQLSMALLINT c = 1; c <= columns; ++c) {
            QString value;
            if (!values.text(static_cast<SQLUSMALLINT>(c), value))
                return std::nullopt;
            row << value;
        }
        rows.push_back(std::move(row));
    }
}

// The texts of the first row of a statement's answer; empty when it failed or gave none.
std::optional<QStringList> firstRow(SQLHDBC dbc, const QString& sql)
{
    std::optional<std::vector<QStringList>> rows = allRows(dbc, sql);
    if (!rows || rows->empty())
        return std::nullopt;
    return std::move(rows->front());
}

bool execute(SQLHDBC dbc, const QString& sql)
{
    const CallUnderWay call(dbc);
    Statement statement;
    std::u16string text = sql.toStdU16String();
    return SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &statement.handle))
           && SQL_SUCCEEDED(SQLExecDirectW(statement.handle, reinterpret_cast<SQLWCHAR*>(text.data()),
                                           static_cast<SQLINTEGER>(text.size())));
}

// A snapshot name as the server makes them ("00000003-0000001B-1"), nothing else.
bool plainSnapshotName(const QString& name)
{
    if (name.isEmpty() || name.size() > 64)
        return false;
    for (QChar c : name)
        if (!(c.isDigit() || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f') || c == u'-'))
            return false;
    return true;
}

// Connections of their own to the server of the program's connection, each in a
// repeatable-read transaction of one snapshot, so all of them read one state of the
// database. They are kept for the next reading when done with.
class PartConnections {
public:
    explicit PartConnections(QString connectionString) : connectionString_(std::move(connectionString)) {}
    PartConnections(PartConnections&&) = default;
    PartConnections(const PartConnections&) = delete;
    PartConnections& operator=(const PartConnections&) = delete;
    ~PartConnections()
    {
        for (std::unique_ptr<PartConnection>& c : connections_)
            keepPartConnection(connectionString_, std::move(c));
    }

    void add(std::unique_ptr<PartConnection> connection) { connections_.push_back(std::move(connection)); }
    PartConnection& operator[](size_t k) { return *connections_[k]; }

private:
    QString connectionString_;
    std::vector<std::unique_ptr<PartConnection>> connections_;
};

// A connection for a part: a kept one where there is one, else a new one; in a
// repeatable-read transaction the next statement opens.
std::unique_ptr<PartConnection> partConnection(const QString& connectionString, bool kept)
{
    std::unique_ptr<PartConnection> c = newPartConnection(connectionString, kept);
    c->utf8Texts();  // asked outside the reading's transaction, where no statement may come first
    return c->beginRepeatableRead() ? std::move(c) : nullptr;
}

// Runs read(connection, item) for every item 0 … items - 1 on `count` connections of one
// snapshot; false when the first connection could not be had, or an item was not read
// (read returns false). The first connection exports the snapshot of its transaction and
// starts reading at once, while one thread makes the others, one after another (see
// odbcConnecting()), or takes those kept or made ahead of the reading; each takes the snapshot
// up and joins in as it comes. One that cannot be had leaves its share to the others.
template <class Read>
bool readInSnapshot(const QString& connectionString, size_t count, size_t items, bool kept, const Read& read)
{
    PartConnections own(connectionString);
    std::unique_ptr<PartConnection> first = partConnection(connectionString, kept);
    if (!first)
        return false;
    const std::optional<QStringList> exported = firstRow(first->handle(), QStringLiteral("SELECT pg_export_snapshot()"));
    own.add(std::move(first));
    if (!exported || exported->size() != 1 || !plainSnapshotName(exported->front()))
        return false;
    const QString takeUp = QStringLiteral("SET TRANSACTION SNAPSHOT '%1'").arg(exported->front());

    // Part 0, the calling thread, reads on the first connection; part 1 makes the others, and
    // part k + 1 reads on the k-th of them once it is made.
    std::vector<std::unique_ptr<PartConnection>> others(count);
    std::vector<char> settled(count, 0);
    std::mutex mutex;
    std::condition_variable connected;
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    const auto readOn = [&](PartConnection& on) {
        for (size_t item = next.fetch_add(1); item < items; item = next.fetch_add(1))
            if (!read(on, item))
                failed = true;
    };
    runInParts(count + 1, [&](size_t part) {
        if (part == 0) {
            readOn(own[0]);
        } else if (part == 1) {
            for (size_t k = 1; k < count; ++k) {
                std::unique_ptr<PartConnection> c = next < items ? partConnection(connectionString, kept) : nullptr;
                if (c && !execute(c->handle(), takeUp))
                    c.reset();
                {
                    const std::lock_guard lock(mutex);
                    others[k] = std::move(c);
                    settled[k] = 1;
                }
                connected.notify_all();
            }
        } else {
            PartConnection* on = nullptr;
            {
                std::unique_lock lock(mutex);
                connected.wait(lock, [&] { return settled[part - 1] != 0; });
                on = others[part - 1].get();
            }
            if (on)
                readOn(*on);
        }
    });
    for (std::unique_ptr<PartConnection>& c : others)
        if (c)
            own.add(std::move(c));
    return !failed && next >= items;
}

// Such a reading on kept connections where there are, else on new ones. A kept connection the
// server has closed since (it was restarted, or ends idle sessions) fails its first
// statement: the reading then starts again on new connections only.
template <class Read>
bool readInSnapshot(Connection& connection, size_t count, size_t items, const Read& read)
{
    const QString connectionString = connection.sql().databaseName();
    if (readInSnapshot(connectionString, count, items, true, read))
        return true;
    closeKeptPartConnections();
    return readInSnapshot(connectionString, count, items, false, read);
}

// Whether the program's connection is outside a transaction of its own: other connections
// could not see what it has not committed.
bool outsideTransaction(SQLHDBC dbc)
{
    SQLULEN autocommit = SQL_AUTOCOMMIT_OFF;
    return SQL_SUCCEEDED(SQLGetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT, &autocommit, 0, nullptr))
           && autocommit == SQL_AUTOCOMMIT_ON;
}

// The column of the table's whole-number key, or none.
const ColumnDef* wholeNumberKey(const TableDef& table)
{
    if (!table.key)
        return nullptr;
    for (const ColumnDef& c : table.columns)
        if (qstrcmp(c.name, table.key) == 0)
            return c.kind == ColumnKind::Integer ? &c : nullptr;
    return nullptr;
}

}  // namespace

std::vector<KeyRange> keyRanges(SQLHDBC dbc, const std::vector<TableRead>& tables)
{
    std::vector<KeyRange> out(tables.size());
    QStringList selects;
    for (size_t k = 0; k < tables.size(); ++k)
        if (const ColumnDef* key = wholeNumberKey(*tables[k].table))
            selects << QStringLiteral("SELECT %1, min(%2), max(%2) FROM %3")
                           .arg(k)
                           .arg(Dialect::quote(QString::fromLatin1(key->name)),
                                Dialect::quote(QString::fromLatin1(tables[k].table->name)));
    if (selects.isEmpty())
        return out;
    const std::optional<std::vector<QStringList>> rows = allRows(dbc, selects.join(QStringLiteral(" UNION ALL ")));
    if (!rows)
        return out;
    for (const QStringList& row : *rows) {
        bool ok[3] = {false, false, false};
        const size_t k = row.size() == 3 ? row[0].toULongLong(&ok[0]) : 0;
        const qint64 low = row.size() == 3 ? row[1].toLongLong(&ok[1]) : 0;
        const qint64 high = row.size() == 3 ? row[2].toLongLong(&ok[2]) : 0;
        if (ok[0] && ok[1] && ok[2] && k < tables.size() && low <= high)
            out[k] = std::pair{low, high};
    }
    return out;
}

namespace {

QString pieceSql(const TableRead& table, const KeyPiece& piece)
{
    const QString key = Dialect::quote(QString::fromLatin1(table.table->key));
    const QString condition = pieceCondition(piece, key);
    const QString sql = recordSelect(*table.table);
    return condition.isEmpty() ? sql : sql + QStringLiteral(" WHERE ") + condition + QStringLiteral(" ORDER BY ") + key;
}

// Reads `tables` of a PostgreSQL server in pieces of their whole-number keys at once, each
// on a connection of its own in one snapshot, so every piece sees one state of the
// database. False, with nothing read, when they are not worth `leastConnections`
// connections, when the program's connection is in a transaction of its own (the other
// connections could not see what it has not committed), or when a piece could not be read.
bool readPieces(Connection& connection, SQLHDBC dbc, std::vector<TableRead>& tables, size_t leastConnections)
{
    if (!asRecords(connection) || !outsideTransaction(dbc))
        return false;
    // The key ranges are read before the snapshot is taken: a row added in between lies past
    // them, in a table's open-ended last piece.
    std::vector<KeyPiece> pieces = keyPieces(tables, keyRanges(dbc, tables), kMostTableConnections);
    const size_t parts = connectionsFor(pieces);
    if (parts < leastConnections)
        return false;
    const bool whole = readInSnapshot(connection, parts, pieces.size(), [&](PartConnection& on, size_t item) {
        KeyPiece& p = pieces[item];
        const TableRead& t = tables[p.table];
        p.rows = emptyRows(*t.table, p);  // of a reading started again too
        const RowForm form = on.utf8Texts() ? RowForm::Utf8Record : RowForm::Record;
        p.read = !readRows(on.handle(), pieceSql(t, p), *t.table, form, p.rows);
        return p.read;
    });
    return whole && joinPieces(pieces, tables);
}

}  // namespace

bool readOdbcTables(Connection& connection, std::vector<TableRead>& tables)
{
    SQLHDBC dbc = odbcHandle(connection);
    return dbc && tables.size() >= 2 && readPieces(connection, dbc, tables, 2);
}

void prepareReadingConnections(Connection& connection, const QStringList& tables)
{
    SQLHDBC dbc = odbcHandle(connection);
    if (!dbc || !asRecords(connection) || !outsideTransaction(dbc))
        return;
    // A new database has none of them yet: the catalogue says which are there, where a
    // statement reading the others would fail (and leave its error in the server's log).
    const QStringList existing = connection.dialect().existingTables(connection);
    std::vector<TableRead> reads;
    for (const QString& name : tables)
        if (const TableDef* def = findTable(name); def && existing.contains(name.toLower()))
            reads.push_back({def, {}, false});
    if (reads.empty())
        return;
    // As many as the reading would make (readPieces).
    const size_t parts = connectionsFor(keyPieces(reads, keyRanges(dbc, reads), kMostTableConnections));
    if (parts >= 2)
        preparePartConnections(connection.sql().databaseName(), parts);
}

std::optional<Status> readOdbcRows(Connection& connection, const TableDef& table, const QString& select,
                                   const QString& where, const QVariantList& params, WorkTable& into)
{
    SQLHDBC dbc = odbcHandle(connection);
    if (!dbc || !params.isEmpty())
        return std::nullopt;
    const RowForm form = asRecords(connection) ? RowForm::Record : RowForm::Columns;
    if (form == RowForm::Columns && !readable(table))
        return std::nullopt;
    const QString statement = form == RowForm::Record ? recordSelect(table) : select;
    RowBlock rows = emptyRows(table);
    // A large table is read in pieces at once; a small one, or one that could not be, here.
    std::vector<TableRead> whole{{&table, {}, false}};
    if (where.isEmpty() && readPieces(connection, dbc, whole, 2)) {
        rows = std::move(whole.front().rows);
    } else if (std::optional<QString> error =
                   readRows(dbc, where.isEmpty() ? statement : statement + QStringLiteral(" WHERE ") + where, table,
                            form, rows)) {
        return Status::failure(QStringLiteral("чтение данных (") + QString::fromLatin1(table.name) + QLatin1Char(')'), *error);
    } else {
        rows.squeeze();
    }
    into.appendRows(std::move(rows));
    return Status{};
}

}  // namespace data
