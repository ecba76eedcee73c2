#pragma once

#include "data/status.h"

namespace shell {
struct Context;
}

namespace card {

// Makes sure the card's employee (`vade` at `nomrec`) has its additional record and leaves
// `sotrdop` on it. A missing record is inserted on the server (and, with `blanking`, its
// military, driving and residence columns are set empty in that employee's row only); the
// local row is appended only when the server took it, so a failure is reported and the next
// check tries again.
data::Status ensureAdditionalRecord(shell::Context& ctx, bool blanking);

}  // namespace card
