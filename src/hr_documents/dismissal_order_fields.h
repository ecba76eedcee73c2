#pragma once

#include "documents/engine/field_table.h"
#include "hr_documents/employee_document_facts.h"
#include "hr_documents/order_report.h"

#include <QString>

namespace data {
class WorkTable;
}

namespace hr_documents {

// What the dismissal order T-8 prints, read from the employee's row.
struct DismissalOrderFacts {
    EmployerFacts employer;
    QString number;          // npruvol
    QString date;            // dapruv, or the date the user gave for the print
    QString contractDate;    // dztk
    QString contractNumber;  // ndtru
    QString dismissalDate;   // duvol
    QString fullName;
    QString personnelNumber;
    QString department;
    QString position;
    QString ground;          // osuvol and osuvol1
};
DismissalOrderFacts dismissalOrderFacts(const data::WorkTable& vade, int recno, const EmployerFacts& employer);

// The fields of the T-8 template `t8`.
documents::engine::FieldTable dismissalOrderFields(const DismissalOrderFacts& facts);

// The dismissal order as a report: the layout `t8`.
OrderReport dismissalOrderReport(const DismissalOrderFacts& facts);

}  // namespace hr_documents
