#pragma once

namespace shell {
struct ProgramHooks;
}

namespace reminders {

// Gives the shell's start-up the reminders notice and the start-up checks, and its menu the
// reminder lists on demand.
void provideReminderPrograms(shell::ProgramHooks& hooks);

}  // namespace reminders
