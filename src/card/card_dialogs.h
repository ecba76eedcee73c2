#pragma once

namespace card {

class CardSession;

// The card's small dialogs. Each opens modally over the card through the prompter and
// writes its fields through the card's binders: a value the user did not change is not
// sent to the server.

// `vvdop`: the conditions of hire (character, regime, duration, probation, ground).
void openHireConditions(CardSession& session);
// The same dialog editable on either card: the hire order asks for the conditions it
// prints when some are missing, also when it runs from the view card.
void openHireConditionsToFill(CardSession& session);
// `dopnad`: the further allowance pairs; the pay totals are recomputed on every change.
void openExtraAllowances(CardSession& session);
// `aa1`: the job description of the employee.
void openJobDescription(CardSession& session);
// `dopdok`: further documents of the employee.
void openExtraDocuments(CardSession& session);
// `rassta`: the calculation of the length of service.
void openServiceCalculation(CardSession& session);
// `voenomer`: the military registration information.
void openMilitaryInformation(CardSession& session);

}  // namespace card
