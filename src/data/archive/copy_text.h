#pragma once

// PostgreSQL's COPY text format, in which pg_restore writes a table's rows: a header line
// naming the table and its columns, then a line per row with its fields split at tabs,
// NULL written \N and the other special characters escaped with a backslash, up to a line
// "\.". Read here as data only: nothing of it is ever handed to a server as a statement.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace data {

struct ColumnDef;
struct TableDef;

struct CopyHeader {
    QString table;        // without its schema
    QStringList columns;  // as named, quotes taken off
};

// "COPY public.vade (nono, family, \"desc\") FROM stdin;": the table and its columns; nothing
// for any other line.
std::optional<CopyHeader> parseCopyHeader(QStringView line);

// The fields of one row line (without its line end): a NULL field holds no value.
std::vector<std::optional<QByteArray>> copyTextFields(QByteArrayView line);

// The bytes of a bytea field in the server's hex form ("\x4142"); nothing for another form.
std::optional<QByteArray> byteaFromHexText(QByteArrayView text);

// Whether `bytes` are well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF): what a server in UTF8 stores and gives back.
bool isUtf8(QByteArrayView bytes);

// Why the field `value` of a row (as read, NULL as none) cannot go as it is into the declared
// `column` of `table`, or an empty text when it can: a text longer than its column or not
// in UTF-8 or holding a NUL, a number that is none or does not fit its column, a key
// missing, binary data not in the hex form. Worded as the SQLite archive's refusals are
// (restore_detail::valueFault): "в столбце T.C …".
QString restoreValueFault(const TableDef& table, const ColumnDef& column, const std::optional<QByteArray>& value);

}  // namespace data
