#include "data/core/beside_event_loop.h"

#include <QEventLoop>

#include <system_error>
#include <thread>

namespace data {

Status besideEventLoop(const std::function<Status()>& work)
{
    QEventLoop loop;
    Status outcome;
    std::thread worker;
    try {
        worker = std::thread([&] {
            outcome = work();
            // Queued: a quit posted before the loop runs still ends it.
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        return work();
    }
    loop.exec();
    worker.join();
    return outcome;
}

}  // namespace data
