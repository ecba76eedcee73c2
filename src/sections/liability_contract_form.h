#pragma once

#include "hr_documents/liability_contract_fields.h"

#include <QDialog>

#include <map>

class QLineEdit;

namespace shell {
struct Context;
}

namespace ui {
class DateBox;
}

namespace sections {

class SectionForm;

// The contract form `dogmat`: the agreement of full individual material liability of one
// row, its number, date and terms shown for the officer to check or complete before it is
// printed. What is corrected here goes into the document only; the row keeps its values.
class LiabilityContractForm final : public QDialog {
public:
    LiabilityContractForm(shell::Context& ctx, hr_documents::LiabilityContractFacts contract, QWidget* parent = nullptr);

    // The contract as the boxes now hold it.
    hr_documents::LiabilityContractFacts contract() const;
    // Writes the document in the user's word processor and opens it; the form closes when
    // it was written, a failure is told and the form stays.
    void print();

private:
    shell::Context& ctx_;
    hr_documents::LiabilityContractFacts contract_;
    ui::DateBox* date_ = nullptr;
    std::map<QString, QLineEdit*> boxes_;
};

// "Печать договора" of the material-liability section: the contract of the current row,
// nothing when there is none; the form stays on that row.
void printLiabilityContract(SectionForm& form);

}  // namespace sections
