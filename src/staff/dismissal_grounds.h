#pragma once

#include "staff/value_entries.h"

#include <QString>

#include <vector>

namespace staff {

// A ground of dismissal as the order and the labour book state it, with the article and
// clause of the Labour Code it rests on.
struct DismissalGround {
    QString text;
    QString article;
    QString clause;
};

// The grounds an HR office uses most, in the wording of the labour-book entry.
const std::vector<DismissalGround>& dismissalGrounds();

// The grounds as the picker of values lists them: the wording, then its article and clause
// ("ст. 77", "п. 3") as the note; an entry's index is its ground's.
std::vector<ValueEntry> dismissalGroundEntries();

}  // namespace staff
