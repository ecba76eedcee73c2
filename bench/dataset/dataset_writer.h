#pragma once

#include "data/connection/connection.h"
#include "data/core/status.h"
#include "data/rows/row_writer.h"

#include <QVariant>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// A write of the generator failed; generateOrganisation turns it back into its status.
struct WriteFailed {
    data::Status status;
};

// Writes the generated rows: one prepared INSERT per table, made from the fields of the
// table's first row, and the keys of every counter numbered in memory. The counters are
// written once at the end (settleCounters), so the whole data set must be written on a
// database no workstation uses meanwhile. Failures throw WriteFailed.
class DatasetWriter {
public:
    using Field = std::pair<const char*, QVariant>;

    explicit DatasetWriter(data::Connection& connection) : connection_(connection) {}

    // One row of a declared table. Every row of a table names the same fields in the same order.
    void put(const char* table, std::initializer_list<Field> row);

    // The next number of a counter: one above the highest it had issued before the data
    // set, then one above the last handed out.
    qint64 next(const char* counter);

    // Leaves each counter used with one row: the highest number handed out, pn1 1, as a
    // draw of its own would have left it, so the next draw issues a number no row has.
    void settleCounters();

    const std::map<QString, int>& rowsPerTable() const { return rows_; }

private:
    struct Table {
        std::vector<const char*> fields;
        std::unique_ptr<data::RowWriter> writer;
    };

    data::Connection& connection_;
    std::map<std::string, Table> tables_;
    std::map<std::string, qint64> counters_;
    std::map<QString, int> rows_;
};

}  // namespace bench
