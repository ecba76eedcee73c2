#pragma once

class QTableView;

namespace ui {

// How a list to read looks: `Plain`, rows a line of text high in alternating colours, the last
// column taking the rest; `Own`, as the list lays itself out (rows coloured by what they
// hold, texts wrapped onto more lines, columns of their own widths).
enum class ListLook { Plain, Own };

// A grid that lists rows to read and choose from (a journal, an archive, search results, a
// reminder): whole rows selected one at a time, no editing, no row numbers, and Tab leaves it
// for the next control, as there is no cell to move to.
void makeReadOnlyList(QTableView& grid, ListLook look = ListLook::Plain);

}  // namespace ui
