#include "data/update/intact_check.h"

#include "data/connection/connection.h"
#include "data/connection/connection_handles.h"
#include "data/connection/dialect.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace data {

namespace {

// How long the program must have written nothing before a check that stepped aside begins
// again: a user typing into a grid saves a cell every few seconds at most.
constexpr std::chrono::milliseconds kQuiet{3000};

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
    constexpr int kMostMs = 10'000;
    yieldIntactChecks();
    if (count * kStepMs >= kMostMs)
        return 0;
    sqlite3_sleep(kStepMs);
    return 1;
}

IntactCheck::IntactCheck(ConnectionSettings settings, std::function<void(const Status&)> found)
{
    {
        const std::lock_guard lock(registryMutex());
        registry().push_back(this);
    }
    thread_ = std::thread([this, settings = std::move(settings), found = std::move(found)] { run(settings, found); });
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
        ++yields_;
        if (running_ && !yielded_) {
            yielded_ = true;
            sqlite3_interrupt(running_);
        }
    }
    changed_.notify_all();
}

bool IntactCheck::waitForQuiet()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        const int seen = yields_;
        changed_.wait_for(lock, kQuiet, [&] { return stopping_.load() || yields_ != seen; });
        if (stopping_)
            return false;
        if (yields_ == seen)
            return true;
    }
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
        if (!c.dialect().checkReadable(c).ok())
            return;
        for (;;) {
            {
                const std::lock_guard lock(mutex_);
                if (stopping_)
                    return;
                running_ = sqliteHandle(c);
                yielded_ = false;
            }
            finding = c.dialect().checkIntact(c);
            bool steppedAside = false;
            {
                const std::lock_guard lock(mutex_);
                running_ = nullptr;
                steppedAside = yielded_;
            }
            if (stopping_)
                return;
            if (!steppedAside)
                break;
            ++restarts_;
            if (!waitForQuiet())
                return;
        }
    }
    if (!finding.ok() && !stopping_)
        found(finding);
}

}  // namespace data
