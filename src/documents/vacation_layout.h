#pragma once

// How one vacation lies on the calendar: its parts lengthened by the public holidays that
// fall into them. The vacations form, its remaining-days count and every document that
// prints vacation dates (the personal cards, the order T-6, the lists) lay a vacation out
// by this one rule.

#include <QDate>
#include <QString>

#include <vector>

namespace data {
class WorkTable;
}

namespace documents {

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

// The first words of the kinds of leave whose days run by the calendar: childcare (the
// first), maternity, childbirth, pregnancy and childbirth, study.
const std::vector<QString>& calendarLeaveWords();
// The first words of unpaid leave, "без сохранения заработной платы".
const QString& withoutPayWord();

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
// The same for parts whose exemptions the caller read from their types already.
VacationSpan vacationSpan(const VacationParts& parts, const HolidayCalendar& calendar, const QDate& previousEnd,
                          bool mainExempt, bool extraExempt);

// A row of a working table of `otpusk1` as the layout reads it.
VacationParts vacationPartsOf(const data::WorkTable& otpusk1, int recno);

// Where the main part of row `recno` ends and its additional part begins: as the row
// stores them, else as the row lays out on `calendar`.
struct VacationSplit {
    QDate mainEnd;
    QDate extraStart;
};
VacationSplit vacationSplit(const data::WorkTable& otpusk1, int recno, const HolidayCalendar& calendar);

}  // namespace documents
