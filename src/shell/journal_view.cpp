/*
 * Narrows and sorts the journal's working table for display and turns the resulting view into a
 * printable report. Both functions take the same kind of selection: the first installs an order
 * and a filter on the table, the second only reads it. The selection has to be applied before the
 * report is built with it, otherwise the period and search text in the heading would not describe
 * the rows below them.
 */
#include "shell/journal_view.h"

#include "data/work/values.h"
#include "data/work/work_table.h"

namespace shell {

namespace {

const QString kNewestFirst = QStringLiteral("newest");

}  // namespace

void applyJournalSelection(data::WorkTable& syslog, const JournalSelection& selection)
{
    // The tag is defined once for a table; later calls select it again and replace only the
    // filter.
    if (!syslog.tags().contains(kNewestFirst)) {
        syslog.defineTag(kNewestFirst, [](const data::WorkTable& t, int a, int b) {
            const QDateTime x = t.valueAt(a, u"dtime").toDateTime();
            const QDateTime y = t.valueAt(b, u"dtime").toDateTime();
            if (x != y)
                return x > y;
            // The record number settles equal times: rows 7 and 9 of one second are listed as 9,
            // 7.
            return a > b;
        });
    }
    syslog.setOrder(kNewestFirst);

    const QString search = selection.search.trimmed();
    const QDate from = selection.from;
    const QDate to = selection.to;
    // The values are captured by copy because the table keeps the filter after this function and
    // its `selection` are gone.
    syslog.setFilter([search, from, to](const data::WorkTable& t, int recno) {
        const QDateTime moment = t.valueAt(recno, u"dtime").toDateTime();
        // An entry without a readable time passes this test only while both ends of the period are
        // open.
        if ((from.isValid() || to.isValid()) && !moment.isValid())
            return false;
        if (from.isValid() && moment.date() < from)
            return false;
        // Dates are compared, not moments, so the last day counts in full: with `to` on 5 March an
        // entry of 5 March 23:59 stays in.
        if (to.isValid() && moment.date() > to)
            return false;
        if (search.isEmpty())
            return true;
        return t.valueAt(recno, u"usr").toString().contains(search, Qt::CaseInsensitive)
               || t.valueAt(recno, u"inout").toString().contains(search, Qt::CaseInsensitive);
    });
    syslog.first();
}

ui::Report journalReport(const data::WorkTable& syslog, const JournalSelection& selection)
{
    ui::Report report;
    report.objectName = QStringLiteral("sysl");
    report.title = QStringLiteral("Журнал системных событий");
    if (selection.from.isValid() || selection.to.isValid()) {
        QString period = QStringLiteral("за период");
        if (selection.from.isValid())
            period += QStringLiteral(" с ") + data::dateText(selection.from);
        if (selection.to.isValid())
            period += QStringLiteral(" по ") + data::dateText(selection.to);
        report.headerLines << period;
    }
    if (!selection.search.trimmed().isEmpty())
        report.headerLines << QStringLiteral("Отбор: «") + selection.search.trimmed() + QStringLiteral("»");
    report.columns = {{QStringLiteral("Дата и время"), 22, false},
                      {QStringLiteral("Пользователь"), 18, false},
                      {QStringLiteral("Событие"), 0, false}};
    for (int recno : syslog.view())
        report.rows.push_back({data::dateTimeText(syslog.valueAt(recno, u"dtime").toDateTime()),
                               syslog.valueAt(recno, u"usr").toString().trimmed(),
                               syslog.valueAt(recno, u"inout").toString().trimmed()});
    report.footerLines << QStringLiteral("Всего записей: %1").arg(report.rows.size());
    return report;
}

}  // namespace shell
