#pragma once

#include "data/core/status.h"
#include "data/rows/statements.h"

#include <functional>

namespace data {

class Database;
class WorkTable;
class Workspace;
struct TableDef;

// A server row and the working row that shows it, changed together: the UPDATE of `values`
// by the key the working row `recno` holds and, only when the server took it, the same
// values in that row. On a failure the working row keeps what it had.
Status updateRowAndWorkRow(Database& db, const TableDef& table, WorkTable& rows, int recno, const FieldValues& values);

// What a change of one row writes, worked out from the row as the server holds it (given at
// `recno` of the working table): the fields and their values, or the failure that writes
// nothing.
using StoredRowChange = std::function<Result<FieldValues>(const WorkTable& rows, int recno)>;

// A change of row `recno` whose values follow from others of the row (a trip's days from
// its dates): in one transaction the server row is held against other workstations' writes
// and read again, the working row takes what the server holds, and what `change` works out
// from that is written; a field whose value the server already holds is not sent, and with
// none to send nothing is. The working row shows the server row, with the written values
// once committed. A row another workstation deleted is a failure (Status::rowGone()). So
// the values another workstation stored meanwhile are the ones the change derives from,
// and a row never holds a count worked out from dates it no longer has.
Status changeStoredRow(Database& db, const TableDef& table, WorkTable& rows, int recno, const StoredRowChange& change);

// A setting of a one-row table (`nast`, `dnrol`, `kff` …): the UPDATE without condition and,
// only when the server took it, the same values in that table's working row where the
// workspace has it open with its row.
Status saveSetting(Database& db, Workspace& workspace, const TableDef& table, const FieldValues& values);

}  // namespace data
