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

}  // namespace shell
