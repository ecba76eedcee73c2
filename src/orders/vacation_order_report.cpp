#include "orders/vacation_order_report.h"

#include "orders/order_print.h"

namespace orders {

QString vacationOrderTitle()
{
    return QStringLiteral("Приказ о предоставлении отпуска работнику (Т-6)");
}

ui::Report vacationOrderReport(const hr_documents::VacationOrderFacts& f)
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
