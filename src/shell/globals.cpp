/*
 * Fills the start values that need code and derives window limits from `v1` and `h1`, where 0
 * leaves the layout's own figure in force.
 */
#include "shell/globals.h"

#include <algorithm>

namespace shell {

Globals::Globals()
    : dapr(QDate::currentDate())
{
    ssh[59] = QString();
    for (int n = 94; n <= 107; ++n)
        ssh[static_cast<size_t>(n)] = QString();
}

int Globals::layoutWidth() const
{
    const int narrowest = v1 >= 1024 ? 1280 : (v1 >= 768 ? 1024 : 800);
    return h1 > 0 ? std::min(narrowest, h1) : narrowest;
}

QSize Globals::withinLayout(QSize wanted) const
{
    const int lowest = v1 >= 1024 ? 1024 : (v1 >= 768 ? 768 : 600);
    const int height = v1 > 0 ? std::min(lowest, v1) : lowest;
    // With v1 768 and h1 1366 the limit is 1004 by 688.
    return wanted.boundedTo(QSize(layoutWidth() - 20, height - 80));
}

}  // namespace shell
