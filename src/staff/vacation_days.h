#pragma once

#include "documents/vacation_layout.h"

#include <QDate>
#include <QString>

#include <vector>

namespace data {
class WorkTable;
}

namespace staff {

// The one layout of a vacation on the holiday calendar lives with the documents that print
// vacation dates; the vacations form and its count reach it by these names.
using documents::extensionExempt;
using documents::holidayCalendar;
using documents::HolidayCalendar;
using documents::holidayExtension;
using documents::typeBegins;
using documents::VacationParts;
using documents::vacationPartsOf;
using documents::VacationSpan;
using documents::vacationSpan;

// The last day of the working year that begins on `periodStart` (15.03.2024 gives
// 14.03.2025; a year from 29 February ends on 28 February); empty for an empty start.
QDate workingYearEnd(const QDate& periodStart);

// One vacation row as the entitlement reads it.
struct VacationRecord {
    VacationParts parts;
    QDate end;         // okonch as stored
    QDate mainEnd;     // pmm1 as stored, empty when never laid out
    QDate extraStart;  // pmm2 as stored
    QDate periodStart;  // period1
    QDate periodEnd;    // period2
};

// The employee whose remaining vacation days are counted.
struct EntitlementInput {
    std::vector<VacationRecord> vacations;
    QDate hireDate;       // vade.dattru
    QDate countOverride;  // sotrdop.sdati: a later start of the count
    QDate dismissal;      // vade.duvol
    bool history = false;  // a history snapshot or a vacancy, never counted as dismissed
    double annualDays = 28;  // dneot
    QDate today;
};

struct Entitlement {
    QDate countStart;   // the hire date or the override, moved by childcare and unpaid excess
    QDate countEnd;     // today, or the dismissal date when it is past
    int childcareDays = 0;
    int unpaidExcessDays = 0;  // unpaid days beyond 14 in a calendar year
    int daysUsed = 0;          // paid annual vacation days taken since the count start
    double months = 0;         // months of service from the moved count start
    double balance = 0;        // annualDays / 12 × months − daysUsed
};

// A row of a working table of `otpusk1` as the entitlement reads it.
VacationRecord vacationRecordOf(const data::WorkTable& otpusk1, int recno);

// The paid annual vacation days that remain to the employee.
Entitlement vacationEntitlement(const EntitlementInput& input, const HolidayCalendar& calendar);

// The remaining days as the box shows them: 0 without a hire date, the balance with two
// decimals when `withDecimals`, else its whole days cut toward zero.
QString remainingDaysText(const Entitlement& entitlement, const QDate& hireDate, bool withDecimals);

}  // namespace staff
