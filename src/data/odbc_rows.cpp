#include "data/odbc_rows.h"

#include "data/values.h"

#include <QSqlDriver>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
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

}  // namespace

std::optional<Status> readOdbcRows(Connection& connection, const TableDef& table, const QString& sql,
                                   const QVariantList& params, WorkTable& into)
{
    SQLHDBC dbc = odbcHandle(connection);
    if (!dbc || !params.isEmpty() || !readable(table))
        return std::nullopt;
    const QString purpose = QStringLiteral("чтение таблицы ") + QString::fromLatin1(table.name);

    Statement statement;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &statement.handle)))
        return std::nullopt;
    std::u16string text = sql.toStdU16String();
    if (!SQL_SUCCEEDED(SQLExecDirectW(statement.handle, reinterpret_cast<SQLWCHAR*>(text.data()),
                                      static_cast<SQLINTEGER>(text.size()))))
        return Status::failure(purpose, diagnostic(statement.handle));
    SQLSMALLINT columns = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(statement.handle, &columns))
        || columns != static_cast<SQLSMALLINT>(table.columns.size()))
        return Status::failure(purpose, QStringLiteral("число столбцов запроса не совпадает с описанием таблицы"));

    RowValues values(statement.handle);
    std::vector<std::vector<QVariant>> rows;
    for (;;) {
        const SQLRETURN rc = SQLFetch(statement.handle);
        if (rc == SQL_NO_DATA)
            break;
        if (!SQL_SUCCEEDED(rc))
            return Status::failure(purpose, diagnostic(statement.handle));
        std::vector<QVariant> row(table.columns.size());
        for (SQLSMALLINT c = 0; c < columns; ++c)
            if (!fieldValue(values, static_cast<SQLUSMALLINT>(c + 1), table.columns[static_cast<size_t>(c)],
                            row[static_cast<size_t>(c)]))
                return Status::failure(purpose, diagnostic(statement.handle));
        rows.push_back(std::move(row));
    }
    for (std::vector<QVariant>& row : rows)
        into.appendRow(std::move(row));
    return Status{};
}

}  // namespace data
