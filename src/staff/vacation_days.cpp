#include "staff/vacation_days.h"

#include "data/work/work_table.h"

#include <algorithm>
#include <cmath>

namespace staff {

namespace {

constexpr int kUnpaidDaysFree = 14;  // unpaid days a year that still count as service

// What the first words of a type make of a part, read once per part: for the count and
// for the part's layout.
struct TypeKind {
    bool calendar = false;    // not annual paid leave: childcare, maternity, childbirth, study
    bool childcare = false;
    bool unpaid = false;      // one of the kinds that count as unpaid days with the unpaid mark
    bool withoutPay = false;  // unpaid leave by name, which holidays never lengthen
};

TypeKind kindOf(const QString& type)
{
    static const QString administrative = QStringLiteral("АДМИНИСТРАТИВНЫЙ");
    static const QString ownExpense = QStringLiteral("ЗА СВОЙ СЧЕТ");
    const std::vector<QString>& calendarWords = documents::calendarLeaveWords();
    const auto begins = [&type](const QString& word) { return documents::typeBegins(type, word); };
    TypeKind k;
    k.childcare = begins(calendarWords.front());
    k.calendar = k.childcare || std::any_of(calendarWords.begin() + 1, calendarWords.end(), begins);
    k.withoutPay = begins(documents::withoutPayWord());
    k.unpaid = k.withoutPay || begins(administrative) || begins(ownExpense);
    return k;
}

// As extensionExempt() reads it.
bool exempt(const TypeKind& kind, bool unpaidMark) { return unpaidMark || kind.withoutPay || kind.calendar; }

// An empty date is earlier than every date.
bool later(const QDate& a, const QDate& b)
{
    if (!a.isValid())
        return false;
    return !b.isValid() || a > b;
}

QDate plusDays(const QDate& date, qint64 days) { return date.isValid() ? date.addDays(days) : QDate(); }

bool onOrAfter(const QDate& a, const QDate& b) { return a.isValid() && (!b.isValid() || a >= b); }

// The days of a part from `first`, `days` long, that lie before `countEnd`, and the count
// end itself when the part began earlier: a leave that starts on the count end counts no day.
int daysUpTo(const QDate& first, int days, const QDate& countEnd)
{
    if (days <= 0 || !first.isValid() || !later(countEnd, first))
        return 0;
    const QDate last = first.addDays(days - 1);
    if (later(countEnd, last))
        return days;
    return static_cast<int>(first.daysTo(countEnd)) + 1;
}

// The days of a part from `first`, `days` long, that lie in `year`.
int daysInYear(const QDate& first, int days, int year)
{
    if (days <= 0 || !first.isValid())
        return 0;
    const QDate from = std::max(first, QDate(year, 1, 1));
    const QDate to = std::min(first.addDays(days - 1), QDate(year, 12, 31));
    return from > to ? 0 : static_cast<int>(from.daysTo(to)) + 1;
}

// Whole months and thirtieths of a month from `from` to `to`; never below 0.
double monthsBetween(const QDate& from, const QDate& to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    if (to.year() < from.year() || (to.year() == from.year() && to.month() < from.month()))
        return 0;
    int whole = 12 * (to.year() - from.year()) + (to.month() - from.month());
    int left = to.day() - from.day();
    if (left < 0) {
        --whole;
        left += 30;
    }
    return std::max(0.0, whole + left / 30.0);
}

}  // namespace

QDate workingYearEnd(const QDate& periodStart)
{
    // The day before the start, a year on: 29.02 gives 28.02 of the next year.
    return periodStart.isValid() ? periodStart.addDays(-1).addYears(1) : QDate();
}

VacationRecord vacationRecordOf(const data::WorkTable& otpusk1, int recno)
{
    const auto date = [&](QStringView field) { return otpusk1.valueAt(recno, field).toDate(); };
    return {vacationPartsOf(otpusk1, recno), date(u"okonch"), date(u"pmm1"),
            date(u"pmm2"), date(u"period1"), date(u"period2")};
}

Entitlement vacationEntitlement(const EntitlementInput& input, const HolidayCalendar& calendar)
{
    Entitlement out;
    out.countEnd = input.dismissal.isValid() && !input.history && input.dismissal < input.today ? input.dismissal
                                                                                                : input.today;
    QDate start = input.hireDate;
    if (input.countOverride.isValid() && input.countOverride.year() > 1900 && later(input.countOverride, start))
        start = input.countOverride;

    struct Laid {
        const VacationRecord* row;
        TypeKind main;
        TypeKind extra;
        QDate end;
        QDate mainEnd;
        QDate extraStart;  // computed, where the additional part begins
    };
    std::vector<Laid> laid;
    laid.reserve(input.vacations.size());
    for (const VacationRecord& row : input.vacations) {
        // With an override, vacations for working years wholly before it are settled.
        if (input.countOverride.isValid() && later(start, row.periodStart) && later(start, row.periodEnd))
            continue;
        const VacationParts& p = row.parts;
        const TypeKind mainKind = kindOf(p.mainType);
        const TypeKind extraKind = kindOf(p.extraType);
        const VacationSpan span =
            vacationSpan(p, calendar, row.end, exempt(mainKind, p.mainUnpaid), exempt(extraKind, p.extraUnpaid));
        // Childcare leave never takes holidays, so its days are its calendar days.
        if (mainKind.childcare)
            out.childcareDays += daysUpTo(p.start, p.mainDays, out.countEnd);
        if (extraKind.childcare)
            out.childcareDays += daysUpTo(span.extraStart, p.extraDays, out.countEnd);
        // Boundaries a recalculation of the row left are taken as they are.
        laid.push_back({&row, mainKind, extraKind, span.end, row.mainEnd.isValid() ? row.mainEnd : span.mainEnd,
                        span.extraStart});
    }

    // A part whose last day is the first day of the count, or later, was taken within it.
    for (const Laid& l : laid) {
        const VacationParts& p = l.row->parts;
        if (!p.mainUnpaid && !l.main.calendar && onOrAfter(l.mainEnd, start))
            out.daysUsed += p.mainDays;
        if (!p.extraUnpaid && !l.extra.calendar && onOrAfter(l.end, start))
            out.daysUsed += p.extraDays;
    }

    // Unpaid leave beyond 14 days in a calendar year does not count as service; a leave
    // across the year end counts its days in each year once.
    if (start.isValid()) {
        for (int year = start.year(); year <= out.countEnd.year(); ++year) {
            int unpaid = 0;
            for (const Laid& l : laid) {
                const VacationParts& p = l.row->parts;
                if (p.mainUnpaid && l.main.unpaid && onOrAfter(l.mainEnd, start))
                    unpaid += daysInYear(p.start, p.mainDays, year);
                if (p.extraUnpaid && l.extra.unpaid && onOrAfter(l.end, start))
                    unpaid += daysInYear(l.extraStart, p.extraDays, year);
            }
            out.unpaidExcessDays += std::max(0, unpaid - kUnpaidDaysFree);
        }
    }

    out.countStart = plusDays(start, out.childcareDays + out.unpaidExcessDays);
    out.months = monthsBetween(out.countStart, out.countEnd);
    out.balance = input.annualDays / 12.0 * out.months - out.daysUsed;
    return out;
}

QString remainingDaysText(const Entitlement& entitlement, const QDate& hireDate, bool withDecimals)
{
    if (!hireDate.isValid())
        return QStringLiteral("0");
    if (withDecimals)
        return QString::number(std::round(entitlement.balance * 100) / 100 + 0.0, 'f', 2).replace(u'.', u',');
    return QString::number(static_cast<qint64>(std::trunc(entitlement.balance)));
}

}  // namespace staff
