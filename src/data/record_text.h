#pragma once

#include "data/schema.h"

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
std::optional<std::vector<QVariant>> recordValues(QStringView record, const TableDef& table);

// The bytes of a bytea as the server writes them: hex ("\x0a1b") or the older escape
// form ("ab\\001"). Empty when the text is neither.
std::optional<QByteArray> byteaBytes(QStringView text);

}  // namespace data
