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

struct CopyHeader {
    QString table;        // without its schema
    QStringList columns;  // as named, quotes taken off
};

// "COPY public.vade (nono, family, \"desc\") FROM stdin;": the table and its columns; nothing
// for any other line.
std::optional<CopyHeader> parseCopyHeader(QStringView line);

// The fields of one row line (without its line end): a NULL field holds no value.
std::vector<std::optional<QByteArray>> copyTextFields(QByteArrayView line);

// The bytes of a bytea field in either of the server's forms: hex ("\x4142") or escape
// ("AB", "\\", "\001"); nothing for a text that is neither.
std::optional<QByteArray> byteaFromText(QByteArrayView text);

// Whether `bytes` are well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF): what a server in UTF8 stores and gives back.
bool isUtf8(QByteArrayView bytes);

}  // namespace data
