#pragma once

class QWidget;

namespace card {

// Tab goes through a page's controls in the order they stand in its layouts: a grid row
// by row and, in a row, from left to right; a box, then the button beside it; a framed
// group or a block through all its controls before the next one. Without it Qt follows
// the order the controls were made in, which is not always how the page reads.
void orderTabsAsLaidOut(QWidget* page);

}  // namespace card
