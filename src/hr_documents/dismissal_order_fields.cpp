/*
 * Carries one dismissal from the employee's row to print in two shapes. dismissalOrderFacts reads
 * the row once into ready strings; dismissalOrderFields places them by template field number and
 * dismissalOrderReport as captioned lines. Neither of the two goes back to the table, so a change
 * made to the facts in between, such as another order date, shows in both.
 */
#include "hr_documents/dismissal_order_fields.h"

#include "data/work/work_table.h"
#include "documents/document_row.h"
#include "staff/employee_record.h"

namespace hr_documents {

DismissalOrderFacts dismissalOrderFacts(const data::WorkTable& vade, int recno, const EmployerFacts& employer)
{
    const documents::DocumentRow row(vade, recno);
    DismissalOrderFacts f;
    f.employer = employer;
    f.number = row.text(u"npruvol");
    f.date = row.date(u"dapruv");
    f.contractDate = row.date(u"dztk");
    f.contractNumber = row.text(u"ndtru");
    f.dismissalDate = row.date(u"duvol");
    f.fullName = staff::fullName(vade, recno);
    f.personnelNumber = row.text(u"tn");
    f.department = row.text(u"spod");
    f.position = row.text(u"doltru");
    // The two ground fields become one string here, so the template and the report word the ground
    // alike.
    f.ground = documents::groundWithArticle(row.text(u"osuvol"), row.text(u"osuvol1"));
    return f;
}

// The numbers must stay in step with the template. The contract's date and number are separate
// fields, 5 and 6, whereas the report joins them in one line.
documents::engine::FieldTable dismissalOrderFields(const DismissalOrderFacts& f)
{
    // Field 13, the paper the dismissal rests on (an application, a note), is written in by hand.
    return {{1, f.employer.name},
            {2, f.employer.okpo},
            {3, f.number},
            {4, f.date},
            {5, f.contractDate},
            {6, f.contractNumber},
            {7, f.dismissalDate},
            {8, f.fullName},
            {9, f.personnelNumber},
            {10, f.department},
            {11, f.position},
            {12, f.ground},
            {13, QString()},
            {14, f.employer.headPosition},
            {15, f.employer.headName}};
}

OrderReport dismissalOrderReport(const DismissalOrderFacts& f)
{
    OrderReport r{QStringLiteral("t8"),
                  QStringLiteral("ПРИКАЗ (распоряжение) о прекращении (расторжении) трудового договора с работником "
                                 "(увольнении)"),
                  f.employer, f.number, f.date, {}};
    // Holds `r` by reference and appends to it, so the calls below set the order of the printed
    // lines.
    const auto line = [&r](const QString& caption, const QString& fact) { r.lines.push_back({caption, fact}); };
    line(QStringLiteral("Прекратить действие трудового договора"),
         documents::datedNumber(f.contractDate, f.contractNumber));
    line(QStringLiteral("Уволить"), f.dismissalDate);
    line(QStringLiteral("Фамилия, имя, отчество"), f.fullName);
    line(QStringLiteral("Табельный номер"), f.personnelNumber);
    line(QStringLiteral("Структурное подразделение"), f.department);
    line(QStringLiteral("Должность"), f.position);
    line(QStringLiteral("Основание прекращения трудового договора"), f.ground);
    return r;
}

}  // namespace hr_documents
