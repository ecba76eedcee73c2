#pragma once

#include "data/core/row_block.h"
#include "data/tables/schema.h"

#include <QByteArrayView>
#include <QStringView>
#include <QVariant>

#include <optional>
#include <vector>

namespace data {

// The values of one row that a PostgreSQL server sent as the text of a record
// (`SELECT ROW(a, b, …)::text`): "(12,,\"Иванова, Анна\",\"\")". A field with nothing
// between its commas is NULL; a quoted field has its quotes and backslashes doubled. Each
// value is what fromServer() makes of the value the ODBC driver would hand back for the
// column, so a table reads alike either way. Empty when the text is no record of the
// table's columns.
// The record may come as UTF-16 or as the bytes of UTF-8 (the server's own text, when the
// driver hands it over as it came); the values are the same either way.
std::optional<std::vector<QVariant>> recordValues(QStringView record, const TableDef& table);
std::optional<std::vector<QVariant>> recordValues(QByteArrayView utf8, const TableDef& table);
// The same values added as a row of `rows` (a block of the table's columns), texts copied
// straight from the record; false when the text is no record of the table's columns, and
// the block is then to be dropped (the row may be half added).
bool addRecord(QStringView record, const TableDef& table, RowBlock& rows);
bool addRecord(QByteArrayView utf8, const TableDef& table, RowBlock& rows);

// The bytes of a bytea as the server writes them: hex ("\x0a1b") or the older escape
// form ("ab\\001"). Empty when the text is neither.
std::optional<QByteArray> byteaBytes(QStringView text);

}  // namespace data
