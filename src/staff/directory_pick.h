#pragma once

#include "data/core/status.h"
#include "data/work/work_table.h"
#include "staff/directory_rows.h"
#include "staff/phrase_declension.h"

#include <QString>

namespace data {
class Database;
class Workspace;
}  // namespace data

namespace staff {

// A chosen directory entry: what a caller writes into `vade` (or the code and the name
// into a positions-held row). Every text is trimmed.
struct DirectoryPick {
    QString code;
    QString name;
    CaseForms cases;
    bool unpaid = false;  // a vacation type: its unpaid mark
};

DirectoryPick pickFromRow(const data::WorkTable& directory, int recno);

// The trimmed department (`spod`) or position (`doltru`) name of a `vade` row.
QString currentName(const data::WorkTable& vade, int recno, DirectoryKind kind);

enum class ApplyScope {
    ThisRow,        // the given row only, by its `nono`
    EveryRowNamed,  // every row of every organisation and kind whose name equals the row's present one
};

// Writes the code, the name and the five case forms of a pick into `vade`: for a department
// `nspod` (the code, never an age), `spod`, `rodot` … `predotd`; for a position `ndoltru`,
// `doltru`, `roddolsh` … `preddolsh`. The server is written first (one UPDATE of the seven
// columns, by the row's key or, for every row named so, by the trimmed old name in full),
// and the working table changes on the same rows only when the server took it.
data::Status applyPick(data::Database& db, data::Workspace& ws, DirectoryKind kind, int vadeRecno,
                       const DirectoryPick& pick, ApplyScope scope);

}  // namespace staff
