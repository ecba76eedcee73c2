/*
 * Turns due dates into the lines of a reminder list, and those lines into a printable report.
 * reminderLines walks the view of the examined table, asks dueDates about each record and makes
 * one line per due date, so a record with two due dates gives two lines. For section records the
 * person is found in the employee table through the employee number; otherwise the record itself
 * is the person. reminderReport reads no table: it formats finished lines, so it needs the scope
 * they were built with, or its heading and the days left will disagree.
 */
#include "reminders/reminder_lines.h"

#include "data/work/values.h"
#include "staff/employee_record.h"
#include "staff/row_kind.h"

#include <QHash>

#include <algorithm>

namespace reminders {

namespace {

// Employee number → the row that names the person: the working row when there is one.
QHash<qint64, int> employeeRows(const data::WorkTable& vade)
{
    QHash<qint64, int> rows;
    // The first row met in view order is kept, and a later one replaces it only when it is working
    // and the kept one is not. With rows 4 (not working), 9 (working) and 12 (working) for one
    // number, the result is row 9.
    for (int recno : vade.view()) {
        const qint64 nfam = vade.valueAt(recno, u"nfam").toLongLong();
        if (nfam <= 0)
            continue;
        const bool working = staff::rowKind(vade, recno) == staff::RowKind::Working;
        auto it = rows.find(nfam);
        if (it == rows.end())
            rows.insert(nfam, recno);
        else if (working && staff::rowKind(vade, it.value()) != staff::RowKind::Working)
            it.value() = recno;
    }
    return rows;
}

QString text(const data::WorkTable& t, int recno, QStringView field)
{
    // A kind may leave a field name empty; the text is then blank and no lookup is made.
    return field.isEmpty() ? QString() : t.valueAt(recno, field).toString().trimmed();
}

}  // namespace

std::vector<ReminderLine> reminderLines(const ReminderKindInfo& kind, const data::WorkTable& examined,
                                        const data::WorkTable& vade, const ReminderScope& scope)
{
    const bool sections = kind.source == ReminderSource::SectionRecord;
    const QHash<qint64, int> people = sections ? employeeRows(vade) : QHash<qint64, int>();
    std::vector<ReminderLine> lines;
    for (int recno : examined.view()) {
        const std::vector<DueDate> due = dueDates(kind, examined, recno, scope);
        if (due.empty())
            continue;
        ReminderLine base;
        base.recno = recno;
        // Record numbers start at 1, so 0 marks an employee number absent from the map. For the
        // other kinds recno is used directly on vade, which requires examined and vade to number
        // their records alike, as they do when both are the same table.
        int person = sections ? people.value(examined.valueAt(recno, u"nn").toLongLong(), 0) : recno;
        if (person > 0) {
            base.name = staff::fullName(vade, person);
            base.tn = text(vade, person, u"tn");
            base.department = text(vade, person, u"spod");
        } else {
            base.name = text(examined, recno, kind.ownNameField);
            if (base.name.isEmpty())
                base.name = QStringLiteral("сотрудник № ") + QString::number(examined.valueAt(recno, u"nn").toLongLong());
        }
        const QString detail = text(examined, recno, kind.detailField);
        for (const DueDate& d : due) {
            ReminderLine line = base;
            line.detail = d.what.isEmpty() ? detail : d.what;
            line.date = d.date;
            line.daysLeft = static_cast<int>(scope.today.daysTo(d.date));
            lines.push_back(std::move(line));
        }
    }
    // Stable, so lines with equal dates keep the order of the view and, within one record, the
    // kind's order of dates.
    std::stable_sort(lines.begin(), lines.end(), [](const ReminderLine& a, const ReminderLine& b) {
        return a.date < b.date;
    });
    return lines;
}

QString daysLeftText(int daysLeft)
{
    if (daysLeft == 0)
        return QStringLiteral("сегодня");
    if (daysLeft > 0)
        return QString::number(daysLeft);
    return QStringLiteral("просрочено на %1 дн.").arg(-daysLeft);
}

ui::Report reminderReport(const ReminderKindInfo& kind, const std::vector<ReminderLine>& lines,
                          const ReminderScope& scope, const QString& organisation)
{
    ui::Report r;
    r.objectName = kind.listForm.toString();
    r.title = kind.caption.toString();
    if (!organisation.trimmed().isEmpty())
        r.headerLines << organisation.trimmed();
    r.headerLines << QStringLiteral("На %1: сроки в ближайшие %2 дн. и просроченные")
                         .arg(data::dateText(scope.today))
                         .arg(scope.days);
    const bool detail = !kind.detailCaption.isEmpty();
    r.columns = {{QStringLiteral("№"), 5, true}, {QStringLiteral("Фамилия Имя Отчество"), 0, false},
                 {QStringLiteral("Таб. №"), 8, false}, {QStringLiteral("Отдел"), 0, false}};
    if (detail)
        r.columns.push_back({kind.detailCaption.toString(), 0, false});
    r.columns.push_back({kind.dateCaption.toString(), 14, false});
    r.columns.push_back({QStringLiteral("Осталось дней"), 16, false});
    bool anyOverdue = false;
    int n = 0;
    for (const ReminderLine& line : lines) {
        QStringList row = {QString::number(++n), line.name, line.tn, line.department};
        if (detail)
            row << line.detail;
        row << data::dateText(line.date) << daysLeftText(line.daysLeft);
        r.rows.push_back(row);
        // marked runs parallel to rows, so each row pushed needs its flag pushed too.
        r.marked.push_back(line.overdue());
        anyOverdue = anyOverdue || line.overdue();
    }
    if (lines.empty())
        r.footerLines << QStringLiteral("Сроков, о которых нужно напомнить, нет.");
    else if (anyOverdue)
        r.footerLines << QStringLiteral("Просроченные сроки выделены полужирным шрифтом.");
    r.landscape = detail;
    return r;
}

}  // namespace reminders
