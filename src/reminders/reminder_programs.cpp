/*
 * Fills the shell's program hooks with lambdas that forward to the reminder functions.
 */
#include "reminders/reminder_programs.h"

#include "reminders/reminder_kinds.h"
#include "reminders/reminders.h"
#include "reminders/reminders_notice.h"
#include "shell/context.h"
#include "ui/prompter.h"

namespace reminders {

void provideReminderPrograms(shell::ProgramHooks& hooks)
{
    hooks.remindersNotice = [](shell::Context& ctx) { showAnap(ctx); };
    hooks.startupReminders = [](shell::Context& ctx) {
        // Held in a local so that the notice stays up until the checks have returned.
        const std::unique_ptr<ui::StandingNotice> notice = showPrmnap(ctx);
        runStartupReminders(ctx);
    };
    hooks.showReminders = [](shell::Context& ctx, int entry) {
        const std::span<const ReminderKind> order = menuReminderOrder();
        // entry counts from 0 in the menu order; a value outside it does nothing.
        if (entry >= 0 && static_cast<size_t>(entry) < order.size())
            showReminders(ctx, order[static_cast<size_t>(entry)]);
    };
}

}  // namespace reminders
