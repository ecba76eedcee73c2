#pragma once

#include "data/core/row_block.h"
#include "data/tables/schema.h"

#include <QVariant>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace data::sqlite {

// Makes the rows of one table out of SQLite's values, in the working table's field forms:
// the values fromServer() gives for what Qt's driver would hand back, without the driver's
// QVariant per value; texts go from SQLite's bytes straight into the block's characters.
// One reader may serve statements on several connections at once.
class RowReader {
public:
    RowReader(sqlite3* db, const TableDef& table);

    // Steps the statement to its end and appends a row per result row to `rows` (a block of
    // the table's columns). Returns SQLITE_DONE, or SQLite's code of the failure.
    int readAll(sqlite3_stmt* statement, RowBlock& rows) const;

private:
    const TableDef& table_;
    std::vector<QVariant> blanks_;
    bool utf8_ = false;
};

}  // namespace data::sqlite
