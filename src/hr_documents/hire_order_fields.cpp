/*
 * Reads the hire order from one row of the work table and gives it out in two forms: numbered
 * fields for a template and captioned lines for a report. hireOrderFacts does all the reading; the
 * other two functions work on the finished facts alone, so both forms print the same values. An
 * empty string in the facts means "none", and the report branches on it.
 */
#include "hr_documents/hire_order_fields.h"

#include "data/work/work_table.h"
#include "documents/count_words.h"
#include "documents/document_row.h"
#include "hr_documents/order_facts.h"
#include "staff/employee_record.h"

namespace hr_documents {

HireOrderFacts hireOrderFacts(const data::WorkTable& vade, int recno, const EmployerFacts& employer)
{
    const documents::DocumentRow row(vade, recno);
    HireOrderFacts f;
    f.employer = employer;
    f.number = row.text(u"nprtru");
    f.date = row.date(u"dapri");
    f.from = row.date(u"dattru");
    f.to = row.date(u"sdtru");
    f.personnelNumber = row.text(u"tn");
    f.fullName = staff::fullName(vade, recno);
    f.department = row.text(u"spod");
    // joinedNonEmpty skips empty parts, so a position without a qualification gets no trailing
    // comma.
    f.position = documents::joinedNonEmpty({row.text(u"doltru"), row.text(u"kvalikat")}, u", ");
    f.conditions = documents::joinedNonEmpty({row.text(u"tmrtru"), row.text(u"hara")}, u", ");
    // No amount leaves the roubles and kopecks empty for the pen, as the other orders do.
    f.salary = amountOrNothing(vade.valueAt(recno, u"okl").toDouble());
    f.allowance = amountOrNothing(vade.valueAt(recno, u"nadrub").toDouble());
    // Zero or less leaves both the number and its word empty. For 3 they become "3" and "дня",
    // kept apart because the template has a field for each.
    const int probation = vade.valueAt(recno, u"ispit").toInt();
    if (probation > 0) {
        f.probation = QString::number(probation);
        f.probationWord = documents::countWord(probation, u"день", u"дня", u"дней").toString();
    }
    f.contractDate = row.date(u"dztk");
    f.contractNumber = row.text(u"ndtru");
    // QString::number writes a point whatever the locale, so the replacement gives the comma: 1.2
    // becomes "1.20" and then "1,20". At 0 or below the text stays empty, and that later selects
    // the layout t1.
    const double ktu = vade.valueAt(recno, u"ktu").toDouble();
    if (ktu > 0)
        f.ktu = QString::number(ktu, 'f', 2).replace(u'.', u',');
    return f;
}

// The keys are the template's field numbers and must match it, whatever the order here: the
// probation's days are field 16, but their word is field 21. The KTU has no field in this table.
documents::engine::FieldTable hireOrderFields(const HireOrderFacts& f)
{
    return {{1, f.employer.name},
            {2, f.employer.okpo},
            {3, f.number},
            {4, f.date},
            {5, f.from},
            {6, f.to},
            {7, f.fullName},
            {8, f.personnelNumber},
            {9, f.department},
            {10, f.position},
            {11, f.conditions},
            {12, f.salary.roubles},
            {13, f.salary.kopecks},
            {14, f.allowance.roubles},
            {15, f.allowance.kopecks},
            {16, f.probation},
            {17, f.contractDate},
            {18, f.contractNumber},
            {19, f.employer.headPosition},
            {20, f.employer.headName},
            {21, f.probationWord}};
}

OrderReport hireOrderReport(const HireOrderFacts& f)
{
    // The one test picks the layout and adds the KTU line, so the two always agree.
    const bool withKtu = !f.ktu.isEmpty();
    OrderReport r{withKtu ? QStringLiteral("t1ktu") : QStringLiteral("t1"),
                  QStringLiteral("ПРИКАЗ (распоряжение) о приеме работника на работу"), f.employer, f.number, f.date, {}};
    // Holds r by reference and appends to it, so the lines print in the order of the calls below.
    const auto line = [&r](const QString& caption, const QString& fact) { r.lines.push_back({caption, fact}); };
    line(QStringLiteral("Принять на работу"), f.fullName);
    line(QStringLiteral("Табельный номер"), f.personnelNumber);
    // Each preposition is added only to a date that exists. With no end date the line reads "с"
    // and the start alone, and with neither date it is empty.
    line(QStringLiteral("Дата приема"),
         documents::joinedNonEmpty({f.from.isEmpty() ? QString() : QStringLiteral("с ") + f.from,
                                    f.to.isEmpty() ? QString() : QStringLiteral("по ") + f.to},
                                   u" "));
    line(QStringLiteral("Структурное подразделение"), f.department);
    line(QStringLiteral("Должность"), f.position);
    line(QStringLiteral("Условия приема, характер работы"), f.conditions);
    line(QStringLiteral("Тарифная ставка (оклад)"), amountLine(f.salary));
    line(QStringLiteral("Надбавка"), amountLine(f.allowance));
    if (withKtu)
        line(QStringLiteral("Коэффициент трудового участия"), f.ktu);
    // The word is used only when there is a number; hireOrderFacts fills the two together.
    line(QStringLiteral("Испытание"), f.probation.isEmpty() ? QStringLiteral("без испытания")
                                                            : f.probation + u' ' + f.probationWord);
    line(QStringLiteral("Основание"),
         documents::joinedNonEmpty({QStringLiteral("Трудовой договор"),
                                    documents::datedNumber(f.contractDate, f.contractNumber)},
                                   u" "));
    return r;
}

}  // namespace hr_documents
