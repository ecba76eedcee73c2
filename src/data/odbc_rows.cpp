#include "data/odbc_rows.h"

#include "data/dialect.h"
#include "data/parts.h"
#include "data/row_parts.h"
#include "data/values.h"

#include <QSqlDriver>
#include <QStringList>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace data {

namespace {

SQLHDBC odbcHandle(Connection& connection)
{
    if (!connection.isOpen())
        return nullptr;
    const QSqlDatabase db = connection.sql();
    const QSqlDriver* driver = db.driver();
    if (!driver || db.driverName() != QLatin1String("QODBC"))
        return nullptr;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || handle.metaType() != QMetaType::fromType<void*>())
        return nullptr;
    return *static_cast<SQLHDBC const*>(handle.constData());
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
    explicit RowValues(SQLHSTMT statement) : statement_(statement), text_(kChunk) {}

    // The text of a column, null for SQL NULL; false when the driver failed.
    bool text(SQLUSMALLINT column, QString& out)
    {
        out = QString();
        bool any = false;
        for (;;) {
            SQLLEN indicator = 0;
            const SQLRETURN rc = SQLGetData(statement_, column, SQL_C_WCHAR, text_.data(),
                                            static_cast<SQLLEN>(text_.size() * sizeof(SQLWCHAR)), &indicator);
            if (rc == SQL_NO_DATA)
                return true;
            if (!SQL_SUCCEEDED(rc))
                return false;
            if (indicator == SQL_NULL_DATA)
                return true;
            // A longer text comes in pieces, each filling the buffer but for its final zero.
            const qsizetype room = static_cast<qsizetype>(text_.size()) - 1;
            const qsizetype got = indicator == SQL_NO_TOTAL || indicator / static_cast<SQLLEN>(sizeof(SQLWCHAR)) > room
                                      ? room
                                      : static_cast<qsizetype>(indicator / static_cast<SQLLEN>(sizeof(SQLWCHAR)));
            const QStringView piece(reinterpret_cast<const char16_t*>(text_.data()), got);
            if (!any)
                out = piece.toString();
            else
                out += piece;
            any = true;
            if (rc == SQL_SUCCESS)
                return true;
        }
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
    static constexpr size_t kChunk = 512;
    SQLHSTMT statement_;
    std::vector<SQLWCHAR> text_;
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

// Runs the statement on the connection and appends its rows; the driver's reason when it failed.
std::optional<QString> readRows(SQLHDBC dbc, const QString& sql, const TableDef& table, Rows& rows)
{
    Statement statement;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &statement.handle)))
        return QStringLiteral("ODBC не выделил оператор");
    std::u16string text = sql.toStdU16String();
    if (!SQL_SUCCEEDED(SQLExecDirectW(statement.handle, reinterpret_cast<SQLWCHAR*>(text.data()),
                                      static_cast<SQLINTEGER>(text.size()))))
        return diagnostic(statement.handle);
    SQLSMALLINT columns = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(statement.handle, &columns))
        || columns != static_cast<SQLSMALLINT>(table.columns.size()))
        return QStringLiteral("число столбцов запроса не совпадает с описанием таблицы");

    RowValues values(statement.handle);
    for (;;) {
        const SQLRETURN rc = SQLFetch(statement.handle);
        if (rc == SQL_NO_DATA)
            return std::nullopt;
        if (!SQL_SUCCEEDED(rc))
            return diagnostic(statement.handle);
        std::vector<QVariant> row(table.columns.size());
        for (SQLSMALLINT c = 0; c < columns; ++c)
            if (!fieldValue(values, static_cast<SQLUSMALLINT>(c + 1), table.columns[static_cast<size_t>(c)],
                            row[static_cast<size_t>(c)]))
                return diagnostic(statement.handle);
        rows.push_back(std::move(row));
    }
}

// The texts of the first row of a statement's answer; empty when it failed.
std::optional<QStringList> firstRow(SQLHDBC dbc, const QString& sql)
{
    Statement statement;
    std::u16string text = sql.toStdU16String();
    SQLSMALLINT columns = 0;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &statement.handle))
        || !SQL_SUCCEEDED(SQLExecDirectW(statement.handle, reinterpret_cast<SQLWCHAR*>(text.data()),
                                         static_cast<SQLINTEGER>(text.size())))
        || !SQL_SUCCEEDED(SQLNumResultCols(statement.handle, &columns)) || !SQL_SUCCEEDED(SQLFetch(statement.handle)))
        return std::nullopt;
    RowValues values(statement.handle);
    QStringList row;
    for (SQLSMALLINT c = 1; c <= columns; ++c) {
        QString value;
        if (!values.text(static_cast<SQLUSMALLINT>(c), value))
            return std::nullopt;
        row << value;
    }
    return row;
}

bool execute(SQLHDBC dbc, const QString& sql)
{
    Statement statement;
    std::u16string text = sql.toStdU16String();
    return SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &statement.handle))
           && SQL_SUCCEEDED(SQLExecDirectW(statement.handle, reinterpret_cast<SQLWCHAR*>(text.data()),
                                           static_cast<SQLINTEGER>(text.size())));
}

SQLPOINTER attributeValue(SQLULEN value) { return reinterpret_cast<SQLPOINTER>(value); }

