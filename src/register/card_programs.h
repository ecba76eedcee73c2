#pragma once

namespace shell {
struct ProgramHooks;
}

namespace reg {

// Gives the card the register's forms it opens: the departments and positions directories,
// their case forms and the dismissal.
void provideCardPrograms(shell::ProgramHooks& hooks);

}  // namespace reg
