#pragma once

#include "documents/engine/field_table.h"
#include "hr_documents/employee_document_facts.h"

#include <QString>

namespace data {
class WorkTable;
}
namespace hr_documents {

// What the labour contract prints, read from the employee's row.
struct LabourContractFacts {
    EmployerFacts employer;
    QString number;      // ndtru
    QString date;        // dztk
    QString fullName;
    QString shortName;   // "Петрова А. С."
    QString calledWord;  // "именуемая"
    QString position;
    QString department;
    QString start;       // dattru
    QString term;        // "на неопределенный срок" or "по 31.12.2026"
    QString probation;
    QString salary;      // "25 000 руб. 00 коп.", a line for the pen for none
    QString allowance;
    QString workplace;   // tmrtru
    QString regime;      // reshim
    QString conditions;  // usltrud
    QString passport;
    QString address;
};
LabourContractFacts labourContractFacts(const data::WorkTable& vade, int recno, const EmployerFacts& employer);
// The fields of the contract template `dogovor`.
documents::engine::FieldTable labourContractFields(const LabourContractFacts& facts);

}  // namespace hr_documents
