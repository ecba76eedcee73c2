#pragma once

#include "data/statements.h"
#include "data/status.h"

namespace data {

class Database;
class WorkTable;
class Workspace;
struct TableDef;

// A server row and the working row that shows it, changed together: the UPDATE of `values`
// by the key the working row `recno` holds and, only when the server took it, the same
// values in that row. On a failure the working row keeps what it had.
Status updateRowAndWorkRow(Database& db, const TableDef& table, WorkTable& rows, int recno, const FieldValues& values);

// A setting of a one-row table (`nast`, `dnrol`, `kff` …): the UPDATE without condition and,
// only when the server took it, the same values in that table's working row where the
// workspace has it open with its row.
Status saveSetting(Database& db, Workspace& workspace, const TableDef& table, const FieldValues& values);

}  // namespace data
