#pragma once

#include "reminders/reminder_kinds.h"

#include <memory>

namespace shell {
struct Context;
}
namespace ui {
class StandingNotice;
}

namespace reminders {

// The start-up reminders of users of level '1' and '3' (others get none), run right after
// `prmnap`: the fourteen checks in their fixed order, each followed by the clean-up before
// a top-level form. A check that is switched on loads its settings,
// the employees and, for section records, its section on one connection and opens its
// list, modal, when the organisation has at least one due record. A check whose tables
// cannot be read is reported and opens nothing; the next one runs.
void runStartupReminders(shell::Context& ctx);

// A reminder list on demand, from the reminders menu: the birthdays open the month list
// (`nnps` / `nnpq`); every other kind opens its list with the kind's days, switched on
// or not and even when nothing is due. Its tables are read apart from the working tables
// the open forms use.
void showReminders(shell::Context& ctx, ReminderKind kind);

// `prmnap`: the notice "Проверка напоминаний…", drawn at once; it stands while the checks
// run and closes when the returned notice is dropped, holding the start no longer than they.
std::unique_ptr<ui::StandingNotice> showPrmnap(shell::Context& ctx);

}  // namespace reminders
