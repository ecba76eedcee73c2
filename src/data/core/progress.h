#pragma once

#include <QString>

#include <functional>

namespace data {

// What a long restore or backup reports as it goes, for a window that shows it and keeps
// answering: the table it is at, the rows done in it and the rows it holds (0 when not
// known). Called on the thread that runs the operation; an empty one reports nothing. A
// backup on a server runs the event loop while it waits: its caller shows a modal window,
// so that nothing else can be started meanwhile.
using Progress = std::function<void(const QString& table, qint64 done, qint64 total)>;

}  // namespace data
