#pragma once

#include "data/connection.h"
#include "data/schema.h"
#include "data/status.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <vector>

namespace data {

// One INSERT of a declared table with a fixed list of fields, prepared once and executed
// for many rows on one connection: the writer of batch jobs (generated data sets, the
// workbook import, the daily recalculation), which run it inside one Transaction so the
// server commits once. Columns outside the list take their schema defaults. A writer must
// not outlive its connection.
class RowWriter {
public:
    // Field names are working-table names (`duvol`) or server names (`duvol0`). A name
    // the table does not declare is a programming error: std::invalid_argument.
    RowWriter(Connection& connection, const TableDef& table, const QStringList& fieldNames);
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;

    // Failure when the statement could not be prepared (no connection, a column the
    // server lacks); every write() then returns the same failure.
    const Status& status() const { return prepared_; }

    // One row: the values in the order of the field names, in working-table form (dates as
    // QDate, logicals as bool), each converted to its column's server form. A count that
    // differs from the field count is a programming error: std::invalid_argument. A value
    // outside its column's limits is refused (Status::refused()) and nothing is sent.
    Status write(const QVariantList& values);

    const TableDef& table() const { return table_; }
    int fieldCount() const { return static_cast<int>(columns_.size()); }

private:
    const TableDef& table_;
    std::vector<const ColumnDef*> columns_;
    QString purpose_;
    std::optional<QSqlQuery> query_;  // none without a connection
    Status prepared_;
};

}  // namespace data
