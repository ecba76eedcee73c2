#pragma once

#include "sections/section_spec.h"

namespace card {

class CardSession;

// The scan pages of the identity and employment documents of the card's employee (`bal1`):
// the internal passport (`fpas`), the foreign passport (`fzpas`), the military card
// (`fvoen`) and the labour book (`ftru`). Each shows the employee's files in a grid, with
// their position and name; a file is added from disk or from a scanner, opened, and
// deleted with its stored copy. The military card's page also keeps the card's own data.
sections::SectionSpec passportScanPage(CardSession& session);
sections::SectionSpec foreignPassportScanPage(CardSession& session);
sections::SectionSpec militaryCardScanPage(CardSession& session);
sections::SectionSpec labourBookScanPage(CardSession& session);

}  // namespace card
