#pragma once

#include "data/core/status.h"

#include <functional>

namespace data {

// Runs `work` on a thread of its own while the calling thread runs its event loop (the
// windows repaint, their timers fire) until the work is done; its outcome is returned. For
// long local work on the interface thread that touches nothing of the interface's. Where no
// thread can be started the work runs on the calling thread.
Status besideEventLoop(const std::function<Status()>& work);

}  // namespace data
