#include "hr_documents/dismissal_order_fields.h"

#include "data/work_table.h"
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
    f.ground = documents::groundWithArticle(row.text(u"osuvol"), row.text(u"osuvol1"));
    return f;
}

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

}  // namespace hr_documents
