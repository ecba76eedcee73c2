#pragma once

#include "data/core/status.h"

namespace shell {
struct Context;
}

namespace card {

// Writes a history snapshot of the employee row `vadeRecno` of `vade`: a new row with a
// fresh key from `lnsotr`, marked as history (`his`) with the date, the moment and the
// user of the change, and every column of the employee's data copied from the row as the
// server holds it, read in the transaction that inserts the copy (another workstation's
// change since this one loaded the row is in it); the working row takes that state too.
// The new row is appended to `vade` only when the server took it. A row deleted elsewhere
// is a failure (Status::rowGone()).
data::Status writeHistorySnapshot(shell::Context& ctx, int vadeRecno);

}  // namespace card
