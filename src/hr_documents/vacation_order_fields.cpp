/*
 * Gathers what a leave order prints from a vacation row and, when available, the employee's row,
 * then offers it as numbered template fields or as a report. The row's dates are first resolved
 * into the bounds of the main and additional parts; these become phrases, and the day counts
 * become text. An empty string marks a part the vacation doesn't have, and the report relies on
 * that to leave out its line. The employee's name is put into the dative on the way, since the
 * order's wording needs that case.
 */
#include "hr_documents/vacation_order_fields.h"

#include "data/work/work_table.h"
#include "documents/count_words.h"
#include "documents/document_row.h"
#include "hr_documents/order_facts.h"
#include "staff/employee_record.h"

#include <cmath>

namespace hr_documents {

namespace {

QDate dateAt(const data::WorkTable& t, int recno, QStringView field)
{
    return t.valueAt(recno, field).toDate();
}

qint64 daysAt(const data::WorkTable& t, int recno, QStringView field)
{
    // Rounds to the nearest whole day, so a stored 13.9999 counts as 14 and anything under half a
    // day counts as 0, that is, as no such part.
    return std::llround(t.valueAt(recno, field).toDouble());
}

QString daysText(qint64 days)
{
    // Plain digits without group separators, which `vacationOrderReport` can parse back into a
    // number.
    return QString::number(days);
}

}  // namespace

VacationDays vacationDays(const data::WorkTable& t, int recno)
{
    VacationDays d;
    d.first = dateAt(t, recno, u"nach");
    d.last = dateAt(t, recno, u"okonch");
    const bool additional = daysAt(t, recno, u"dopot") != 0;
    // `pmm1` and `pmm2` are consulted only where a boundary exists. With `koldn` 0 and `dopot` 5
    // the additional part starts at `nach`; with `koldn` 28 and `dopot` 0 the main part ends at
    // `okonch`.
    d.mainEnd = additional ? dateAt(t, recno, u"pmm1") : d.last;
    d.additionalStart = daysAt(t, recno, u"koldn") != 0 ? dateAt(t, recno, u"pmm2") : d.first;
    return d;
}

QString periodPhrase(const QDate& from, const QDate& to)
{
    if (!from.isValid() || !to.isValid())
        return {};
    return QStringLiteral("с ") + quotedDay(from) + QStringLiteral(" по ") + quotedDay(to);
}

// The name is settled in steps: the full name passed in, then the dative stored in `vade` or
// declined from that row, and finally a declension of the full name itself if nothing has replaced
// it.
VacationOrderFacts vacationOrderFacts(const data::WorkTable& otpusk1, int recno, const data::WorkTable* vade,
                                      int employeeRecno, const QString& fullName, const EmployerFacts& employer)
{
    const documents::DocumentRow row(otpusk1, recno);
    const VacationDays days = vacationDays(otpusk1, recno);
    const qint64 mainDays = daysAt(otpusk1, recno, u"koldn");
    const qint64 additionalDays = daysAt(otpusk1, recno, u"dopot");

    VacationOrderFacts f;
    f.employer = employer;
    f.number = row.text(u"plus");
    f.date = row.date(u"dapri");
    f.employee = fullName.simplified();
    // Without the table or the row, the personnel number, department and position stay empty and
    // the order is still built.
    if (vade && employeeRecno > 0) {
        const documents::DocumentRow person(*vade, employeeRecno);
        // The order names the employee in the dative: a row without it stored (the case
        // forms not yet asked for) has its name declined here, never printed as it stands.
        QString dative = person.text(u"dpad");
        if (dative.isEmpty() && !person.text(u"family").isEmpty())
            dative = staff::nameCaseForms(*vade, employeeRecno)[1].simplified();
        if (!dative.isEmpty())
            f.employee = dative;
        f.personnelNumber = person.text(u"tn");
        f.department = person.text(u"spod");
        f.position = person.text(u"doltru");
    }
    // Reached with the name still as passed in, for example when `vade` is null or its row holds
    // no name. Index 1 of the case forms is the dative here as above.
    if (f.employee == fullName.simplified() && !f.employee.isEmpty())
        f.employee = staff::nameCaseForms(fullName, QString())[1].simplified();
    f.workingYear = periodPhrase(dateAt(otpusk1, recno, u"period1"), dateAt(otpusk1, recno, u"period2"));
    if (mainDays != 0) {
        f.mainKind = row.text(u"vidot");
        // The main part gets its default kind here, so the template and the report both show it.
        // The additional kind may stay empty, and only the report fills in a default for it.
        if (f.mainKind.isEmpty())
            f.mainKind = QStringLiteral("ежегодный основной оплачиваемый отпуск");
        f.mainDays = daysText(mainDays);
        f.mainPeriod = periodPhrase(days.first, days.mainEnd);
    }
    if (additionalDays != 0) {
        f.additionalKind = row.text(u"dop3");
        f.additionalDays = daysText(additionalDays);
        f.additionalPeriod = periodPhrase(days.additionalStart, days.last);
    }
    // A row without days leaves the total's place empty, not "Всего на 0 календарных дней".
    if (mainDays + additionalDays != 0)
        f.totalDays = daysText(mainDays + additionalDays);
    // Set even for a row without days, where `totalDays` is empty.
    f.wholePeriod = periodPhrase(days.first, days.last);
    return f;
}

// Takes the facts as they are; the numbers have to match the places in the template `t6`. Fields
// 10 to 12 are empty without a main part, 13 to 15 without an additional one.
documents::engine::FieldTable vacationOrderFields(const VacationOrderFacts& f)
{
    return {{1, f.employer.name},
            {2, f.employer.okpo},
            {3, f.number},
            {4, f.date},
            {5, f.employee},
            {6, f.personnelNumber},
            {7, f.department},
            {8, f.position},
            {9, f.workingYear},
            {10, f.mainKind},
            {11, f.mainDays},
            {12, f.mainPeriod},
            {13, f.additionalKind},
            {14, f.additionalDays},
            {15, f.additionalPeriod},
            {16, f.totalDays},
            {17, f.wholePeriod},
            {18, f.employer.headPosition},
            {19, f.employer.headName}};
}

QString vacationOrderTitle()
{
    return QStringLiteral("Приказ о предоставлении отпуска работнику (Т-6)");
}

OrderReport vacationOrderReport(const VacationOrderFacts& f)
{
    OrderReport r{QStringLiteral("t6"), QStringLiteral("ПРИКАЗ (распоряжение) о предоставлении отпуска работнику"),
                  f.employer, f.number, f.date, {}};
    const auto line = [&r](const QString& caption, const QString& fact) { r.lines.push_back({caption, fact}); };
    // The days agree with their count ("на 1 календарный день", "на 3 календарных дня"); a count that is
    // not a whole number is printed as the row holds it.
    const auto part = [](const QString& days, const QString& period) {
        // Lets the total line show the bare period when there is no count.
        if (days.isEmpty())
            return period;
        bool whole = false;
        const qint64 n = days.toLongLong(&whole);
        const QString count = whole ? documents::countText(n, u"календарный день", u"календарных дня", u"календарных дней")
                                    : days + QStringLiteral(" календарных дней");
        // With an empty period the pattern would end in a space, which `trimmed` removes: "на 14
        // календарных дней".
        return QStringLiteral("на %1 %2").arg(count, period).trimmed();
    };
    line(QStringLiteral("Предоставить отпуск"), f.employee);
    line(QStringLiteral("Табельный номер"), f.personnelNumber);
    line(QStringLiteral("Структурное подразделение"), f.department);
    line(QStringLiteral("Должность"), f.position);
    line(QStringLiteral("За период работы"), f.workingYear);
    // Tests the days and not the kind, because the days are what tells whether the part exists.
    if (!f.mainDays.isEmpty())
        line(QStringLiteral("А. ") + f.mainKind, part(f.mainDays, f.mainPeriod));
    if (!f.additionalDays.isEmpty())
        line(QStringLiteral("Б. ") + (f.additionalKind.isEmpty() ? QStringLiteral("дополнительный отпуск") : f.additionalKind),
             part(f.additionalDays, f.additionalPeriod));
    // Added in every case, unlike the two parts. For 28 main and 3 additional days it reads "на 31
    // календарный день" and the period from the first day to the last.
    line(QStringLiteral("В. Всего"), part(f.totalDays, f.wholePeriod));
    return r;
}

}  // namespace hr_documents
