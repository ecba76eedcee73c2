#pragma once

#include "data/core/connection_settings.h"
#include "data/core/status.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

struct sqlite3;

namespace data {

// The quick check of a database's storage (Dialect::checkIntact) on a thread and a
// connection of its own: on a large embedded file read cold it takes seconds, which no
// window may wait for. A file that cannot be read as a database at all is no finding here
// (the start-up tells it when it brings the schema up to date).
class IntactCheck {
public:
    // Starts the check at once. `found` is called on the check's thread with the finding
    // when the database is damaged; not at all when it is intact, cannot be reached, or the
    // check was interrupted.
    IntactCheck(ConnectionSettings settings, std::function<void(const Status&)> found);
    // Interrupts a check still running and waits for its thread.
    ~IntactCheck();
    IntactCheck(const IntactCheck&) = delete;
    IntactCheck& operator=(const IntactCheck&) = delete;

    // Waits until the check has finished (its finding, if any, handed on).
    void wait();

private:
    void run(const ConnectionSettings& settings, const std::function<void(const Status&)>& found);

    std::mutex mutex_;
    sqlite3* running_ = nullptr;  // the embedded database's connection while it checks
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace data
