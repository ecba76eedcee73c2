#include "documents/service_length.h"

#include "documents/count_words.h"

#include <algorithm>
#include <cmath>

namespace documents {

namespace {

// A fractional coefficient stretches a span to a fraction of a day; dates take the
// nearest whole day.
qint64 weightedDays(qint64 days, double koef)
{
    return std::llround(static_cast<double>(days) * koef);
}

// The years, months and days of the spans of a pass, brought to 30-day months and
// 12-month years.
struct Sums {
    qint64 days = 0;
    qint64 months = 0;
    qint64 years = 0;

    void add(const ServiceLength& span)
    {
        days += span.days;
        months += span.months;
        years += span.years;
    }

    ServiceLength normalised() const
    {
        qint64 m = months + days / 30;
        const qint64 d = days % 30;
        const qint64 y = years + m / 12;
        m %= 12;
        return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
    }
};

bool countsToward(ServiceKind kind, const ServicePeriod& p, const QDate& stg1)
{
    switch (kind) {
    case ServiceKind::Organisation: return p.kl1;
    case ServiceKind::Total: return p.kl;
    case ServiceKind::Continuous: return p.kl2 && (!stg1.isValid() || p.first >= stg1);
    case ServiceKind::Fourth: return p.kl3;
    case ServiceKind::Fifth: return p.kl4;
    }
    return false;
}

// A period without both dates, or ending before it starts, measures nothing.
bool measurable(const ServicePeriod& p)
{
    return p.first.isValid() && p.last.isValid() && p.last >= p.first;
}

struct PassOutcome {
    ServiceLength length;
    bool fromPeriods = false;  // at least one period counted a day
    double weightedDayTotal = 0.0;
};

// The periods of one kind and the current job from `start` to `end` (not counted), each
// measured in calendar years, months and days and summed in 30-day months: a period of
// whole months counts whole months, whatever days its months have (01.01 to 31.12 is one
// year, all of February one month). With no counted day the caller's fallback stands.
PassOutcome runPass(ServiceKind kind, const ServiceSubject& subject, const QDate& start, const QDate& end)
{
    Sums sums;
    double total = 0.0;
    for (const ServicePeriod& p : subject.periods) {
        if (!measurable(p) || !countsToward(kind, p, subject.stg1))
            continue;
        const qint64 span = p.first.daysTo(p.last) + 1;
        const qint64 counted = weightedDays(span, p.koef);
        if (counted > 0)
            sums.add(calendarDifference(p.first, p.first.addDays(counted)));
        total += static_cast<double>(span) * p.koef;
    }
    if (start.isValid())
        sums.add(calendarDifference(start, end));

PassOutcome out;
    out.weightedDayTotal = total;
    out.fromPeriods = total != 0.0;
    if (out.fromPeriods)
        out.length = sums.normalised();
    return out;
}

QDate anniversaryIn(const QDate& date, int year)
{
    const int day = std::min(date.day(), QDate(year, date.month(), 1).daysInMonth());
    return QDate(year, date.month(), day);
}

}  // namespace

QString serviceText(const ServiceLength& length)
{
    return countText(length.years, u"год", u"года", u"лет") + QLatin1Char(' ')
           + countText(length.months, u"месяц", u"месяца", u"месяцев") + QLatin1Char(' ')
           + countText(length.days, u"день", u"дня", u"дней");
}

ServiceLength calendarDifference(const QDate& start, const QDate& end)
{
    if (!start.isValid() || !end.isValid() || end < start)
        return {};
    const QDate anniversary = anniversaryIn(start, end.year());
    const bool yearReached = anniversary <= end;
    const int dayA = anniversary.day();
    const bool monthReached = dayA <= end.day();

    ServiceLength out;
    out.years = end.year() - start.year() - (yearReached ? 0 : 1);
    out.months = (yearReached ? 0 : 12) + end.month() - start.month() - (monthReached ? 0 : 1);
    if (monthReached) {
        out.days = end.day() - dayA;
    } else {
        // Counted from the month-anniversary in the month before the end's; a start day
        // that month lacks falls on its last day.
        const int previousMonthDays = end.addMonths(-1).daysInMonth();
        out.days = end.day() + previousMonthDays - std::min(dayA, previousMonthDays);
    }
    return out;
}

ServiceLength fromDays360(qint64 days)
{
    if (days < 0)
        days = 0;
    return {static_cast<int>(days / 360), static_cast<int>(days % 360 / 30), static_cast<int>(days % 30)};
}

ServiceResult computeService(const ServiceSubject& subject, const ServiceOptions& options)
{
    ServiceResult result;
    result.koef0 = subject.koef0 == 0.0 ? 1.0 : subject.koef0;
    result.start = options.alternativeStart && subject.dattesz.isValid() ? subject.dattesz : subject.dattru;

    if (result.start.isValid()) {
        const qint64 counted = result.start.daysTo(options.lastCountedDay) + 1;
        result.end = result.start.addDays(weightedDays(counted, result.koef0));
        // The calendar reading needs a hire date, and a hire date on the end day means
        // nothing is served yet, even when the job started on `dattesz`.
        if (subject.dattru.isValid() && subject.dattru != result.end)
            result.calendar = calendarDifference(result.start, result.end);
    }
    auto passEnd = [&](ServiceKind kind) {
        if ((kind == ServiceKind::Fourth && subject.pps) || (kind == ServiceKind::Fifth && subject.mns))
            return result.start;
        return result.end;
    };
    auto fallbackFor = [&](ServiceKind kind) {
        if (options.fallback == Fallback::OrganisationService && kind != ServiceKind::Organisation)
            return result[ServiceKind::Organisation];
        return result.calendar;
    };

    for (int i = 0; i < serviceKindCount; ++i) {
        const auto kind = static_cast<ServiceKind>(i);
        const QDate end = passEnd(kind);
        const PassOutcome pass = runPass(kind, subject, result.start, end);
        ServiceLength length = pass.fromPeriods ? pass.length : fallbackFor(kind);
        if (result.start.isValid() && end < result.start)
            length = {};
        result.lengths[static_cast<size_t>(i)] = length;
        if (kind == ServiceKind::Continuous && options.st360)
            result.continuous360 = fromDays360(std::llround(pass.weightedDayTotal));
    }
    return result;
}

}  // namespace documents
