#include "data/work/sqlite_row_reader.h"

#include "data/work/values.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>

#include <sqlite3.h>

namespace data::sqlite {

namespace {

// The bytes of a text value as stored. Asking for them as a blob spares SQLite the copy it
// makes to end the text with a zero; they are UTF-8 in a database of that encoding.
QByteArrayView storedBytes(sqlite3_value* value, bool utf8)
{
    const auto* bytes = static_cast<const char*>(utf8 ? sqlite3_value_blob(value)
                                                      : static_cast<const void*>(sqlite3_value_text(value)));
    return QByteArrayView(bytes, sqlite3_value_bytes(value));
}

QString columnText(sqlite3_value* value, bool utf8)
{
    const QByteArrayView bytes = storedBytes(value, utf8);
    if (bytes.isEmpty())
        return QStringLiteral("");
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
QVariant driverValue(sqlite3_value* value, bool utf8)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return qint64{sqlite3_value_int64(value)};
    case SQLITE_FLOAT: return sqlite3_value_double(value);
    case SQLITE_BLOB: {
        const auto* blob = static_cast<const char*>(sqlite3_value_blob(value));
        return QByteArray(blob, sqlite3_value_bytes(value));
    }
    case SQLITE_NULL: return {};
    default: return columnText(value, utf8);
    }
}

void addField(sqlite3_value* value, const ColumnDef& column, const QVariant& blank, bool utf8,
              RowBlock& rows)
{
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_NULL) {
        rows.addValue(blank);
        return;
    }
    switch (column.kind) {
    case ColumnKind::Text:
    case ColumnKind::Memo:
    case ColumnKind::Guid:
        if (type == SQLITE_TEXT) {
            rows.addTrimmedUtf8(storedBytes(value, utf8));
            return;
        }
        break;
    case ColumnKind::DateText:
        if (type == SQLITE_TEXT) {
            const QByteArrayView text = storedBytes(value, utf8);
            if (text.isEmpty()) {
                rows.addDate(QDate());
                return;
            }
            if (const QDate d = fixedDate(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
                d.isValid()) {
                rows.addDate(d);
                return;
            }
        }
        break;
    case ColumnKind::Number:
        if (type == SQLITE_FLOAT) {
            rows.addNumber(sqlite3_value_double(value));
            return;
        }
        if (type == SQLITE_INTEGER) {
            rows.addNumber(static_cast<double>(sqlite3_value_int64(value)));
            return;
        }
        break;
    case ColumnKind::Integer:
        if (type == SQLITE_INTEGER) {
            rows.addInteger(sqlite3_value_int64(value));
            return;
        }
        break;
    case ColumnKind::Logical:
        if (type == SQLITE_INTEGER) {
            rows.addLogical(sqlite3_value_int64(value) != 0);
            return;
        }
        break;
    case ColumnKind::DateTimeText:
    case ColumnKind::Binary: break;
    }
    rows.addValue(fromServer(column, driverValue(value, utf8)));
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

}  // namespace

RowReader::RowReader(sqlite3* db, const TableDef& table) : table_(table), utf8_(storesUtf8(db))
{
    blanks_.reserve(table.columns.size());
    for (const ColumnDef& c : table.columns)
        blanks_.push_back(fromServer(c, QVariant()));
}

int RowReader::readAll(sqlite3_stmt* statement, RowBlock& rows) const
{
    const int n = static_cast<int>(table_.columns.size());
    for (;;) {
        const int rc = sqlite3_step(statement);
        if (rc != SQLITE_ROW)
            return rc;
        // A column's value is taken once and read without the connection's lock, which each
        // sqlite3_column_* call takes: the connection is this thread's alone while it reads.
        for (int i = 0; i < n; ++i)
            addField(sqlite3_column_value(statement, i), table_.columns[static_cast<size_t>(i)],
                     blanks_[static_cast<size_t>(i)], utf8_, rows);
        rows.endRow();
    }
}

}  // namespace data::sqlite
