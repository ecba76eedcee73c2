#pragma once

#include "sections/section_spec.h"

#include <QStringView>

#include <optional>

namespace card {

class CardSession;

// The scan page of an identity or employment document of the card's employee (`fpas` the
// internal passport, `fzpas` the foreign passport, `fvoen` the military card, `ftru` the
// labour book): the employee's files in a grid, with their position and name; a file is
// added from disk or from a scanner, opened, and deleted with its stored copy. The
// military card's page also keeps the card's own data. Nothing for another table.
std::optional<sections::SectionSpec> documentScanPage(CardSession& session, QStringView table);

}  // namespace card
