#include "register/register_loading.h"

#include "data/connection.h"
#include "data/loaders.h"
#include "data/schema.h"
#include "data/table_stamps.h"
#include "data/workspace.h"
#include "register/daily_recalculation.h"
#include "shell/context.h"
#include "shell/globals.h"

namespace reg {

data::Status loadRegister(shell::Context& ctx)
{
    static const char* const tables[] = {"vade",  "ldds",  "intsta", "chbas",  "prikj",         "prikjko",
                                         "trudog", "dop2", "namnad", "videos", "znap1",         "amenfirstnames"};
    {
        data::Connection c = ctx.db.connect();
        for (const char* name : tables) {
            const QString table = QString::fromLatin1(name);
            if (!data::findTable(table))
                continue;
            // The employees are read again only when they changed since they were last read.
            data::Status s = table == u"vade" ? data::refreshTables(c, ctx.ws, {table}) : data::zapros0h(c, ctx.ws, table);
            if (!s)
                return s;
        }
    }
    ctx.journal(QStringLiteral("журнал сотрудников базы - ") + ctx.g.basaooo1.trimmed());
    runDailyRecalculation(ctx);
    return {};
}

}  // namespace reg
