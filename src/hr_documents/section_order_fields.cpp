/*
 * Turns one row of a section's working table into the texts of an order in two steps. A facts
 * function reads the row and joins it with the employee and employer it is given; a fields or
 * report function then lays those facts out without touching the table again. Awards and trips
 * have both a numbered field table and a report, penalties get the field table and second jobs the
 * report. Missing values travel as empty strings or a zero day count, and the layout step decides
 * whether they print as a blank or drop out.
 */
#include "hr_documents/section_order_fields.h"

#include "data/work/work_table.h"
#include "documents/amount_in_words.h"
#include "documents/count_words.h"
#include "documents/document_row.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace hr_documents {

// Each half depends on its own date, and the space comes from the join, so a lone end date gives
// just "по …" with no leading blank. The order of the two dates is not checked.
QString tripPeriodPhrase(const QDate& from, const QDate& to)
{
    QStringList parts;
    if (from.isValid())
        parts << QStringLiteral("с ") + quotedDay(from);
    if (to.isValid())
        parts << QStringLiteral("по ") + quotedDay(to);
    return parts.join(u' ');
}

// The sum is read as a number straight from the table because both its digits and its words are
// derived from it; the other values come as texts through the row. `recno` is passed on unchecked
// to both.
AwardOrderFacts awardOrderFacts(const data::WorkTable& poosh, int recno, const OrderEmployee& employee,
                                const EmployerFacts& employer)
{
    const documents::DocumentRow row(poosh, recno);
    const double amount = poosh.valueAt(recno, u"summ").toDouble();
    AwardOrderFacts f;
    f.employer = employer;
    f.employee = employee;
    f.number = row.text(u"ndoc");
    f.date = row.date(u"datpoo");
    // The motive may run over lines in the grid; the order writes it as one.
    f.motive = row.text(u"svpoosh").simplified();
    f.kind = row.text(u"vidpoosh");
    // An award without a sum leaves the sum's places empty, not "Ноль рублей 00 копеек".
    f.amount = amountOrNothing(amount);
    // The words follow the digits: they are made only when the rouble part is not empty, so the
    // two forms of the sum cannot disagree about whether there is one.
    if (!f.amount.roubles.isEmpty())
        f.amountInWords = documents::amountInWords(amount);
    f.ground = row.text(u"osnov");
    return f;
}

// The numbers are the places in the template and have to match it; the order of the entries in the
// code does not replace them. The sum takes three places: words in 11, roubles in 12 and kopecks
// in 13.
documents::engine::FieldTable awardOrderFields(const AwardOrderFacts& f)
{
    return {{1, f.employer.name},     {2, f.employer.okpo},       {3, f.number},
            {4, f.date},              {5, f.employee.fullName},   {6, f.employee.personnelNumber},
            {7, f.employee.department}, {8, f.employee.position}, {9, f.motive},
            {10, f.kind},             {11, f.amountInWords},      {12, f.amount.roubles},
            {13, f.amount.kopecks},   {14, f.ground},             {15, f.employer.headPosition},
            {16, f.employer.headName}};
}

// The act is put together first, since its number and date form one part of the ground. The
// event's date likewise becomes a part of the reason, with its own caption so that it is not taken
// for the order's date.
PenaltyOrderFacts penaltyOrderFacts(const data::WorkTable& vsiska, int recno, const OrderEmployee& employee,
                                    const EmployerFacts& employer)
{
    const documents::DocumentRow row(vsiska, recno);
    const QString event = row.date(u"dat");
    const QString act = row.text(u"nomakt");
    const QString actDate = row.date(u"datakt");
    QString actText;
    // The word "акт" is a constant and would survive the joining on its own, so it is added only
    // when the act has a number or a date. Number 5 without a date gives "акт № 5".
    if (!act.isEmpty() || !actDate.isEmpty())
        actText = documents::joinedNonEmpty(
            {QStringLiteral("акт"), act.isEmpty() ? QString() : QStringLiteral("№ ") + act,
             actDate.isEmpty() ? QString() : QStringLiteral("от ") + actDate},
            u" ");
    PenaltyOrderFacts f;
    f.employer = employer;
    f.employee = employee;
    f.number = row.text(u"ndoc");
    f.date = row.date(u"datvsi");
    f.title = row.text(u"svvsi");
    f.kind = row.text(u"vidvsi");
    f.reason = documents::joinedNonEmpty(
        {row.text(u"prich"), event.isEmpty() ? QString() : QStringLiteral("дата события ") + event}, u", ");
    // A semicolon parts the ground from the act; with only one of them present it stands alone.
    f.ground = documents::joinedNonEmpty({row.text(u"osnov"), actText}, u"; ");
    return f;
}

