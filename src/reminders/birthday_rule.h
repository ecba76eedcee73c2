#pragma once

#include "data/work/work_table.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace reminders {

// The month names of the birthday list, nominative and lower case, January first.
const QStringList& monthNames();
// 1 to 12 for one of those names (blanks around it ignored), 0 for anything else.
int monthNumber(const QString& name);

// The month list: a working employee of the organisation whose birth date falls in `month`.
bool isInBirthdayMonth(const data::WorkTable& vade, int recno, int month, const QString& upravl);

// The coming-birthday list: a working employee of the organisation whose next birthday is
// at most `days` days away (the start-up check's rule).
bool hasComingBirthday(const data::WorkTable& vade, int recno, const QString& upravl, int days, const QDate& today);

// Ages that count as a jubilee.
bool isJubileeAge(int years);

// Sets the working-table mark `kl2` on every working employee who reaches a jubilee age
// in `year` (by calendar years, whatever the day and the organisation) and clears it on
// every other row. The mark never goes to the server.
void markJubilees(data::WorkTable& vade, int year);

}  // namespace reminders
