#include "card/work_regime.h"

#include "data/work/work_table.h"

#include <cmath>

namespace card {

int workRegimeDays(const data::WorkTable* dop2, const QString& regime)
{
    constexpr int defaultDays = 28;
    if (!dop2)
        return defaultDays;
    const QString wanted = regime.trimmed();
    for (int recno : dop2->view())
        if (dop2->valueAt(recno, u"nam").toString().trimmed() == wanted)
            return static_cast<int>(std::lround(dop2->valueAt(recno, u"dney").toDouble()));
    return defaultDays;
}

}  // namespace card