// This template has no place for the employer's `okpo`, so from the second place on the numbers
// differ from those of the award and trip orders: the order number is 2 here and 3 there.
documents::engine::FieldTable penaltyOrderFields(const PenaltyOrderFacts& f)
{
    return {{1, f.employer.name},         {2, f.number},                {3, f.date},
            {4, f.title},                 {5, f.employee.fullName},     {6, f.employee.personnelNumber},
            {7, f.employee.department},   {8, f.employee.position},     {9, f.kind},
            {10, f.reason},               {11, f.ground},               {12, f.employer.headPosition},
            {13, f.employer.headName}};
}

// Takes the days and the period from separate fields and does not compare them, so the printed
// count is the stored one, not one worked out from the dates.
TripOrderFacts tripOrderFacts(const data::WorkTable& koma, int recno, const OrderEmployee& employee,
                              const EmployerFacts& employer)
{
    const documents::DocumentRow row(koma, recno);
    TripOrderFacts f;
    f.employer = employer;
    f.employee = employee;
    f.number = row.text(u"prikaz");
    f.date = row.date(u"dapri");
    f.destination = documents::joinedNonEmpty({row.text(u"kuda"), row.text(u"orgas")}, u", ");
    // The stored count may come as a fraction and is rounded to the nearest whole day, halves away
    // from zero: 2.5 gives 3. A value that does not convert gives 0, which both layouts treat as
    // no count.
    f.days = std::llround(koma.valueAt(recno, u"koldn").toDouble());
    // Real dates are needed here, not their texts, because the phrase tests each one for validity.
    f.period = tripPeriodPhrase(koma.valueAt(recno, u"sdat").toDate(), koma.valueAt(recno, u"podat").toDate());
    f.aim = row.text(u"sel");
    f.funding = row.text(u"za");
    f.ground = row.text(u"osn");
    return f;
}

// Place 10 takes the bare number, and stays empty for a count of zero or less.
documents::engine::FieldTable tripOrderFields(const TripOrderFacts& f)
{
    // The form's caption under the count names the unit, "(календарных дней)".
    const QString dayCount = f.days > 0 ? QString::number(f.days) : QString();
    return {{1, f.employer.name},       {2, f.employer.okpo},       {3, f.number},
            {4, f.date},                {5, f.employee.fullName},   {6, f.employee.personnelNumber},
            {7, f.employee.department}, {8, f.employee.position},   {9, f.destination},
            {10, dayCount},             {11, f.period},             {12, f.aim},
            {13, f.funding},            {14, f.ground},             {15, f.employer.headPosition},
            {16, f.employer.headName}};
}

// The employee's own department and position stay in `employee`, while `department` and `position`
// of the facts belong to the second job; the report prints both pairs.
SecondJobOrderFacts secondJobOrderFacts(const data::WorkTable& spsovmest, int recno, const OrderEmployee& employee,
                                        const EmployerFacts& employer)
{
    const documents::DocumentRow row(spsovmest, recno);
    const double rate = spsovmest.valueAt(recno, u"stav").toDouble();
    SecondJobOrderFacts f;
    f.employer = employer;
    f.employee = employee;
    f.number = row.text(u"npri");
    f.date = row.date(u"dapri");
    f.kind = row.text(u"vid");
    f.department = row.text(u"spod");
    f.position = row.text(u"dol");
    // The decimal sign follows the default locale, and four significant digits are kept: 0.25
    // stays whole, 0.33333 is cut to 0.3333. A rate of zero or less becomes empty, which removes
    // its line from the report.
    f.rate = rate > 0 ? QLocale().toString(rate, 'g', 4) : QString();
    // The trip phrase serves here too; a job with no end date prints only its "с …" half.
    f.period = tripPeriodPhrase(spsovmest.valueAt(recno, u"per1").toDate(), spsovmest.valueAt(recno, u"per2").toDate());
    return f;
}

