#pragma once

#include "hr_documents/employee_document_facts.h"
#include "hr_documents/personal_card_kind.h"

namespace shell {
struct Globals;
}

namespace card {

class CardSession;

// The current organisation's details the personal cards print, as the shell holds them.
hr_documents::OrganisationDetails organisationDetails(const shell::Globals& g);

// "Личная карточка (Т-2)" and "Личная карточка (Т-2ГС)": asks for the date the card is
// drawn up on (preset to the hire date, today without one), shows the notice unless it is
// switched off, and writes the card of `kind` of the card's employee as
// shabl/<the kind's output name>.odt or .docx by the word-processor setting, then opens
// it. The register's view and the card's employee are left as they were; a failure is
// told and nothing older is opened.
void printPersonalCard(CardSession& session, const hr_documents::PersonalCardKind& kind);

}  // namespace card
