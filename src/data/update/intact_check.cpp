#include "data/update/intact_check.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"

#include <QSqlDatabase>
#include <QSqlDriver>

#include <sqlite3.h>

#include <cstring>

namespace data {

namespace {

sqlite3* sqliteHandle(const Connection& c)
{
    const QSqlDriver* driver = c.sql().driver();
    if (!driver)
        return nullptr;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

}  // namespace

IntactCheck::IntactCheck(ConnectionSettings settings, std::function<void(const Status&)> found)
    : thread_([this, settings = std::move(settings), found = std::move(found)] { run(settings, found); })
{
}

IntactCheck::~IntactCheck()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        if (running_)
            sqlite3_interrupt(running_);
    }
    wait();
}

void IntactCheck::wait()
{
    if (thread_.joinable())
        thread_.join();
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
        {
            const std::lock_guard lock(mutex_);
            if (stopping_)
                return;
            running_ = sqliteHandle(c);
        }
        if (c.dialect().checkReadable(c).ok() && !stopping_)
            finding = c.dialect().checkIntact(c);
        const std::lock_guard lock(mutex_);
        running_ = nullptr;
    }
    if (!finding.ok() && !stopping_)
        found(finding);
}

}  // namespace data
