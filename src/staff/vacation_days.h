#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace data {
class WorkTable;
}

namespace staff {

// The public holidays of the calendar `rasp`, each date once however often it was entered.
class HolidayCalendar {
public:
    HolidayCalendar() = default;
    explicit HolidayCalendar(std::vector<QDate> dates);

    // The holidays from `from` to `to`, both included, counted up to `cap`.
    int countIn(const QDate& from, const QDate& to, int cap) const;
    const std::vector<QDate>& dates() const { return dates_; }

private:
    std::vector<QDate> dates_;  // sorted, valid, distinct
};

// The dates `prdat` of the live rows of a working table of `rasp`.
HolidayCalendar holidayCalendar(const data::WorkTable& rasp);

// Whether vacation type `type` begins with `word`: letter case, a leading blank and Ё for Е
// make no difference.
bool typeBegins(const QString& type, const QString& word);

// A part of a vacation is not lengthened by holidays when it is unpaid or of a kind whose
// days run by the calendar (childcare, maternity, study, unpaid leave).
bool extensionExempt(const QString& type, bool unpaid);

// The days by which the holidays lengthen a part of `days` days from `start`: the holidays
// inside the part, then those inside the days so added, and so on, nine passes of at most
// 16 holidays each. 0 for a part without days or without a start.
int holidayExtension(const HolidayCalendar& calendar, const QDate& start, int days);

// What decides the length of one vacation: its first day, the main part and the additional
// part that follows it, each with its type and unpaid mark.
struct VacationParts {
    QDate start;      // nach
    int mainDays = 0;   // koldn
    int extraDays = 0;  // dopot
    QString mainType;   // vidot
    bool mainUnpaid = false;  // neop
    QString extraType;        // dop3
    bool extraUnpaid = false;  // neop1
};

// A vacation laid out on the calendar.
struct VacationSpan {
    int total = 0;        // vsego: koldn + dopot
    QDate end;            // okonch: the last day of the whole vacation
    QDate mainEnd;        // pmm1: the last day of the main part (its first day when it has none)
    QDate extraStart;     // pmm2: the first day of the additional part
    int mainExtension = 0;
    int extraExtension = 0;
};

// The layout of a vacation, each part lengthened by its holidays unless exempt. A vacation
// of no days keeps `previousEnd` as its end; one without a start has no dates.
VacationSpan vacationSpan(const VacationParts& parts, const HolidayCalendar& calendar, const QDate& previousEnd);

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

// A row of a working table of `otpusk1` as the layout and the entitlement read it.
VacationParts vacationPartsOf(const data::WorkTable& otpusk1, int recno);
VacationRecord vacationRecordOf(const data::WorkTable& otpusk1, int recno);

// The paid annual vacation days that remain to the employee.
Entitlement vacationEntitlement(const EntitlementInput& input, const HolidayCalendar& calendar);

// The remaining days as the box shows them: 0 without a hire date, the balance with two
// decimals when `withDecimals`, else its whole days cut toward zero.
QString remainingDaysText(const Entitlement& entitlement, const QDate& hireDate, bool withDecimals);

}  // namespace staff
