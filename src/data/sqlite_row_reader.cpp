#include "data/sqlite_row_reader.h"

#include "data/values.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QUtf8StringView>

#include <sqlite3.h>

namespace data::sqlite {

namespace {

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

}  // namespace

RowReader::RowReader(sqlite3* db, const TableDef& table) : table_(table), utf8_(storesUtf8(db))
{
    blanks_.reserve(table.columns.size());
    for (const ColumnDef& c : table.columns)
        blanks_.push_back(fromServer(c, QVariant()));
}

int RowReader::readAll(sqlite3_stmt* statement, const WorkTable* previous, int firstRecno,
                       std::vector<std::vector<QVariant>>& rows) const
{
    const int n = static_cast<int>(table_.columns.size());
    const int known = previous ? previous->recordCount() : 0;
    for (int recno = firstRecno;; ++recno) {
        const int rc = sqlite3_step(statement);
        if (rc != SQLITE_ROW)
            return rc;
        const bool before = recno <= known;
        std::vector<QVariant> row;
        row.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            row.push_back(fieldValue(statement, i, table_.columns[static_cast<size_t>(i)],
                                     blanks_[static_cast<size_t>(i)], utf8_,
                                     before ? &previous->storedAt(recno, i) : nullptr));
        rows.push_back(std::move(row));
    }
}

}  // namespace data::sqlite
