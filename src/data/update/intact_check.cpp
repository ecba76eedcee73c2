#include "data/update/intact_check.h"

#include "data/connection/connection.h"
#include "data/connection/connection_handles.h"
#include "data/connection/dialect.h"
#include "data/update/intact_pieces.h"
#include "data/connection/long_work.h"

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace data {

namespace {

// The checks running in this process, for the wait of a write that finds the file busy
// (process-wide: the wait is SQLite's busy handler, which knows no object of ours). Guarded
// by its mutex; a check enters it before its thread starts and leaves it before it ends.
std::mutex& registryMutex()
{
    static std::mutex m;
    return m;
}

std::vector<IntactCheck*>& registry()
{
    static std::vector<IntactCheck*> checks;
    return checks;
}

}  // namespace

void yieldIntactChecks()
{
    const std::lock_guard lock(registryMutex());
    for (IntactCheck* check : registry())
        check->yieldToWriter();
}

int waitForBusyFile(void*, int count)
{
    constexpr int kStepMs = 5;
    // As long as a row another workstation holds on a server is waited for: the officer's
    // window does not answer meanwhile.
    static const int mostMs = ServerWaits{}.lockMs;
    yieldIntactChecks();
    if (count * kStepMs >= mostMs)
        return 0;
    sqlite3_sleep(kStepMs);
    return 1;
}

IntactCheck::IntactCheck(ConnectionSettings settings, std::function<void(const Status&)> found, IntactCheckPace pace)
    : pace_(pace)
{
    {
        const std::lock_guard lock(registryMutex());
        registry().push_back(this);
    }
    thread_ = std::thread([this, settings = std::move(settings), found = std::move(found)] {
        run(settings, found);
        ended_ = true;
    });
}

IntactCheck::~IntactCheck()
{
    {
        const std::lock_guard lock(registryMutex());
        std::erase(registry(), this);
    }
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        if (running_)
            sqlite3_interrupt(running_);
    }
    changed_.notify_all();
    wait();
}

void IntactCheck::wait()
{
    if (thread_.joinable())
        thread_.join();
}

bool IntactCheck::reading()
{
    const std::lock_guard lock(mutex_);
    return running_ != nullptr;
}

void IntactCheck::yieldToWriter()
{
    {
        const std::lock_guard lock(mutex_);
        lastWrite_ = std::chrono::steady_clock::now();
        // Every time the writer asks: an interruption that came as the piece's statement was
        // only beginning is lost by the library.
        if (running_)
            sqlite3_interrupt(running_);
    }
    changed_.notify_all();
}

void IntactCheck::noteWriter()
{
    // Also when the file was found being written, which the watch may not have seen in
    // time: the writer then has the settling time.
    const std::lock_guard lock(mutex_);
    lastWrite_ = std::chrono::steady_clock::now();
}

bool IntactCheck::waitForFreeFile()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        if (stopping_)
            return false;
        if (!writerSeen_ && std::chrono::steady_clock::now() - lastWrite_ >= pace_.settle)
            return true;
        changed_.wait_for(lock, pace_.watch);
    }
}

void IntactCheck::watchForWriters(const QString& file)
{
    WriterProbe probe(file);
    std::unique_lock lock(mutex_);
    while (watching_ && !stopping_) {
        lock.unlock();
        const bool held = probe.writerHolds();
        lock.lock();
        writerSeen_ = held;
        if (held) {
            lastWrite_ = std::chrono::steady_clock::now();
            // Also a writer of this process that has not yet had to wait: its commit would.
            if (running_)
                sqlite3_interrupt(running_);
        }
        changed_.wait_for(lock, pace_.watch, [&] { return !watching_ || stopping_; });
    }
}

Status IntactCheck::checkInPieces(sqlite3* db, const QString& file)
{
    // The check waits for no writer: a piece that finds the file being written steps aside.
    sqlite3_busy_handler(db, nullptr, nullptr);
    {
        const std::lock_guard lock(mutex_);
        watching_ = true;
    }
    std::thread watcher([this, file] { watchForWriters(file); });
    const Status finding = readPieces(db);
    {
        const std::lock_guard lock(mutex_);
        watching_ = false;
    }
    changed_.notify_all();
    watcher.join();
    return finding;
}

Status IntactCheck::readPieces(sqlite3* db)
{
    QStringList pieces;
    for (;;) {
        if (!waitForFreeFile())
            return {};
        const PieceOutcome listed = intactCheckPieces(db, pieces);
        if (listed.kind == PieceOutcome::Kind::Damaged)
            return listed.finding;
        if (listed.kind != PieceOutcome::Kind::SteppedAside)
            break;
        noteWriter();
    }
    for (const QString& piece : pieces) {
        for (;;) {
            if (!waitForFreeFile())
                return {};
            {
                const std::lock_guard lock(mutex_);
                running_ = db;
            }
            const PieceOutcome outcome = checkIntactPiece(db, piece);
            {
                const std::lock_guard lock(mutex_);
                running_ = nullptr;
            }
            if (outcome.kind == PieceOutcome::Kind::Damaged)
                return outcome.finding;
            if (outcome.kind != PieceOutcome::Kind::SteppedAside)
                break;
            ++restarts_;
            noteWriter();
        }
    }
    return {};
}

void IntactCheck::run(const ConnectionSettings& settings, const std::function<void(const Status&)>& found)
{
    Status finding;
    {
        // A database object of this thread's own: the program's connections belong to the
        // user-interface thread.
        Database db(settings);
        Connection c = db.connect();
        if (!c.isOpen())
            return;
        const LongWork checking(c);
        if (!c.dialect().checkReadable(c).ok())
            return;
        if (sqlite3* handle = sqliteHandle(c))
            finding = checkInPieces(handle, c.sql().databaseName());
        else
            finding = c.dialect().checkIntact(c);
    }
    if (!finding.ok() && !stopping_)
        found(finding);
}

}  // namespace data