// A connection of its own to the server of the program's connection, for one part.
class PartConnection {
public:
    explicit PartConnection(const QString& connectionString)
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
        std::u16string text = connectionString.toStdU16String();
        connected_ = SQL_SUCCEEDED(SQLDriverConnectW(dbc_, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()),
                                                     static_cast<SQLSMALLINT>(text.size()), nullptr, 0, nullptr,
                                                     SQL_DRIVER_NOPROMPT));
        std::fill(text.begin(), text.end(), u'\0');  // it holds the password
    }
    PartConnection(const PartConnection&) = delete;
    PartConnection& operator=(const PartConnection&) = delete;
    ~PartConnection()
    {
        if (connected_) {
            SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_ROLLBACK);
            SQLDisconnect(dbc_);
        }
        if (dbc_ != SQL_NULL_HDBC)
            SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        if (env_ != SQL_NULL_HENV)
            SQLFreeHandle(SQL_HANDLE_ENV, env_);
    }

    // Repeatable read, in a transaction the next statement opens.
    bool beginRepeatableRead()
    {
        return connected_
               && SQL_SUCCEEDED(SQLSetConnectAttr(dbc_, SQL_ATTR_TXN_ISOLATION, attributeValue(SQL_TXN_REPEATABLE_READ), 0))
               && SQL_SUCCEEDED(SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, attributeValue(SQL_AUTOCOMMIT_OFF), 0));
    }
    SQLHDBC handle() const { return dbc_; }

private:
    SQLHENV env_ = SQL_NULL_HENV;
    SQLHDBC dbc_ = SQL_NULL_HDBC;
    bool connected_ = false;
};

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

// A large table of a PostgreSQL server read in parts of its whole-number key at once, each
// on a connection of its own in one snapshot, so all parts see one state of the database. Empty when the table is
// too small or has no such key, when the program's connection is in a transaction of its
// own (the other connections could not see what it has not committed), or when a part
// could not be read.
std::optional<Rows> readInParts(Connection& connection, SQLHDBC dbc, const TableDef& table, const QString& select)
{
    if (connection.dialect().kind() != ServerKind::PostgreSql || !table.key)
        return std::nullopt;
    const auto keyColumn = std::find_if(table.columns.begin(), table.columns.end(),
                                        [&](const ColumnDef& c) { return qstrcmp(c.name, table.key) == 0; });
    if (keyColumn == table.columns.end() || keyColumn->kind != ColumnKind::Integer)
        return std::nullopt;
    SQLULEN autocommit = SQL_AUTOCOMMIT_OFF;
    if (!SQL_SUCCEEDED(SQLGetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT, &autocommit, 0, nullptr))
        || autocommit != SQL_AUTOCOMMIT_ON)
        return std::nullopt;

    const QString key = Dialect::quote(QString::fromLatin1(table.key));
    const std::optional<QStringList> ends =
        firstRow(dbc, QStringLiteral("SELECT min(%1), max(%1) FROM %2").arg(key, Dialect::quote(QString::fromLatin1(table.name))));
    if (!ends || ends->size() != 2)
        return std::nullopt;
    bool lowOk = false, highOk = false;
    const qint64 first = ends->at(0).toLongLong(&lowOk);
    const qint64 last = ends->at(1).toLongLong(&highOk);
    if (!lowOk || !highOk)
        return std::nullopt;
    std::vector<RowPart> read = rowParts(first, last, table.columns.size());
    const size_t parts = read.size();
    if (parts == 0)
        return std::nullopt;
    // The first and the last part are open-ended: the key range was read before the
    // snapshot was taken, and a row added in between belongs to it.
    const auto partSql = [&](size_t k) {
        QStringList bounds;
        if (k > 0)
            bounds << QStringLiteral("%1 >= %2").arg(key).arg(read[k].low);
        if (k + 1 < parts)
            bounds << QStringLiteral("%1 <= %2").arg(key).arg(read[k].high);
        return select + QStringLiteral(" WHERE ") + bounds.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY ")
               + key;
    };
    // The connections are made here, one after another: the driver sets the process's
    // locale for a moment while it connects, which no other thread may meet. The first
    // exports the snapshot of its transaction; the others take it up before they read.
    const QString connectionString = connection.sql().databaseName();
    std::vector<std::unique_ptr<PartConnection>> own;
    for (size_t k = 0; k < parts; ++k) {
        own.push_back(std::make_unique<PartConnection>(connectionString));
        if (!own.back()->beginRepeatableRead())
            return std::nullopt;
    }
    const std::optional<QStringList> exported = firstRow(own[0]->handle(), QStringLiteral("SELECT pg_export_snapshot()"));
    if (!exported || exported->size() != 1 || !plainSnapshotName(exported->front()))
        return std::nullopt;
    for (size_t k = 1; k < parts; ++k)
        if (!execute(own[k]->handle(), QStringLiteral("SET TRANSACTION SNAPSHOT '%1'").arg(exported->front())))
            return std::nullopt;
    runInParts(parts, [&](size_t k) { read[k].read = !readRows(own[k]->handle(), partSql(k), table, read[k].rows); });
    return joinedRows(read);
}

}  // namespace

std::optional<Status> readOdbcRows(Connection& connection, const TableDef& table, const QString& select,
                                   const QString& where, const QVariantList& params, WorkTable& into)
{
    SQLHDBC dbc = odbcHandle(connection);
    if (!dbc || !params.isEmpty() || !readable(table))
        return std::nullopt;
    Rows rows;
    std::optional<Rows> parts;
    if (where.isEmpty())
        parts = readInParts(connection, dbc, table, select);
    if (parts) {
        rows = std::move(*parts);
    } else if (std::optional<QString> error =
                   readRows(dbc, where.isEmpty() ? select : select + QStringLiteral(" WHERE ") + where, table, rows)) {
        return Status::failure(QStringLiteral("чтение таблицы ") + QString::fromLatin1(table.name), *error);
    }
    for (std::vector<QVariant>& row : rows)
        into.appendRow(std::move(row));
    return Status{};
}

}  // namespace data
