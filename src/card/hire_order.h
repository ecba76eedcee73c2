#pragma once

namespace card {

class CardSession;

// "Прием (Т-1)": the hire order of the card's employee — numbered and entered in the
// orders journal (and, when asked, the labour book) when the user registers it, then
// printed: from the T-1 template with `pripri` 1, otherwise as the list report.
void runHireOrder(CardSession& session);
// "Трудовой  договор": the labour contract — numbered and entered in the contracts
// journal with its term when registered, then made from the contract template.
void runLabourContract(CardSession& session);
// The hire order's print alone, as the view card's page 4 offers it.
void printHireOrder(CardSession& session);
// The labour contract made from the template with what the employee row holds, without
// numbering or registering it (the view card's "Трудовой  договор").
void printLabourContract(CardSession& session);

}  // namespace card
