#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace documents {

// Whole years, months and days of a length of service.
struct ServiceLength {
    int years = 0;
    int months = 0;
    int days = 0;
    friend bool operator==(const ServiceLength&, const ServiceLength&) = default;
};

// "5 лет 3 месяца 12 дней", every word in the form its number takes.
QString serviceText(const ServiceLength& length);

// One earlier period of work (a row of `intsta`).
struct ServicePeriod {
    QDate first;        // `dat1`
    QDate last;         // `dat2`, counted
    double koef = 1.0;  // the period counts (last − first + 1) × koef days
    bool kl = false;    // total service
    bool kl1 = false;   // service at this organisation
    bool kl2 = false;   // continuous service, when `first` is not before `stg1`
    bool kl3 = false;   // the fourth text `ifin`
    bool kl4 = false;   // the fifth text `nprz`
};

// The kinds of service, in the order the register writes them.
enum class ServiceKind { Organisation, Total, Continuous, Fourth, Fifth };
inline constexpr int serviceKindCount = 5;

// The employee as the engine sees him: the current job and his own earlier periods.
struct ServiceSubject {
    QDate dattru;         // hire date
    QDate dattesz;        // another start of the current job, taken before `dattru` when given
    double koef0 = 1.0;   // coefficient of the current job; 0 counts as 1
    QDate stg1;           // earlier periods count toward the continuous service from this day on
    bool pps = false;     // the `ifin` pass stops the current job at its start
    bool mns = false;     // the `nprz` pass stops the current job at its start
    std::vector<ServicePeriod> periods;
};

// What a kind takes when none of the employee's periods counts toward it.
enum class Fallback {
    CalendarDifference,   // the current job alone, in calendar months (the register)
    OrganisationService,  // the service at this organisation, periods included (the T-2 card)
};

struct ServiceOptions {
    QDate lastCountedDay;           // the register: today; an as-of date: the day before it
    bool alternativeStart = true;   // `dattesz` starts the current job when it is given
    Fallback fallback = Fallback::CalendarDifference;
    bool st360 = false;             // also read the continuous periods' day total in 360-day years
};

struct ServiceResult {
    std::array<ServiceLength, serviceKindCount> lengths{};
    ServiceLength calendar;   // the current job in calendar months
    QDate start;              // first day of the current job; invalid when the employee has none
    QDate end;                // first day not counted: start + counted days × koef0
    double koef0 = 1.0;       // the coefficient of the current job used
    // With st360: the continuous-service periods' weighted days as 360-day years and
    // 30-day months. The lengths above never depend on it.
    std::optional<ServiceLength> continuous360;

    const ServiceLength& operator[](ServiceKind kind) const { return lengths[static_cast<size_t>(kind)]; }
};

// The lengths of service of one employee. Pure: no database, no globals.
ServiceResult computeService(const ServiceSubject& subject, const ServiceOptions& options);

// Calendar years, months and days from `start` up to `end`, which is not counted; an end
// on an anniversary of the start gives whole years (15.01.2020 to 15.01.2021: 1 year).
// A start of 29 February has its anniversary on 28 February in other years. Zero when
// `end` is before `start`.
ServiceLength calendarDifference(const QDate& start, const QDate& end);

// A day total as 360-day years, 30-day months and days.
ServiceLength fromDays360(qint64 days);

}  // namespace documents
