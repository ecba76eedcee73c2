#pragma once

#include "data/core/status.h"

namespace shell {
struct Context;
}

namespace card {

// Writes a history snapshot of the employee row `vadeRecno` of `vade`: a new row with a
// fresh key from `lnsotr`, marked as history (`his`) with the date, the moment and the
// user of the change, and every column of the employee's data copied as it stands. The
// row is inserted in one transaction and appended to `vade` only when the server took it.
data::Status writeHistorySnapshot(shell::Context& ctx, int vadeRecno);

}  // namespace card
