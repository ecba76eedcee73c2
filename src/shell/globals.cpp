#include "shell/globals.h"

namespace shell {

Globals::Globals()
    : dapr(QDate::currentDate())
{
    ssh[59] = QString();
    for (int n = 94; n <= 107; ++n)
        ssh[static_cast<size_t>(n)] = QString();
}

}  // namespace shell
