#pragma once

#include "data/work/work_table.h"
#include "reminders/reminder_kinds.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <vector>

namespace reminders {

// Whose records a reminder looks at, how far ahead and from which day.
struct ReminderScope {
    qint64 basaooo = 0;  // the organisation as section records keep it (a number)
    QString upravl;      // the organisation as employee rows keep it (text)
    int days = 0;        // how many days ahead
    QDate today;
    // Employee number → whether the employee belongs to the organisation. A section record
    // that keeps no organisation of its own (`nfil` 0: made before the section forms stored
    // it) belongs to its employee's.
    QHash<qint64, bool> employeeIsOurs;
};

// The employees of `vade` for ReminderScope::employeeIsOurs, by their employee rows.
QHash<qint64, bool> employeeOrganisations(const data::WorkTable& vade, const QString& upravl);

// A date is due from `days` days before it on, and stays due however long ago it passed:
// an overdue record is reminded of for as long as it is open. An empty date never is.
bool isDue(const QDate& date, int days, const QDate& today);

// The coming birthday: this year's, or next year's once this year's has passed (today's
// stays this year). A birthday on 29 February is kept on 28 February in every year.
QDate nextBirthday(const QDate& birth, const QDate& today);

// A section record belongs to the organisation whose number its `nfil` keeps; an employee
// row's organisation is a text (staff::RowClassifier).
bool isOwnOrganisation(double nfil, qint64 basaooo);

// One date of a record that is due, with the name of that date where the kind has several.
struct DueDate {
    QDate date;
    QString what;
};

// The due dates of one record of the kind's table, in the kind's order of dates; none when
// the record does not qualify (another organisation, closed, not a working employee).
std::vector<DueDate> dueDates(const ReminderKindInfo& kind, const data::WorkTable& table, int recno,
                              const ReminderScope& scope);
bool isDueRecord(const ReminderKindInfo& kind, const data::WorkTable& table, int recno, const ReminderScope& scope);

// The first due record in the table's view (its filter and order), 0 when there is none.
int firstDueRecord(const ReminderKindInfo& kind, const data::WorkTable& table, const ReminderScope& scope);

}  // namespace reminders
