#include "hr_documents/vacation_order_fields.h"

#include "data/work_table.h"
#include "documents/document_row.h"
#include "hr_documents/order_facts.h"

#include <cmath>

namespace hr_documents {

namespace {

QDate dateAt(const data::WorkTable& t, int recno, QStringView field)
{
    return t.valueAt(recno, field).toDate();
}

qint64 daysAt(const data::WorkTable& t, int recno, QStringView field)
{
    return std::llround(t.valueAt(recno, field).toDouble());
}

QString daysText(qint64 days)
{
    return QString::number(days);
}

}  // namespace

VacationDays vacationDays(const data::WorkTable& t, int recno)
{
    VacationDays d;
    d.first = dateAt(t, recno, u"nach");
    d.last = dateAt(t, recno, u"okonch");
    const bool additional = daysAt(t, recno, u"dopot") != 0;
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
    if (vade && employeeRecno > 0) {
        const documents::DocumentRow person(*vade, employeeRecno);
        if (const QString dative = person.text(u"dpad"); !dative.isEmpty())
            f.employee = dative;
        f.personnelNumber = person.text(u"tn");
        f.department = person.text(u"spod");
        f.position = person.text(u"doltru");
    }
    f.workingYear = periodPhrase(dateAt(otpusk1, recno, u"period1"), dateAt(otpusk1, recno, u"period2"));
    if (mainDays != 0) {
        f.mainKind = row.text(u"vidot");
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
    f.wholePeriod = periodPhrase(days.first, days.last);
    return f;
}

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

}  // namespace hr_documents
