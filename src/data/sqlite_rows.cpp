#include "data/sqlite_rows.h"

#include "data/values.h"

#include <QByteArray>
#include <QAnyStringView>
#include <QByteArrayView>
#include <QUtf8StringView>
#include <QDate>
#include <QSqlDriver>

#include <sqlite3.h>

#include <vector>

namespace data {

namespace {

sqlite3* sqliteHandle(Connection& connection)
{
    if (!connection.isOpen())
        return nullptr;
    const QSqlDatabase db = connection.sql();
    const QSqlDriver* driver = db.driver();
    if (!driver)
        return nullptr;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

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

// The bytes of a text value as stored. Asking for them as a blob spares SQLite the copy it
// makes to end the text with a zero; they are UTF-8 in a database of that encoding.
QByteArrayView storedBytes(sqlite3_stmt* statement, int i, bool utf8)
{
    const auto* bytes = static_cast<const char*>(utf8 ? sqlite3_column_blob(statement, i)
                                                      : static_cast<const void*>(sqlite3_column_text(statement, i)));
    return QByteArrayView(bytes, sqlite3_column_bytes(statement, i));
}

QString columnText(sqlite3_stmt* statement, int i, bool utf8)
{
    const QByteArrayView bytes = storedBytes(statement, i, utf8);
    if (bytes.isEmpty())
        return QStringLiteral("");
    return QString::fromUtf8(bytes);
}

// True when the first and the last character of a UTF-8 text are surely not blanks: ASCII
// letters, digits and signs, or Cyrillic letters (lead bytes D0..D3). Anything else is
// left to QString::trimmed, which knows every Unicode blank.
bool surelyTrimmed(QByteArrayView t)
{
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(t[k]); };
    const auto plainAscii = [](unsigned char c) { return c > 0x20 && c < 0x7f; };
    const auto cyrillicLead = [](unsigned char c) { return c >= 0xd0 && c <= 0xd3; };
    const qsizetype n = t.size();
    if (n == 0 || !(plainAscii(at(0)) || cyrillicLead(at(0))))
        return false;
    if (plainAscii(at(n - 1)))
        return true;
    return n >= 2 && at(n - 1) >= 0x80 && at(n - 1) <= 0xbf && cyrillicLead(at(n - 2));
}

// The trimmed text, or the previous reading's value when it holds the same text.
QVariant trimmedText(sqlite3_stmt* statement, int i, bool utf8, const QVariant* previous)
{
    const QByteArrayView bytes = storedBytes(statement, i, utf8);
    if (bytes.isEmpty())
        return QStringLiteral("");
    if (!surelyTrimmed(bytes))
        return QString::fromUtf8(bytes).trimmed();
    if (previous && previous->typeId() == QMetaType::QString
        && QAnyStringView::equal(*static_cast<const QString*>(previous->constData()), QUtf8StringView(bytes)))
        return *previous;
    return QString::fromUtf8(bytes);
}

// 'dd.mm.yyyy' read from the bytes; invalid when the text has any other form.
QDate fixedDate(const unsigned char* t, int bytes)
{
    if (bytes != 10 || t[2] != '.' || t[5] != '.')
        return {};
    int digits[8];
    const int at[8] = {0, 1, 3, 4, 6, 7, 8, 9};
    for (int i = 0; i < 8; ++i) {
        const unsigned char c = t[at[i]];
        if (c < '0' || c > '9')
            return {};
        digits[i] = c - '0';
    }
    return QDate(digits[4] * 1000 + digits[5] * 100 + digits[6] * 10 + digits[7], digits[2] * 10 + digits[3],
                 digits[0] * 10 + digits[1]);
}

// What Qt's driver hands back for the value, for the rare storage forms read the slow way.
QVariant driverValue(sqlite3_stmt* statement, int i, bool utf8)
{
    switch (sqlite3_column_type(statement, i)) {
    case SQLITE_INTEGER: return qint64{sqlite3_column_int64(statement, i)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement, i);
    case SQLITE_BLOB: {
        const auto* blob = static_cast<const char*>(sqlite3_column_blob(statement, i));
        return QByteArray(blob, sqlite3_column_bytes(statement, i));
    }
    case SQLITE_NULL: return {};
    default: return columnText(statement, i, utf8);
    }
}

QVariant fieldValue(sqlite3_stmt* statement, int i, const ColumnDef& column, const QVariant& blank, bool utf8,
                    const QVariant* previous)
{
    const int type = sqlite3_column_type(statement, i);
    if (type == SQLITE_NULL)
        return blank;
    switch (column.kind) {
    case ColumnKind::Text:
    case ColumnKind::Memo:
    case ColumnKind::Guid:
        if (type == SQLITE_TEXT)
            return trimmedText(statement, i, utf8, previous);
        break;
    case ColumnKind::DateText:
        if (type == SQLITE_TEXT) {
            const QByteArrayView text = storedBytes(statement, i, utf8);
            if (text.isEmpty())
                return QDate();
            if (const QDate d = fixedDate(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
                d.isValid())
                return d;
        }
        break;
    case ColumnKind::Number:
        if (type == SQLITE_FLOAT)
            return sqlite3_column_double(statement, i);
        if (type == SQLITE_INTEGER)
            return static_cast<double>(sqlite3_column_int64(statement, i));
        break;
    case ColumnKind::Integer:
        if (type == SQLITE_INTEGER)
            return qint64{sqlite3_column_int64(statement, i)};
        break;
    case ColumnKind::Logical:
        if (type == SQLITE_INTEGER)
            return sqlite3_column_int64(statement, i) != 0;
        break;
    case ColumnKind::DateTimeText:
    case ColumnKind::Binary: break;
    }
    return fromServer(column, driverValue(statement, i, utf8));
}

// Whether the texts of the database are stored as UTF-8 (the encoding a new database gets).
bool storesUtf8(sqlite3* db)
{
    sqlite3_stmt* pragma = nullptr;
    bool utf8 = false;
    if (sqlite3_prepare_v2(db, "PRAGMA encoding", -1, &pragma, nullptr) == SQLITE_OK && sqlite3_step(pragma) == SQLITE_ROW)
        utf8 = qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(pragma, 0)), "UTF-8") == 0;
    sqlite3_finalize(pragma);
    return utf8;
}

struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

// True when `previous` has the fields of `into`, in the same order.
bool sameFields(const WorkTable& previous, const WorkTable& into)
{
    if (previous.fieldCount() != into.fieldCount())
        return false;
    for (int f = 0; f < into.fieldCount(); ++f)
        if (previous.field(f).name != into.field(f).name || previous.field(f).kind != into.field(f).kind)
            return false;
    return true;
}

}  // namespace

