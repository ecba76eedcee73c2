#pragma once

namespace card {

class CardSession;

// "Увольнение (Т-8)": the card's employee's dismissal order — from the T-8 template with
// `pripri` 1, otherwise as the list report, dated as the user chooses.
void printDismissalOrder(CardSession& session);

}  // namespace card
