/*
 * Deletes employee history snapshots of a period and works out which period to offer. buildPepsi1
 * reduces `vade` to its earliest snapshot moment, firstDayOffered turns that into a day, and
 * clearHistory deletes between two days. clearOldHistory chains the three over a workspace of its
 * own, so the caller's working tables stay out of it. buildPepsi1 has to run before
 * firstDayOffered, which falls back to today without its row.
 */
#include "shell/history_clearing.h"

#include "data/connection/connection.h"
#include "data/rows/loaders.h"
#include "data/rows/one_transaction.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/values.h"
#include "data/work/workspace.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace shell {

bool isHistorySnapshot(const data::WorkTable& vade, int recno)
{
    return vade.valueAt(recno, u"his").toBool() && vade.valueAt(recno, u"nfam").toLongLong() > 0;
}

bool inClearingPeriod(const QDateTime& moment, const QDate& first, const QDate& last)
{
    // An invalid QDate compares as earlier than any real one, so without this test an empty
    // `first` would let through everything up to `last`.
    if (!moment.isValid() || !first.isValid() || !last.isValid())
        return false;
    const QDate day = moment.date();
    return day >= first && day <= last;
}

void buildPepsi1(data::Workspace& ws)
{
    auto pepsi1 = std::make_unique<data::WorkTable>(QStringLiteral("pepsi1"),
                                                    std::vector<data::FieldDef>{{QStringLiteral("datizm"), data::FieldKind::DateTime}});
    // Without an open `vade` the table is still put into the workspace, only with no row.
    if (const data::WorkTable* vade = ws.find(u"vade")) {
        QDateTime earliest;
        for (int recno = 1; recno <= vade->recordCount(); ++recno) {
            if (vade->isDeleted(recno) || !isHistorySnapshot(*vade, recno))
                continue;
            const QDateTime moment = vade->valueAt(recno, u"datizm").toDateTime();
            if (moment.isValid() && (!earliest.isValid() || moment < earliest))
                earliest = moment;
        }
        if (earliest.isValid())
            pepsi1->append({{QStringLiteral("datizm"), earliest}});
    }
    pepsi1->first();
    ws.put(std::move(pepsi1));
}

QDate firstDayOffered(const data::Workspace& ws)
{
    const data::WorkTable* pepsi1 = ws.find(u"pepsi1");
    if (pepsi1 && pepsi1->viewCount() > 0) {
        const QDate day = pepsi1->valueAt(pepsi1->view().front(), u"datizm").toDateTime().date();
        if (day.isValid())
            return day;
    }
    return QDate::currentDate();
}

data::Result<int> clearHistory(data::Database& db, data::WorkTable& vade, const QDate& first, const QDate& last,
                               const ClearingProgress& progress)
{
    data::Result<int> out;
    // One list of record numbers drives both the server deletions and, once the transaction has
    // succeeded, the removals from the table.
    std::vector<int> found;
    for (int recno = 1; recno <= vade.recordCount(); ++recno)
        if (!vade.isDeleted(recno) && isHistorySnapshot(vade, recno)
            && inClearingPeriod(vade.valueAt(recno, u"datizm").toDateTime(), first, last))
            found.push_back(recno);
    const int total = static_cast<int>(found.size());
    if (progress)
        progress(0, total);
    if (found.empty())
        return out;

    const data::TableDef& table = *data::findTable(u"vade");
    const QString purpose = QStringLiteral("очистка истории сотрудников");
    out.status = data::inOneTransaction(db, purpose, [&](data::Connection& c) {
        int done = 0;
        for (const int recno : found) {
            // A snapshot another workstation cleared meanwhile is gone as this clearing wants.
            if (data::Status s = data::deleteRow(c, table, vade.valueAt(recno, u"nono"), data::ZeroRows::Allowed); !s)
                return s;  // rolled back: the server keeps every snapshot, and so does the table
            if (progress)
                progress(++done, total);
        }
        return data::Status();
    });
    if (!out.ok())
        return out;
    for (const int recno : found)
        vade.removeAt(recno);
    // Counts the snapshots found, including any that another workstation had already deleted.
    out.value = total;
    return out;
}

data::Result<OldHistoryCleared> clearOldHistory(data::Database& db, int daysKept, const QDate& today)
{
    data::Result<OldHistoryCleared> out;
    data::Workspace own;
    {
        // The braces end this connection's life before clearHistory starts its transaction on
        // `db`.
        data::Connection c = db.connect();
        // The same condition as isHistorySnapshot, put to the server so that only snapshots are
        // loaded.
        out.status = data::loadWhere(c, own, *data::findTable(u"vade"), QStringLiteral("\"his\" = ? AND \"nfam\" > ?"),
                                     {1, 0}, QStringLiteral("vade"));
        if (!out.ok())
            return out;
    }
    buildPepsi1(own);
    out.value.first = firstDayOffered(own);
    // With today 10 March and 7 days kept, the last day cleared is 2 March and 3 March stays. A
    // negative count acts as 0, which gives yesterday. If the earliest snapshot is younger than
    // this day, `first` lies after `last` and nothing matches.
    out.value.last = today.addDays(-static_cast<qint64>(std::max(daysKept, 0)) - 1);
    const data::Result<int> cleared = clearHistory(db, own.table(u"vade"), out.value.first, out.value.last);
    out.status = cleared.status;
    out.value.deleted = cleared.value;
    return out;
}

QString clearingPhrase(const QDate& first, const QDate& last)
{
    return QStringLiteral("очистка стории сотрудников за период с ") + data::dateText(first) + QStringLiteral(" по ")
           + data::dateText(last);
}

}  // namespace shell
