#pragma once

#include "data/core/connection_settings.h"
#include "data/core/status.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

struct sqlite3;

namespace data {

// How soon the check reads on after a write.
struct IntactCheckPace {
    // The file left alone for this long after a write before the check reads on: a save
    // is often a few statements in a row.
    std::chrono::milliseconds settle{200};
    // How often the check looks whether a connection has begun to write the file.
    std::chrono::milliseconds watch{20};
};

// The quick check of a database's storage (Dialect::checkIntact) on a thread and a
// connection of its own: on a large embedded file read cold it takes seconds, which no
// window may wait for. A file that cannot be read as a database at all is no finding here
// (the start-up tells it when it brings the schema up to date).
//
// An embedded file takes no write while a statement reads it, so the check reads it in
// pieces, a table with its indexes at a time, and steps aside for a write: a write of this
// process asks it to (the busy handler, yieldIntactChecks), a write of another program is
// seen by the write lock it takes. The piece read then is read again once the write is
// done; the pieces read before it stand. A write so waits for a moment at most, and the
// check ends while the user saves every few seconds.
class IntactCheck {
public:
    // Starts the check at once. `found` is called on the check's thread with the finding
    // when the database is damaged; not at all when it is intact, cannot be reached, or the
    // check was interrupted.
    IntactCheck(ConnectionSettings settings, std::function<void(const Status&)> found, IntactCheckPace pace = {});
    // Interrupts a check still running and waits for its thread.
    ~IntactCheck();
    IntactCheck(const IntactCheck&) = delete;
    IntactCheck& operator=(const IntactCheck&) = delete;

    // Waits until the check has finished (its finding, if any, handed on).
    void wait();
    // Whether the check has finished, as wait() would find it.
    bool ended() const { return ended_; }
    // How many times a piece stepped aside for a write and was read again.
    int restarts() const { return restarts_; }
    // Whether a piece of the check is reading the file now.
    bool reading();

    // A write of this process waits for the file: the check steps aside.
    void yieldToWriter();

private:
    void run(const ConnectionSettings& settings, const std::function<void(const Status&)>& found);
    // The embedded file's check, piece by piece; its finding, empty when the file is intact
    // or the check stopped.
    Status checkInPieces(sqlite3* db, const QString& file);
    // The pieces one after another, each read again after it stepped aside, while the
    // watch runs; the first finding, or empty.
    Status readPieces(sqlite3* db);
    // Looks for a connection that has begun to write the file, until the check ends.
    void watchForWriters(const QString& file);
    // A piece stepped aside: a write came.
    void noteWriter();
    // Waits until no write has come for the settling time; false when the check is to stop.
    bool waitForFreeFile();

    const IntactCheckPace pace_;
    std::mutex mutex_;
    std::condition_variable changed_;
    sqlite3* running_ = nullptr;  // the embedded database's connection while a piece reads
    bool writerSeen_ = false;     // a connection holds the file's write lock, at the last look
    std::chrono::steady_clock::time_point lastWrite_;  // when a write last asked or was seen
    bool watching_ = false;       // the pieces are being read
    std::atomic<bool> stopping_ = false;
    std::atomic<int> restarts_ = 0;
    std::atomic<bool> ended_ = false;
    std::thread thread_;
};

// Asks every check running in this process to let a waiting write have the file. Called by
// the embedded database's wait for a busy file; cheap when no check runs.
void yieldIntactChecks();

// SQLite's busy handler of the program's connections to an embedded file: waits as long as
// a row locked on a server is waited for, 5 s (another workstation's program may hold the
// file for a moment), and first asks the program's own checks of the file to step aside.
int waitForBusyFile(void* unused, int count);

}  // namespace data
