#pragma once

#include "shell/menus.h"

#include <QString>

namespace shell {

struct Context;

// The programs behind every menu entry, for the menu of any level.
MenuPrograms menuPrograms(Context& ctx);

// The launcher a level runs right after its menu is installed (`so`, `so1`, `s2o`, `s4o` …):
// every level starts in the employee register.
void runLauncher(Context& ctx, const QString& level);

// `so`: the register's kept modes back to their starting values, the clean-up, then the
// register through its launcher form `prmso`.
void openRegister(Context& ctx);

}  // namespace shell
