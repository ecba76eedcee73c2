/*
 * Reads the named work regimes with their yearly days, preferring a directory that is already open
 * over a fresh load.
 */
#include "staff/work_regimes.h"

#include "data/rows/loaders.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"

namespace staff {

data::Result<std::vector<WorkRegime>> workRegimes(data::Database& db, data::Workspace& ws)
{
    // Declared at function level because dop2 may point into it until the loop ends.
    data::Workspace own;
    const data::WorkTable* dop2 = ws.find(u"dop2");
    if (!dop2) {
        if (const data::Status loaded = data::zapros(db, own, u"dop2"); !loaded.ok())
            return {{}, loaded};
        dop2 = &own.table(u"dop2");
    }
    std::vector<WorkRegime> out;
    // Record numbers start at 1, so the upper bound is inclusive.
    for (int recno = 1; recno <= dop2->recordCount(); ++recno) {
        if (dop2->isDeleted(recno))
            continue;
        const QString name = dop2->valueAt(recno, u"nam").toString().trimmed();
        if (!name.isEmpty())
            out.push_back({name, dop2->valueAt(recno, u"dney").toDouble()});
    }
    return {out, {}};
}

}  // namespace staff
