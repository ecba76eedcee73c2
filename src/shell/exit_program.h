#pragma once

namespace shell {

struct Context;

// "Выйти из программы?" in a box titled "Выход", Yes preselected; true on Yes.
bool confirmExit(Context& ctx);

// `exit`: on Yes the program ends through exit1; on No nothing changes.
void exitProgram(Context& ctx);

// `exit1`: the clean-up before a top-level form as a guarded step, then the event loop is
// left. The main window is not asked to close, so its own close handler does not run again.
void exit1(Context& ctx);

}  // namespace shell
