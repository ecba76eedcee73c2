#pragma once

#include "card/employee_card_reports.h"

namespace card {

class CardSession;

// The print button `Command9` of the card's print block, on the employee the card shows
// (also after its Next and Previous). With `toWordProcessor` off: the card report
// `report`, to the preview or to the printer as `vibprint` decides, nothing when the user
// leaves it. With it on: the one-page summary in the format of the setting `oof`, written
// whole to shabl/kart.odt or kart.docx and opened only when written; a failure is told.
// The register's view of `vade` is left as it was, and `vade` stands on the card's
// employee afterwards.
void printEmployeeSummary(CardSession& session, CardReport report, bool toWordProcessor);

}  // namespace card
