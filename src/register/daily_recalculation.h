#pragma once

#include <QDate>

namespace shell {
struct Context;
}

namespace reg {

// The register's daily check. When the day stored in `ldds` is before `today` (an empty
// one counts as before) and the recalculation setting `stara` is on, the five service
// texts `stamsm`, `staob`, `stanep`, `ifin`, `nprz` of every current employee of every
// organisation are computed up to and including `today` and written, together with the
// new day in `ldds`, in one transaction on one connection; "Расчет стажа завершен!"
// follows only then. With the setting off the day alone moves on. A failure is reported
// through the error handler and leaves the server, `vade` and the stored day as they
// were, so the next check tries again.
//
// Reads the working tables `vade`, `intsta` and `ldds`, loading those not open; the
// caller's view, filter and record pointer of `vade` are left as they are. `ldds` keeps
// one row. Returns true when the texts were recalculated.
bool runDailyCheck(shell::Context& ctx, const QDate& today);

// The check of the register's loading step, as of the workstation's date.
void runDailyRecalculation(shell::Context& ctx);

// The check of a register activation: a program left open past midnight recalculates on
// the first activation of the new day. Cheap on the other activations of a day (the
// working `ldds` already holds today). Call it after `vade` has been re-read; true when
// the texts changed, so the view is to be refreshed.
bool recalculateIfNewDay(shell::Context& ctx);

}  // namespace reg
