#pragma once

class QAbstractItemView;
class QLineEdit;

namespace ui {

// Down in a search line goes into the list it searches, on the row the search found (the
// first when none is current), as in every list with a search line above it.
void downIntoList(QLineEdit* search, QAbstractItemView* list);

}  // namespace ui
