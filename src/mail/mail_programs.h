#pragma once

namespace shell {
struct ProgramHooks;
}

namespace mail {

// Gives the shell's menu the mailing to the organisation's employees and the archive of
// the messages sent.
void provideMailPrograms(shell::ProgramHooks& hooks);

}  // namespace mail
