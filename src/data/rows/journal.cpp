/*
 * Adds one timestamped row to the system event table, using a separate connection so that the
 * entry does not depend on a transaction the caller has open.
 */
#include "data/rows/journal.h"

#include "data/connection/connection.h"
#include "data/core/error_handler.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"

#include <QDateTime>

namespace data {

bool journal(Database& db, const JournalContext& context, const QString& phrase, ErrorHandler* errors)
{
    // Sign-in entries pass whatever the setting; for other phrases false here means skipped, not
    // failed, and nothing is logged.
    if (phrase != u"вход" && !context.detailed)
        return false;
    const TableDef* syslog = findTable(QStringLiteral("syslog"));
    Connection c = db.connect();
    const Status s = insertRow(c, *syslog,
                               {{QStringLiteral("dtime"), QDateTime::currentDateTime()},
                                {QStringLiteral("usr"), context.usid.trimmed()},
                                {QStringLiteral("inout"), phrase},
                                {QStringLiteral("kl"), 1}});
    if (!s.ok() && errors)
        errors->logOnly(QStringLiteral("запись в журнал системных событий: ") + phrase, s.serverText());
    return s.ok();
}

}  // namespace data
