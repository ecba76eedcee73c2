#include "orders/vacation_order_report.h"

#include "documents/count_words.h"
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
    // The days agree with their count ("на 1 календарный день", "на 3 календарных дня"); a count that is
    // not a whole number is printed as the row holds it.
    auto part = [](const QString& days, const QString& period) {
        if (days.isEmpty())
            return period;
        bool whole = false;
        const qint64 n = days.toLongLong(&whole);
        const QString count = whole ? documents::countText(n, u"календарный день", u"календарных дня", u"календарных дней")
                                    : days + QStringLiteral(" календарных дней");
        return QStringLiteral("на %1 %2").arg(count, period).trimmed();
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
