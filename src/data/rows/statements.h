#pragma once

#include "data/connection/connection.h"
#include "data/core/status.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <map>
#include <memory>

namespace data {

class Database;
class Workspace;

// Field values by working-table field name (`duvol`, not `duvol0`): the statement layer
// turns each into its server form through the schema declaration.
using FieldValues = std::map<QString, QVariant>;

// Whether an UPDATE or DELETE may reach no row. By default it may not: a write by key
// that reaches none found its row deleted by another workstation, and fails with
// Status::rowGone(). A statement that rightly reaches none (rows picked by a value, a row
// that may not exist yet) says so where it is written.
enum class ZeroRows { Failure, Allowed };

// One statement with its values bound as parameters; identifiers come only from the
// schema declaration and are always quoted. Every UPDATE and DELETE counts the rows it
// reached (see ZeroRows).
Status exec(Connection& connection, const QString& purpose, const QString& sql,
            const QVariantList& params = {}, ZeroRows zeroRows = ZeroRows::Failure);

// A query whose rows land in a new working table named `name` (by default `sqlresult`),
// positioned at its first row. Column kinds follow the declared table when `like` is given.
Result<std::unique_ptr<WorkTable>> select(Connection& connection, const QString& purpose, const QString& sql,
                                          const QVariantList& params = {}, const TableDef* like = nullptr,
                                          const QString& name = QStringLiteral("sqlresult"));
// The same for a query run again and again with other values and the same columns (a
// row read again at every save): prepared once per physical connection and kept there.
Result<std::unique_ptr<WorkTable>> selectKept(Connection& connection, const QString& purpose, const QString& sql,
                                              const QVariantList& params, const TableDef* like);
// The same, replacing `sqlresult` (or `name`) in the workspace.
Status selectInto(Workspace& workspace, Connection& connection, const QString& purpose, const QString& sql,
                  const QVariantList& params = {}, const TableDef* like = nullptr,
                  const QString& name = QStringLiteral("sqlresult"));

// How many rows `table` holds.
Result<qint64> countRows(Connection& connection, const TableDef& table);

// INSERT of one row. Columns not given take their schema defaults. A value outside its
// column's limits is refused before the server is asked (Status::refused()).
Status insertRow(Connection& connection, const TableDef& table, const FieldValues& values);
// UPDATE of the given fields of the row whose key is `key`; a one-row table is updated
// without a condition (its row is always there). Values are checked as insertRow's; a row
// that is gone is a failure unless `zeroRows` allows it.
Status updateRow(Connection& connection, const TableDef& table, const QVariant& key, const FieldValues& values,
                 ZeroRows zeroRows = ZeroRows::Failure);
Status deleteRow(Connection& connection, const TableDef& table, const QVariant& key,
                 ZeroRows zeroRows = ZeroRows::Failure);

// The same on a connection of their own, opened for the statement and closed after it.
Status insertRow(Database& db, const TableDef& table, const FieldValues& values);
Status updateRow(Database& db, const TableDef& table, const QVariant& key, const FieldValues& values,
                 ZeroRows zeroRows = ZeroRows::Failure);
Status deleteRow(Database& db, const TableDef& table, const QVariant& key, ZeroRows zeroRows = ZeroRows::Failure);

// Writes one field of a working-table row to the server by the row's key and, only when
// the server took it, into the row. A value equal to the row's present one sends nothing,
// so an untouched field never overwrites another workstation's change. A row another
// workstation deleted is a failure (Status::rowGone()) and the row keeps its value.
Status saveField(Database& db, const TableDef& table, WorkTable& rows, int recno, const QString& fieldName,
                 const QVariant& value);

// A transaction that rolls back unless committed (connections are otherwise in autocommit).
class Transaction {
public:
    explicit Transaction(Connection& connection) : connection_(connection) {}
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    Status begin(const QString& purpose);
    Status beginCounterDraw(const QString& counter);
    Status commit(const QString& purpose);
    bool active() const { return active_; }

private:
    Connection& connection_;
    bool active_ = false;
};

}  // namespace data
