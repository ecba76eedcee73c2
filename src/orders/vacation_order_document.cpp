#include "orders/vacation_order_document.h"

#include "data/work_table.h"
#include "documents/document_row.h"
#include "orders/order_print.h"
#include "shell/date_words.h"

#include <cmath>

namespace orders {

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

QString vacationOrderTitle()
{
    return QStringLiteral("Приказ о предоставлении отпуска работнику (Т-6)");
}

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
    auto day = [](const QDate& d) {
        return QStringLiteral("\"%1\" %2 %3").arg(d.day()).arg(shell::mes(d).nmes).arg(d.year());
    };
    return QStringLiteral("с ") + day(from) + QStringLiteral(" года по ") + day(to) + QStringLiteral(" года");
}

VacationOrderFacts vacationOrderFacts(const data::WorkTable& otpusk1, int recno, const data::WorkTable* vade,
                                      int employeeRecno, const QString& fullName,
                                      const hr_documents::EmployerFacts& employer)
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

ui::Report vacationOrderReport(const VacationOrderFacts& f)
{
    ui::Report r;
    r.objectName = QStringLiteral("t6");
    r.title = QStringLiteral("ПРИКАЗ (распоряжение) о предоставлении отпуска работнику");
    r.headerLines << f.employer.name
                  << QStringLiteral("Номер документа: %1    Дата составления: %2").arg(f.number, f.date);
    r.columns = {{QStringLiteral("Реквизит"), 35, false}, {QStringLiteral("Значение"), 0, false}};
    auto line = [&](const QString& caption, const QString& value) { r.rows.push_back({caption, value}); };
    auto part = [](const QString& days, const QString& period) {
        return days.isEmpty() ? period : QStringLiteral("на %1 календарных дней %2").arg(days, period).trimmed();
    };
    line(QStringLiteral("Предоставить отпуск"), f.employee);
    line(QStringLiteral("Табельный номер"), f.personnelNumber);
    line(QStringLiteral("Структурное подразделение"), f.department);
    line(QStringLiteral("Должность"), f.position);
    line(QStringLiteral("За период работы"), f.workingYear);
    if (!f.mainDays.isEmpty())
        line(QStringLiteral("А. ") + f.mainKind, part(f.mainDays, f.mainPeriod));
    if (!f.additionalDays.isEmpty())
        line(QStringLiteral("Б. ") + (f.additionalKind.isEmpty() ? QStringLiteral("дополнительный отпуск") : f.additionalKind),
             part(f.additionalDays, f.additionalPeriod));
    line(QStringLiteral("В. Всего"), part(f.totalDays, f.wholePeriod));
    signatures(r, f.employer);
    return r;
}

}  // namespace orders