std::optional<Status> readSqliteRows(Connection& connection, const TableDef& table, const QString& sql,
                                     const QVariantList& params, WorkTable& into, const WorkTable* previous)
{
    sqlite3* db = sqliteHandle(connection);
    if (!db)
        return std::nullopt;
    const QString purpose = QStringLiteral("чтение таблицы ") + QString::fromLatin1(table.name);
    auto failure = [&] { return Status::failure(purpose, QString::fromUtf8(sqlite3_errmsg(db))); };

    Statement statement;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &statement.handle, nullptr)
        != SQLITE_OK)
        return failure();
    if (!bindParams(statement.handle, params))
        return std::nullopt;
    const int n = static_cast<int>(table.columns.size());
    if (sqlite3_column_count(statement.handle) != n)
        return Status::failure(purpose, QStringLiteral("число столбцов запроса не совпадает с описанием таблицы"));

    const bool utf8 = storesUtf8(db);
    std::vector<QVariant> blanks;
    blanks.reserve(static_cast<size_t>(n));
    for (const ColumnDef& c : table.columns)
        blanks.push_back(fromServer(c, QVariant()));

    if (previous && !sameFields(*previous, into))
        previous = nullptr;
    for (int recno = 1;; ++recno) {
        const int rc = sqlite3_step(statement.handle);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            return failure();
        const bool before = previous && recno <= previous->recordCount();
        std::vector<QVariant> row;
        row.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            row.push_back(fieldValue(statement.handle, i, table.columns[static_cast<size_t>(i)],
                                     blanks[static_cast<size_t>(i)], utf8,
                                     before ? &previous->storedAt(recno, i) : nullptr));
        into.appendRow(std::move(row));
    }
    return Status{};
}

}  // namespace data
