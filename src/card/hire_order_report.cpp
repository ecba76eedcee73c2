/*
 * Lays out ready hire-order facts as a list report of captions and values, without reading any
 * table. Rows always come in the same order, and a missing fact leaves its value blank instead of
 * dropping the row.
 */
#include "card/hire_order_report.h"

#include "documents/document_row.h"
#include "orders/order_print.h"

namespace card {

// The flag alone selects the layout: set with an empty f.ktu, it still adds the KTU row, with a
// blank value.
ui::Report hireOrderReport(const hr_documents::HireOrderFacts& f, bool withKtu)
{
    ui::Report r;
    r.objectName = withKtu ? QStringLiteral("t1ktu") : QStringLiteral("t1");
    r.title = QStringLiteral("ПРИКАЗ (распоряжение) о приеме работника на работу");
    r.headerLines << f.employer.name
                  << QStringLiteral("Номер документа: %1    Дата составления: %2").arg(f.number, f.date);
    r.columns = {{QStringLiteral("Реквизит"), 35, false}, {QStringLiteral("Значение"), 0, false}};
    auto line = [&](const QString& caption, const QString& value) { r.rows.push_back({caption, value}); };
    line(QStringLiteral("Принять на работу"), f.fullName);
    line(QStringLiteral("Табельный номер"), f.personnelNumber);
    // Each preposition is joined to its date only when that date exists, so an open-ended hire
    // shows just the "с" part and no dangling "по".
    line(QStringLiteral("Дата приема"),
         documents::joinedNonEmpty({f.from.isEmpty() ? QString() : QStringLiteral("с ") + f.from,
                                    f.to.isEmpty() ? QString() : QStringLiteral("по ") + f.to},
                                   u" "));
    line(QStringLiteral("Структурное подразделение"), f.department);
    line(QStringLiteral("Должность"), f.position);
    line(QStringLiteral("Условия приема, характер работы"), f.conditions);
    line(QStringLiteral("Тарифная ставка (оклад)"), orders::amountLine(f.salary));
    line(QStringLiteral("Надбавка"), orders::amountLine(f.allowance));
    if (withKtu)
        line(QStringLiteral("Коэффициент трудового участия"), f.ktu);
    // An empty probation length is stated in words here, unlike the other facts, so the order says
    // outright that there is none.
    line(QStringLiteral("Испытание"), f.probation.isEmpty() ? QStringLiteral("без испытания")
                                                            : f.probation + u' ' + f.probationWord);
    line(QStringLiteral("Основание"),
         documents::joinedNonEmpty({QStringLiteral("Трудовой договор"),
                                    documents::datedNumber(f.contractDate, f.contractNumber)},
                                   u" "));
    orders::signatures(r, f.employer);
    return r;
}

}  // namespace card
