#pragma once

namespace card {

class CardSession;

// "Форма 10": the military-registration information for the card's employee, or, with
// `allWorking`, one page for every working employee of the current organisation (not
// dismissed, not a history row or vacancy, of exactly this organisation), in one
// document. The card stays on its employee.
void printForm10(CardSession& session, bool allWorking);

}  // namespace card
