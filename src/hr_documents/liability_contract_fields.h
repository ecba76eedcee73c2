#pragma once

#include "documents/engine/field_table.h"
#include "hr_documents/employee_document_facts.h"

#include <QString>

namespace data {
class WorkTable;
}

namespace hr_documents {

// What the agreement of full individual material liability prints: the contract of one row
// of the material-liability section, with the employee and the employer it binds.
struct LiabilityContractFacts {
    EmployerFacts employer;
    QString number;     // `ndog`
    QString date;       // `datzak`, dd.mm.yyyy
    QString liability;  // `svmat`: what the liability concerns
    QString fullName;   // as the card names the employee
    QString position;   // the employee's position
    QString work;       // `rab`: the work performed
    QString involves;   // `svaz`: what the work involves
    QString valuables;  // `cen`: the valuables entrusted
    QString shortName;  // "Петрова А. С.", under the signature
    QString calledWord; // "именуемая"
    QString passport;
    QString address;
};

// The contract of row `recno` of `matot` for the employee at `vadeRecno` of `vade` (none:
// the name only).
LiabilityContractFacts liabilityContractFacts(const data::WorkTable& matot, int recno, const data::WorkTable* vade,
                                              int vadeRecno, const EmployerFacts& employer, const QString& fullName);

// The fields of the template `dogmat`. What the row leaves empty reads as the standard
// agreement words it stands for, or as a line for the pen, so no sentence is left half.
documents::engine::FieldTable liabilityContractFields(const LiabilityContractFacts& contract);

}  // namespace hr_documents
