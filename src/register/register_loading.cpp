/*
 * Refreshes the register's tables over one connection, then writes the journal entry and runs the
 * daily recalculation. Both entry points take their table list from the same helper, so the
 * connections prepared in advance are asked for the tables that are read later. A failed refresh
 * returns at once, before the journal entry and the recalculation.
 */
#include "register/register_loading.h"

#include "data/connection/connection.h"
#include "data/rows/loaders.h"
#include "data/rows/odbc_rows.h"
#include "data/rows/table_stamps.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "register/daily_recalculation.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "data/connection/long_work.h"

namespace reg {

namespace {

// The tables the loading step reads, those the schema describes.
QStringList registerTables()
{
    static const char* const tables[] = {"vade",  "ldds",  "intsta", "chbas",  "prikj",         "prikjko",
                                         "trudog", "dop2", "namnad", "videos", "znap1",         "amenfirstnames"};
    QStringList present;
    for (const char* name : tables)
        if (data::findTable(QString::fromLatin1(name)))
            present << QString::fromLatin1(name);
    return present;
}

}  // namespace

void prepareRegisterLoading(data::Connection& connection)
{
    if (connection.isOpen())
        data::prepareReadingConnections(connection, registerTables());
}

data::Status loadRegister(shell::Context& ctx)
{
    const QStringList present = registerTables();
    {
        // Read at once; the employees only when they changed since they were last read.
        data::Connection c = ctx.db.connect();
        // Declared after the connection, so it is destroyed before it. Both end with this block,
        // ahead of the journal entry and the recalculation.
        const data::LongWork everyEmployee(c);
        if (data::Status s = data::refreshTables(c, ctx.ws, present); !s)
            return s;
    }
    ctx.journal(QStringLiteral("журнал сотрудников базы - ") + ctx.g.basaooo1.trimmed());
    runDailyRecalculation(ctx);
    return {};
}

}  // namespace reg
