#include "staff/vacation_days.h"

#include "data/work_table.h"

#include <algorithm>
#include <cmath>

namespace staff {

namespace {

constexpr int kPasses = 9;
constexpr int kPerPass = 16;
constexpr int kUnpaidDaysFree = 14;  // unpaid days a year that still count as service

// The kinds of leave the counts recognise by the first words of a type.
const QString kChildcare = QStringLiteral("ПО УХОДУ ЗА РЕБЕНКОМ");
const QString kWithoutPay = QStringLiteral("БЕЗ СОХРАНЕНИЯ ЗАРАБОТНОЙ ПЛАТЫ");

QString normalised(const QString& text)
{
    QString out = text.trimmed().toUpper();
    out.replace(u'Ё', u'Е');
    return out;
}

// What the first words of a type make of a part, read once per type.
struct TypeKind {
    bool calendar = false;    // not annual paid leave: childcare, maternity, childbirth, study
    bool childcare = false;
    bool withoutPay = false;  // "без сохранения заработной платы"
    bool unpaid = false;      // one of the kinds that count as unpaid days with the unpaid mark
};

TypeKind kindOf(const QString& type)
{
    static const auto words = [](std::initializer_list<QString> list) {
        std::vector<QString> out;
        for (const QString& w : list)
            out.push_back(normalised(w));
        return out;
    };
    static const std::vector<QString> calendarWords = words(
        {kChildcare, QStringLiteral("ДЕКРЕТНЫЙ"), QStringLiteral("В СВЯЗИ С РОДАМИ"),
         QStringLiteral("ПО БЕРЕМЕННОСТИ И РОДАМ"), QStringLiteral("УЧЕБНЫЙ")});
    static const std::vector<QString> unpaidWords = words(
        {QStringLiteral("АДМИНИСТРАТИВНЫЙ"), QStringLiteral("ЗА СВОЙ СЧЕТ"), kWithoutPay});
    const QString text = normalised(type);
    TypeKind k;
    if (text.isEmpty())
        return k;
    const auto begins = [&text](const QString& word) { return text.startsWith(word); };
    k.calendar = std::any_of(calendarWords.begin(), calendarWords.end(), begins);
    k.childcare = begins(calendarWords.front());
    k.withoutPay = begins(unpaidWords.back());
    k.unpaid = std::any_of(unpaidWords.begin(), unpaidWords.end(), begins);
    return k;
}

bool exempt(const TypeKind& kind, bool unpaidMark) { return unpaidMark || kind.calendar || kind.withoutPay; }

// An empty date is earlier than every date.
bool later(const QDate& a, const QDate& b)
{
    if (!a.isValid())
        return false;
    return !b.isValid() || a > b;
}

QDate plusDays(const QDate& date, qint64 days) { return date.isValid() ? date.addDays(days) : QDate(); }

// The days of a part from `first`, `days` long, that lie up to `countEnd`.
int daysUpTo(const QDate& first, int days, const QDate& countEnd)
{
    if (days <= 0 || !first.isValid() || !later(countEnd, first.addDays(-1)))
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

HolidayCalendar::HolidayCalendar(std::vector<QDate> dates) : dates_(std::move(dates))
{
    dates_.erase(std::remove_if(dates_.begin(), dates_.end(), [](const QDate& d) { return !d.isValid(); }),
                 dates_.end());
    std::sort(dates_.begin(), dates_.end());
    dates_.erase(std::unique(dates_.begin(), dates_.end()), dates_.end());
}

int HolidayCalendar::countIn(const QDate& from, const QDate& to, int cap) const
{
    if (!from.isValid() || !to.isValid() || from > to)
        return 0;
    const auto first = std::lower_bound(dates_.begin(), dates_.end(), from);
    const auto last = std::upper_bound(first, dates_.end(), to);
    return static_cast<int>(std::min<std::ptrdiff_t>(last - first, cap));
}

HolidayCalendar holidayCalendar(const data::WorkTable& rasp)
{
    std::vector<QDate> dates;
    const int field = rasp.fieldIndex(u"prdat");
    if (field < 0)
        return {};
    for (int recno = 1; recno <= rasp.recordCount(); ++recno)
        if (!rasp.isDeleted(recno))
            dates.push_back(rasp.valueAt(recno, field).toDate());
    return HolidayCalendar(std::move(dates));
}

bool typeBegins(const QString& type, const QString& word)
{
    return normalised(type).startsWith(normalised(word));
}

bool extensionExempt(const QString& type, bool unpaid)
{
    return unpaid || exempt(kindOf(type), false);
}

int holidayExtension(const HolidayCalendar& calendar, const QDate& start, int days)
{
    if (days <= 0 || !start.isValid())
        return 0;
    // Each pass looks only at the days the pass before added.
    QDate windowEnd = start.addDays(days - 1);
    int added = calendar.countIn(start, windowEnd, kPerPass);
    int total = added;
    for (int pass = 1; pass < kPasses && added > 0; ++pass) {
        const QDate from = windowEnd.addDays(1);
        windowEnd = windowEnd.addDays(added);
        added = calendar.countIn(from, windowEnd, kPerPass);
        total += added;
    }
    return total;
}

namespace {

VacationSpan laidOut(const VacationParts& parts, bool mainExempt, bool extraExempt, const HolidayCalendar& calendar,
                     const QDate& previousEnd)
{
    VacationSpan span;
    span.total = parts.mainDays + parts.extraDays;
    if (!mainExempt)
        span.mainExtension = holidayExtension(calendar, parts.start, parts.mainDays);
    span.extraStart = plusDays(parts.start, parts.mainDays + span.mainExtension);
    span.mainEnd = parts.mainDays > 0 ? plusDays(span.extraStart, -1) : span.extraStart;
    if (!extraExempt)
        span.extraExtension = holidayExtension(calendar, span.extraStart, parts.extraDays);
    span.end = span.total != 0
                   ? plusDays(parts.start, span.total - 1 + span.mainExtension + span.extraExtension)
                   : previousEnd;
    return span;
}

}  // namespace

VacationSpan vacationSpan(const VacationParts& parts, const HolidayCalendar& calendar, const QDate& previousEnd)
{
    return laidOut(parts, extensionExempt(parts.mainType, parts.mainUnpaid),
                   extensionExempt(parts.extraType, parts.extraUnpaid), calendar, previousEnd);
}

QDate workingYearEnd(const QDate& periodStart)
{
    // The day before the start, a year on: 29.02 gives 28.02 of the next year.
    return periodStart.isValid() ? periodStart.addDays(-1).addYears(1) : QDate();
}

VacationParts vacationPartsOf(const data::WorkTable& otpusk1, int recno)
{
    const auto value = [&](QStringView field) { return otpusk1.valueAt(recno, field); };
    return {value(u"nach").toDate(),
            static_cast<int>(value(u"koldn").toLongLong()),
            static_cast<int>(value(u"dopot").toLongLong()),
            value(u"vidot").toString(),
            value(u"neop").toBool(),
            value(u"dop3").toString(),
            value(u"neop1").toBool()};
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
        const bool mainExempt = exempt(mainKind, p.mainUnpaid);
        const bool extraExempt = exempt(extraKind, p.extraUnpaid);
        const VacationSpan span = laidOut(p, mainExempt, extraExempt, calendar, row.end);
        if (mainExempt && mainKind.childcare)
            out.childcareDays += daysUpTo(p.start, p.mainDays, out.countEnd);
        if (extraExempt && extraKind.childcare)
            out.childcareDays += daysUpTo(span.extraStart, p.extraDays, out.countEnd);
        // Boundaries a recalculation of the row left are taken as they are.
        laid.push_back({&row, mainKind, extraKind, span.end, row.mainEnd.isValid() ? row.mainEnd : span.mainEnd,
                        span.extraStart});
    }

    for (const Laid& l : laid) {
        const VacationParts& p = l.row->parts;
        if (!p.mainUnpaid && !l.main.calendar && later(l.mainEnd, start))
            out.daysUsed += p.mainDays;
        if (!p.extraUnpaid && !l.extra.calendar && later(l.end, start))
            out.daysUsed += p.extraDays;
    }

    // Unpaid leave beyond 14 days in a calendar year does not count as service; a leave
    // across the year end counts its days in each year once.
    if (start.isValid()) {
        for (int year = start.year(); year <= out.countEnd.year(); ++year) {
            int unpaid = 0;
            for (const Laid& l : laid) {
                const VacationParts& p = l.row->parts;
                if (p.mainUnpaid && l.main.unpaid && later(l.mainEnd, start))
                    unpaid += daysInYear(p.start, p.mainDays, year);
                if (p.extraUnpaid && l.extra.unpaid && later(l.end, start))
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