OrderReport awardOrderReport(const AwardOrderFacts& f)
{
    OrderReport r{QStringLiteral("t11"), QStringLiteral("ПРИКАЗ (распоряжение) о поощрении работника"), f.employer,
                  f.number, f.date, {}};
    // Adds its line even when the fact is empty, so the report has the same eight captions for
    // every award.
    const auto line = [&r](const char* caption, const QString& fact) {
        r.lines.push_back({QString::fromUtf8(caption), fact});
    };
    line("Поощрить", f.employee.fullName);
    line("Табельный номер", f.employee.personnelNumber);
    line("Структурное подразделение", f.employee.department);
    line("Должность", f.employee.position);
    line("За", f.motive);
    line("Вид поощрения", f.kind);
    // Without a sum the whole pattern is dropped, otherwise its fixed "руб." and "коп." would
    // print around nothing. The three texts go into one arg() call, so a percent sign in one of
    // them is not taken for a place to fill.
    line("На сумму", f.amountInWords.isEmpty()
                         ? QString()
                         : QStringLiteral("%1 (%2 руб. %3 коп.)").arg(f.amountInWords, f.amount.roubles, f.amount.kopecks));
    line("Основание", f.ground);
    return r;
}

OrderReport tripOrderReport(const TripOrderFacts& f)
{
    OrderReport r{QStringLiteral("t9"), QStringLiteral("ПРИКАЗ (распоряжение) о направлении работника в командировку"),
                  f.employer, f.number, f.date, {}};
    const auto line = [&r](const char* caption, const QString& fact) {
        r.lines.push_back({QString::fromUtf8(caption), fact});
    };
    line("Направить в командировку", f.employee.fullName);
    line("Табельный номер", f.employee.personnelNumber);
    line("Структурное подразделение", f.employee.department);
    line("Должность", f.employee.position);
    line("Место назначения", f.destination);
    // The unit is written out with the count, as no caption names it here. The three forms are
    // those for 1, 3 and 5 days: "календарный день", "календарных дня", "календарных дней".
    line("Сроком на", f.days > 0 ? documents::countText(f.days, u"календарный день", u"календарных дня",
                                                        u"календарных дней")
                                 : QString());
    line("Срок командировки", f.period);
    line("С целью", f.aim);
    line("За счет средств", f.funding);
    line("Основание", f.ground);
    return r;
}

OrderReport secondJobOrderReport(const SecondJobOrderFacts& f)
{
    OrderReport r{QStringLiteral("prikaz_sovmest"), QStringLiteral("ПРИКАЗ (распоряжение) о работе по совместительству"),
                  f.employer, f.number, f.date, {}};
    const auto line = [&r](const char* caption, const QString& fact) {
        // Blanks alone count as empty, but a line that is kept carries its text untrimmed.
        if (!fact.trimmed().isEmpty())
            r.lines.push_back({QString::fromUtf8(caption), fact});
    };
    line("Работник", f.employee.fullName);
    line("Табельный номер", f.employee.personnelNumber);
    // The main job is folded into one line, so the department and position lines below it can only
    // mean the second job.
    line("Основное место работы", documents::joinedNonEmpty({f.employee.department, f.employee.position}, u", "));
    line("Совместительство", f.kind);
    line("Структурное подразделение", f.department);
    line("Должность", f.position);
    line("Ставка", f.rate);
    line("Срок работы", f.period);
    return r;
}

}  // namespace hr_documents
