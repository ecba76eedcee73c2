#pragma once

#include "data/connection/connection.h"
#include "data/core/status.h"
#include "data/tables/schema.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace data {

class Dialect;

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

    // Rows gathered and written many to one statement, as many as the server takes values
    // in one (where the server reads rows from one JSON parameter, that many rows as one
    // text): the round trip of a statement per row was most of a large import. add()
    // checks and converts a row as write() does (a refusal comes back at once and the row
    // is not kept) and sends the gathered rows once they fill a statement; flush() sends
    // the rest. A statement that fails writes none of its rows: the caller rolls back its
    // transaction. Rows still gathered when the writer goes are not written.
    Status add(const QVariantList& values);
    Status flush();

    // add() in two steps, so that the rows of a large write can be checked and converted on
    // several threads at once: ready() checks and converts a row as add() does and changes
    // nothing of the writer (it may run on any thread while the writer sends other rows);
    // add() then takes the row as it came out, a refused one returning its refusal.
    struct ReadyRow {
        Status status;                  // a value refused: nothing else is set
        QVariantList values;            // the server values, in the order of the fields
        // On SQLite the texts among them as UTF-8, one after the other, and where each ends.
        QByteArray utf8;
        std::vector<int> utf8Ends;
    };
    ReadyRow ready(const QVariantList& values) const;
    Status add(ReadyRow row);
    // How many rows one statement of add() carries on this server.
    int rowsPerStatement() const { return rowsPerStatement_; }

    const TableDef& table() const { return table_; }
    int fieldCount() const { return static_cast<int>(columns_.size()); }

private:
    Status checked(const QVariantList& values) const;
    Status writeDirect(const ReadyRow& row);
    QString insert(int rows) const;
    Status send(int rows);
    Status sendJson();

    const TableDef& table_;
    std::vector<const ColumnDef*> columns_;
    QString purpose_;
    QString columnList_;
    std::optional<QSqlQuery> query_;  // none without a connection
    Status prepared_;
    // The statements of add(): one for a full batch, one for the rest.
    std::optional<QSqlQuery> batch_;
    int batchPrepared_ = 0;  // rows the statement in batch_ is prepared for
    int rowsPerStatement_ = 1;
    QVariantList gathered_;  // server values of the rows not yet sent, row after row
    // Where the server takes rows as JSON: the server values of the rows not yet sent, and
    // the statement last prepared, for the columns whose values those rows shared.
    const Dialect* dialect_ = nullptr;
    bool json_ = false;
    std::vector<QVariantList> pending_;
    std::vector<bool> jsonShared_;
    // On SQLite the row's statement runs straight through the sqlite3 library: Qt's driver
    // looks every bound value up by a name it made for it, which cost more than the insert.
    sqlite3* sqlite_ = nullptr;
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalize> direct_;
};

}  // namespace data
