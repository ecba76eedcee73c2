/*
 * Lays the dismissal facts out as a two-column list report, with the employer and the document's
 * number and date in the header lines and the signatures added last. It works from the given facts
 * alone, so a date chosen by the user must be in them before the call.
 */
#include "card/dismissal_order_report.h"

#include "documents/document_row.h"
#include "orders/order_print.h"

namespace card {

ui::Report dismissalOrderReport(const hr_documents::DismissalOrderFacts& f)
{
    ui::Report r;
    r.objectName = QStringLiteral("t8");
    r.title = QStringLiteral("ПРИКАЗ (распоряжение) о прекращении (расторжении) трудового договора с работником "
                             "(увольнении)");
    // Passing both values to one `arg` call fills the places in a single pass, so a "%2" inside
    // the number is not taken for the date's place.
    r.headerLines << f.employer.name
                  << QStringLiteral("Номер документа: %1    Дата составления: %2").arg(f.number, f.date);
    r.columns = {{QStringLiteral("Реквизит"), 35, false}, {QStringLiteral("Значение"), 0, false}};
    // Rows appear in the order of these calls, and an empty value still gets its row.
    auto line = [&](const QString& caption, const QString& value) { r.rows.push_back({caption, value}); };
    line(QStringLiteral("Прекратить действие трудового договора"),
         documents::datedNumber(f.contractDate, f.contractNumber));
    line(QStringLiteral("Уволить"), f.dismissalDate);
    line(QStringLiteral("Фамилия, имя, отчество"), f.fullName);
    line(QStringLiteral("Табельный номер"), f.personnelNumber);
    line(QStringLiteral("Структурное подразделение"), f.department);
    line(QStringLiteral("Должность"), f.position);
    line(QStringLiteral("Основание прекращения трудового договора"), f.ground);
    orders::signatures(r, f.employer);
    return r;
}

}  // namespace card
