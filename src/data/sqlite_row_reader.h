#pragma once

#include "data/schema.h"
#include "data/work_table.h"

#include <QVariant>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace data::sqlite {

// Makes the rows of one table out of SQLite's values, in the working table's field forms:
// the values fromServer() gives for what Qt's driver would hand back, without the driver's
// QVariant per value. One reader may serve statements on several connections at once.
class RowReader {
public:
    RowReader(sqlite3* db, const TableDef& table);

    // Steps the statement to its end and appends a row per result row. `previous`, when
    // given, is the table a reload replaces, with the fields of this one; the first row read
    // here stands in its row `firstRecno`, and a text equal to the one in the same place
    // there is shared with it. Returns SQLITE_DONE, or SQLite's code of the failure.
    int readAll(sqlite3_stmt* statement, const WorkTable* previous, int firstRecno,
                std::vector<std::vector<QVariant>>& rows) const;

private:
    const TableDef& table_;
    std::vector<QVariant> blanks_;
    bool utf8_ = false;
};

}  // namespace data::sqlite
