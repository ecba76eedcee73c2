#pragma once

class QTableView;

namespace ui {

// The look and behaviour of a grid that lists rows to read and choose from (a journal, an
// archive, search results): whole rows selected one at a time, no editing, no row numbers,
// rows a line of text high in alternating colours, the last column taking the rest; Tab
// leaves it for the next control.
void makeReadOnlyList(QTableView& grid);

}  // namespace ui
