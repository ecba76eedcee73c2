#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace data {

// How many parts of at least `minimum` items each `count` items make, at most `most` and at
// most as many as the machine has processors; 1 when a split is not worth a thread.
inline size_t partCount(size_t count, size_t minimum, size_t most)
{
    const size_t processors = std::max<size_t>(1, std::thread::hardware_concurrency());
    return std::max<size_t>(1, std::min({most, count / std::max<size_t>(1, minimum), processors}));
}

// Runs work(k) for every part k at once, part 0 on the calling thread and each other part on
// a thread of its own; returns when every part is done. A part that cannot have a thread (the
// system has none to give) runs on the calling thread after part 0: parts must not wait on
// one another.
template <class Work>
void runInParts(size_t parts, const Work& work)
{
    std::vector<std::jthread> threads;
    threads.reserve(parts > 1 ? parts - 1 : 0);
    size_t started = 1;
    try {
        for (; started < parts; ++started)
            threads.emplace_back([&work, k = started] { work(k); });
    } catch (const std::system_error&) {
    }
    if (parts > 0)
        work(0);
    for (size_t k = started; k < parts; ++k)
        work(k);
}

// Runs work(part, item) for every item 0 … count - 1, `parts` parts at once: each part
// takes the next item nobody has taken, so a part that drew small items takes more of them.
template <class Work>
void runQueued(size_t parts, size_t count, const Work& work)
{
    std::atomic<size_t> next{0};
    runInParts(parts, [&](size_t part) {
        for (size_t item = next.fetch_add(1); item < count; item = next.fetch_add(1))
            work(part, item);
    });
}

}  // namespace data
