#pragma once

#include "data/work/work_table.h"
#include "reminders/reminder_kinds.h"
#include "reminders/reminder_rule.h"
#include "ui/report.h"

#include <QDate>
#include <QString>

#include <vector>

namespace reminders {

// One due date of a reminder list: whose it is, what it is for and how near it is.
struct ReminderLine {
    int recno = 0;  // record of the examined table
    QString name;   // full name of the employee
    QString tn;     // personnel number
    QString department;
    QString detail;  // what the record is ("Флюорография", the attestation …); may be empty
    QDate date;
    int daysLeft = 0;  // negative once the date has passed
    bool overdue() const { return daysLeft < 0; }
};

// Every due date of the kind in `examined`, the nearest first. A section record names its
// employee through `vade` (the working row of that employee number, else any row of it,
// else the name the record kept itself).
std::vector<ReminderLine> reminderLines(const ReminderKindInfo& kind, const data::WorkTable& examined,
                                        const data::WorkTable& vade, const ReminderScope& scope);

// "сегодня", "12", or "просрочено на 3 дн.".
QString daysLeftText(int daysLeft);

// The list as printed: the same columns as the form, overdue dates in bold.
ui::Report reminderReport(const ReminderKindInfo& kind, const std::vector<ReminderLine>& lines,
                          const ReminderScope& scope, const QString& organisation);

}  // namespace reminders
