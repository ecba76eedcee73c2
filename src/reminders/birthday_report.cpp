/*
 * The view of `vade` is walked once and turned into a printable report, one row per record in view
 * order. Jubilees are not worked out here: the mark `kl2` is read as it stands, so markJubilees
 * has to run beforehand.
 */
#include "reminders/birthday_report.h"

#include "data/work/values.h"
#include "staff/employee_record.h"

namespace reminders {

ui::Report birthdayReport(const data::WorkTable& vade, const QString& title, const QStringList& headerLines)
{
    ui::Report r;
    r.objectName = QStringLiteral("joursotd");
    r.title = title;
    r.headerLines = headerLines;
    // Each row pushed below lists its six cells in this same column order.
    r.columns = {{QStringLiteral("№"), 5, true},          {QStringLiteral("Таб. №"), 8, false},
                 {QStringLiteral("Фамилия Имя Отчество"), 0, false}, {QStringLiteral("Дата рождения"), 14, false},
                 {QStringLiteral("Отдел"), 0, false},      {QStringLiteral("Должность"), 0, false}};
    bool anyJubilee = false;
    int n = 0;
    for (int recno : vade.view()) {
        r.rows.push_back({QString::number(++n), vade.valueAt(recno, u"tn").toString().trimmed(),
                          staff::fullName(vade, recno), data::dateText(vade.valueAt(recno, u"drosh").toDate()),
                          vade.valueAt(recno, u"spod").toString().trimmed(),
                          vade.valueAt(recno, u"doltru").toString().trimmed()});
        const bool jubilee = vade.valueAt(recno, u"kl2").toBool();
        // Pushed once per row, so `marked[i]` belongs to `rows[i]`.
        r.marked.push_back(jubilee);
        anyJubilee = anyJubilee || jubilee;
    }
    // The bold-type note appears only if some row is marked; an empty list gets its own line
    // instead.
    if (r.rows.empty())
        r.footerLines << QStringLiteral("Именинников нет.");
    else if (anyJubilee)
        r.footerLines << QStringLiteral("Юбиляры выделены полужирным шрифтом.");
    return r;
}

}  // namespace reminders
