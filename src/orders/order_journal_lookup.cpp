#include "orders/order_journal_lookup.h"

#include "data/connection/connection.h"
#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"

namespace orders {

data::Result<std::optional<JournalledOrder>> findJournalledOrder(shell::Context& ctx, Journal journal,
                                                                 const QString& title, const QString& number,
                                                                 const QString& person)
{
    if (number.trimmed().isEmpty())
        return std::optional<JournalledOrder>();
    data::Connection c = ctx.db.connect();
    if (!c.isOpen())
        return data::Status::failure(QStringLiteral("поиск приказа в журнале"), c.error());
    data::Workspace own;
    const QString found = QStringLiteral("found");
    const data::Status s = data::loadWhere(
        c, own, *data::findTable(journalTable(journal)),
        QStringLiteral("\"namprik\" = ? AND \"nom\" = ? AND \"nfill\" = ? AND \"nakogo\" = ?"),
        {title.trimmed(), number.trimmed(), QString::number(ctx.g.basaooo), person.left(personWidth)}, found);
    if (!s)
        return s;
    const data::WorkTable& rows = own.table(found);
    if (rows.recordCount() == 0)
        return std::optional<JournalledOrder>();
    return std::optional<JournalledOrder>(
        JournalledOrder{rows.valueAt(1, u"nom").toString().trimmed(), rows.valueAt(1, u"datt").toDate()});
}

}  // namespace orders
