/*
 * Decides which dates of a record are due within a scope. dueDates first tests whether the record
 * qualifies, then checks each date field of the kind; isDueRecord and firstDueRecord are built on
 * it, so they share one rule. For section kinds the scope's employeeIsOurs must be filled
 * beforehand, from employeeOrganisations.
 */
#include "reminders/reminder_rule.h"

#include "staff/row_kind.h"

namespace reminders {

bool isDue(const QDate& date, int days, const QDate& today)
{
    // With days 7, a date of 10 June gives 3 June here, so it is due from 3 June on.
    return date.isValid() && date.addDays(-days) <= today;
}

QDate nextBirthday(const QDate& birth, const QDate& today)
{
    if (!birth.isValid() || !today.isValid())
        return {};
    const int month = birth.month();
    const int day = month == 2 && birth.day() == 29 ? 28 : birth.day();
    // Born on 29 February 1980 and asked on 1 March 2025: 28 February 2025 has passed, so the
    // result is 28 February 2026.
    const QDate thisYear(today.year(), month, day);
    return thisYear < today ? QDate(today.year() + 1, month, day) : thisYear;
}

bool isOwnOrganisation(double nfil, qint64 basaooo)
{
    return nfil == static_cast<double>(basaooo);
}

QHash<qint64, bool> employeeOrganisations(const data::WorkTable& vade, const QString& upravl)
{
    const staff::RowClassifier kinds(vade, upravl);
    QHash<qint64, bool> ours;
    // Goes by record number and not by the view, so a filter on the table hides no employee. When
    // several rows share a number, the last one read decides.
    for (int recno = 1; recno <= vade.recordCount(); ++recno) {
        if (vade.isDeleted(recno) || kinds.history(vade, recno))
            continue;
        if (const qint64 nfam = kinds.employee(vade, recno); nfam > 0)
            ours.insert(nfam, kinds.ours(vade, recno));
    }
    return ours;
}

namespace {

bool sectionIsOurs(const data::WorkTable& table, int recno, const ReminderScope& scope)
{
    const double nfil = table.valueAt(recno, u"nfil").toDouble();
    if (nfil != 0)
        return isOwnOrganisation(nfil, scope.basaooo);
    // An employee number missing from the map counts as not ours.
    return scope.employeeIsOurs.value(table.valueAt(recno, u"nn").toLongLong(), false);
}

bool qualifies(const ReminderKindInfo& kind, const data::WorkTable& table, int recno, const ReminderScope& scope)
{
    if (table.isDeleted(recno))
        return false;
    if (kind.source == ReminderSource::SectionRecord)
        return sectionIsOurs(table, recno, scope) && !table.valueAt(recno, kind.closedField).toBool();
    return staff::RowClassifier(table, scope.upravl).working(table, recno);
}

}  // namespace

std::vector<DueDate> dueDates(const ReminderKindInfo& kind, const data::WorkTable& table, int recno,
                              const ReminderScope& scope)
{
    std::vector<DueDate> due;
    if (!qualifies(kind, table, recno, scope))
        return due;
    for (const ReminderDate& d : kind.dates) {
        QDate date = table.valueAt(recno, d.field).toDate();
        // The field holds the date of birth, which taken as it stands would be long overdue.
        if (kind.kind == ReminderKind::Birthdays)
            date = nextBirthday(date, scope.today);
        if (isDue(date, scope.days, scope.today))
            due.push_back({date, d.caption.toString()});
    }
    return due;
}

bool isDueRecord(const ReminderKindInfo& kind, const data::WorkTable& table, int recno, const ReminderScope& scope)
{
    return !dueDates(kind, table, recno, scope).empty();
}

int firstDueRecord(const ReminderKindInfo& kind, const data::WorkTable& table, const ReminderScope& scope)
{
    for (int recno : table.view())
        if (isDueRecord(kind, table, recno, scope))
            return recno;
    return 0;
}

}  // namespace reminders
