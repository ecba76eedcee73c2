#pragma once

#include "documents/engine/field_table.h"
#include "documents/value_forms.h"
#include "hr_documents/employee_document_facts.h"
#include "hr_documents/order_report.h"

#include <QString>

namespace data {
class WorkTable;
}

namespace hr_documents {

// What the hire order T-1 prints, read from the employee's row.
struct HireOrderFacts {
    EmployerFacts employer;
    QString number;  // nprtru
    QString date;    // dapri
    QString from;    // dattru
    QString to;      // sdtru, a fixed-term contract's end
    QString personnelNumber;
    QString fullName;
    QString department;
    QString position;    // with the qualification
    QString conditions;  // type of workplace and character of the work
    documents::RoublesKopecks salary;
    documents::RoublesKopecks allowance;
    QString probation;   // days; empty for none
    QString probationWord;  // "день", "дня" or "дней" after them
    QString contractDate;
    QString contractNumber;
    QString ktu;         // the KTU when above 0
};
HireOrderFacts hireOrderFacts(const data::WorkTable& vade, int recno, const EmployerFacts& employer);

// The fields of the T-1 template `t1`.
documents::engine::FieldTable hireOrderFields(const HireOrderFacts& facts);

// The hire order as a report: the layout `t1` and, for an employee with a KTU, `t1ktu`.
OrderReport hireOrderReport(const HireOrderFacts& facts);

}  // namespace hr_documents
