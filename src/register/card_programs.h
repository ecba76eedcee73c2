#pragma once

namespace shell {
struct ProgramHooks;
}

namespace reg {

// Gives the card the register's forms it opens: the departments and positions directories,
// their case forms, the small directories of the sections and the dismissal.
void provideCardPrograms(shell::ProgramHooks& hooks);

}  // namespace reg
