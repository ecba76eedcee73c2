#pragma once

#include "documents/engine/field_table.h"
#include "hr_documents/employee_document_facts.h"

#include <QString>

namespace data {
class WorkTable;
}
namespace hr_documents {

// What Form 10 — the information on a citizen liable for military registration sent to
// the military commissariat — prints of one employee. `extra` is the employee's
// additional record (military card, outgoing number), 0 when there is none. The one
// responsible for the military registration signs under the head: the organisation's
// personnel officer, with the position the organisation keeps for them.
struct Form10Facts {
    EmployerFacts employer;
    QString commissariat;
    QString fullName;
    QString birthDate;
    QString birthPlace;
    QString rank;
    QString speciality;  // VUS number and speciality
    QString category;
    QString composition;
    QString fitness;
    QString militaryCard;
    QString registrationAddress;
    QString residenceAddress;
    QString position;
    QString hireOrder;
    QString dismissalOrder;
    QString outgoingNumber;
    QString outgoingDate;
    QString personnelOfficer;
    QString personnelOfficerPosition;
};
Form10Facts form10Facts(const data::WorkTable& vade, int recno, const data::WorkTable* sotrdop, int extra,
                        const EmployerFacts& employer);
// The fields of the Form 10 template `forma10`, one page.
documents::engine::FieldTable form10Fields(const Form10Facts& facts);

}  // namespace hr_documents
