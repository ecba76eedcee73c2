#include "ui/read_only_list.h"

#include <QHeaderView>
#include <QTableView>

namespace ui {

void makeReadOnlyList(QTableView& grid)
{
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setWordWrap(false);
    grid.verticalHeader()->hide();
    grid.verticalHeader()->setDefaultSectionSize(grid.fontMetrics().height() + 8);
    grid.horizontalHeader()->setStretchLastSection(true);
    grid.setAlternatingRowColors(true);
    // Whole rows and no cell to edit: Tab goes on to the next control, not along the cells.
    grid.setTabKeyNavigation(false);
}

}  // namespace ui
