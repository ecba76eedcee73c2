#pragma once

#include "data/core/connection_settings.h"
#include "data/core/status.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

struct sqlite3;

namespace data {

// The quick check of a database's storage (Dialect::checkIntact) on a thread and a
// connection of its own: on a large embedded file read cold it takes seconds, which no
// window may wait for. A file that cannot be read as a database at all is no finding here
// (the start-up tells it when it brings the schema up to date).
//
// The check reads the whole file in one statement, and while it reads, an embedded file
// takes no write: a save waiting for the file asks it to step aside (yieldIntactChecks), and
// the check begins again once the program has written nothing for a few seconds.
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
    // How many times the check stepped aside for a write and began again.
    int restarts() const { return restarts_; }
    // Whether the check's statement is reading the file now.
    bool reading();

    // A write of this process waits for the file: the check steps aside.
    void yieldToWriter();

private:
    void run(const ConnectionSettings& settings, const std::function<void(const Status&)>& found);
    // Waits until no write has asked the check to step aside for a quiet while; false when
    // the check is to stop.
    bool waitForQuiet();

    std::mutex mutex_;
    std::condition_variable changed_;
    sqlite3* running_ = nullptr;  // the embedded database's connection while it checks
    bool yielded_ = false;        // the running check was interrupted for a write
    int yields_ = 0;              // writes that asked, ever
    std::atomic<bool> stopping_ = false;
    std::atomic<int> restarts_ = 0;
    std::thread thread_;
};

// Asks every check running in this process to let a waiting write have the file. Called by
// the embedded database's wait for a busy file; cheap when no check runs.
void yieldIntactChecks();

// SQLite's busy handler of the program's connections to an embedded file: waits as long as
// a busy timeout of 10 s (another workstation's program may hold the file for a moment),
// and first asks the program's own check of the file, which reads it whole in one statement
// (seconds on a large file), to step aside.
int waitForBusyFile(void* unused, int count);

}  // namespace data
