#pragma once

#include "card/card_boxes.h"

#include <span>

class QGridLayout;
class QWidget;

namespace card {

// A line of a page's box table as the page lays it out: alone on its row across the
// whole width (a date: its left half), or `beside` the line before it, in the right half of that row.
struct BoxRow {
    BoxSpec spec;
    bool beside = false;
};

// Lays the lines out on a four-column grid (caption, box, caption, box) from `row` on and
// returns the next free row. A line the card of this mode lacks leaves no gap. Unless
// `paired`, a line `beside` the one before it takes a row of its own, as every line does.
int placeRows(BoxBuilder& boxes, QGridLayout* grid, int row, std::span<const BoxRow> lines, bool paired = true);

// A caption that wraps takes two lines at most, three when `wrap` gives so long a caption
// three: narrower, it would grow taller than its row. It keeps their height if `wrap` says so.
void keepCaptionsReadable(QWidget* page, const CaptionWrap& wrap);

}  // namespace card
