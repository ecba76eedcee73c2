#pragma once

#include <functional>

class QAbstractItemView;
class QEvent;
class QKeyEvent;

namespace ui {

// The keys a grid gives beyond Qt's own. Tab and Shift+Tab move between the cells, so
// Ctrl+Tab and Ctrl+Shift+Tab leave the grid for the next or previous control of its
// window, from an open cell editor too, whose text is written first as when the cell is
// left. `cellKey`, when given, is offered every other key pressed on the grid while no cell
// is being edited and says whether it took it.
using CellKey = std::function<bool(const QKeyEvent& key)>;
void giveGridKeys(QAbstractItemView& grid, CellKey cellKey = {});

// Whether `event` asks a directory box or cell for its directory: a double click or F4.
bool asksForDirectory(const QEvent& event);

}  // namespace ui
