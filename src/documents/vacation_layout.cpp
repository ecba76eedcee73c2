#include "documents/vacation_layout.h"

#include "data/work/work_table.h"

#include <algorithm>

namespace documents {

namespace {

constexpr int kPasses = 9;
constexpr qlonglong kCenturyDays = 36525;
constexpr int kPerPass = 16;

QString normalised(const QString& text)
{
    QString out = text.trimmed().toUpper();
    out.replace(u'Ё', u'Е');
    return out;
}

QDate plusDays(const QDate& date, qint64 days) { return date.isValid() ? date.addDays(days) : QDate(); }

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

// Letters whose capital is one letter that QChar gives as QString does: the Latin and the
// Cyrillic ones the vacation types are written in. Elsewhere a capital may be several
// letters (ß gives SS).
bool capitalisedAlone(QChar c) { return c.unicode() < 0x80 || (c.unicode() >= 0x400 && c.unicode() < 0x530); }

char16_t folded(QChar c)
{
    const char16_t capital = c.toUpper().unicode();
    return capital == u'Ё' ? u'Е' : capital;
}

bool typeBegins(const QString& type, const QString& word)
{
    // The layout and the count ask this of every part of every vacation, several words
    // each: the letters are compared in place, where the texts made in capitals cost two
    // allocations a word. A letter outside the two alphabets takes the long way.
    const QStringView text = QStringView(type).trimmed();
    const QStringView first = QStringView(word).trimmed();
    if (text.isEmpty())
        return false;
    const qsizetype shared = std::min(text.size(), first.size());
    for (qsizetype i = 0; i < shared; ++i) {
        if (!capitalisedAlone(text[i]) || !capitalisedAlone(first[i]))
            return normalised(type).startsWith(normalised(word));
        if (folded(text[i]) != folded(first[i]))
            return false;
    }
    // Capitals are never shorter than their letters: a shorter type cannot begin with the word.
    return first.size() <= text.size();
}

const std::vector<QString>& calendarLeaveWords()
{
    static const std::vector<QString> words{
        QStringLiteral("ПО УХОДУ ЗА РЕБЕНКОМ"), QStringLiteral("ДЕКРЕТНЫЙ"), QStringLiteral("В СВЯЗИ С РОДАМИ"),
        QStringLiteral("ПО БЕРЕМЕННОСТИ И РОДАМ"), QStringLiteral("УЧЕБНЫЙ")};
    return words;
}

const QString& withoutPayWord()
{
    static const QString word = QStringLiteral("БЕЗ СОХРАНЕНИЯ ЗАРАБОТНОЙ ПЛАТЫ");
    return word;
}

bool extensionExempt(const QString& type, bool unpaid)
{
    if (unpaid || typeBegins(type, withoutPayWord()))
        return true;
    const std::vector<QString>& words = calendarLeaveWords();
    return std::any_of(words.begin(), words.end(), [&type](const QString& w) { return typeBegins(type, w); });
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

VacationSpan vacationSpan(const VacationParts& parts, const HolidayCalendar& calendar, const QDate& previousEnd)
{
    return vacationSpan(parts, calendar, previousEnd, extensionExempt(parts.mainType, parts.mainUnpaid),
                        extensionExempt(parts.extraType, parts.extraUnpaid));
}

VacationSpan vacationSpan(const VacationParts& parts, const HolidayCalendar& calendar, const QDate& previousEnd,
                          bool mainExempt, bool extraExempt)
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

VacationParts vacationPartsOf(const data::WorkTable& otpusk1, int recno)
{
    const auto value = [&](QStringView field) {
        return otpusk1.hasField(field) ? otpusk1.valueAt(recno, field) : QVariant();
    };
    // The form refuses day counts beyond a few years, but an older database may hold any
    // number: a count held within a century keeps the day arithmetic below from overflowing
    // and still lays out every count a vacation can really have.
    const auto days = [&](QStringView field) {
        return static_cast<int>(std::clamp<qlonglong>(value(field).toLongLong(), -kCenturyDays, kCenturyDays));
    };
    return {value(u"nach").toDate(),
            days(u"koldn"),
            days(u"dopot"),
            value(u"vidot").toString(),
            value(u"neop").toBool(),
            value(u"dop3").toString(),
            value(u"neop1").toBool()};
}

VacationSplit vacationSplit(const data::WorkTable& otpusk1, int recno, const HolidayCalendar& calendar)
{
    const auto date = [&](QStringView field) {
        return otpusk1.hasField(field) ? otpusk1.valueAt(recno, field).toDate() : QDate();
    };
    const QDate mainEnd = date(u"pmm1");
    const QDate extraStart = date(u"pmm2");
    if (mainEnd.isValid() && extraStart.isValid())
        return {mainEnd, extraStart};
    const VacationSpan span = vacationSpan(vacationPartsOf(otpusk1, recno), calendar, date(u"okonch"));
    return {span.mainEnd, span.extraStart};
}

}  // namespace documents
