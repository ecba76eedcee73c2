#include "ui/read_only_list.h"

#include <QHeaderView>
#include <QTableView>

namespace ui {

void makeReadOnlyList(QTableView& grid, ListLook look)
{
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.verticalHeader()->hide();
    // Whole rows and no cell to edit: Tab goes on to the next control, not along the cells.
    grid.setTabKeyNavigation(false);
    if (look == ListLook::Own)
        return;
    grid.setWordWrap(false);
    grid.verticalHeader()->setDefaultSectionSize(grid.fontMetrics().height() + 8);
    grid.horizontalHeader()->setStretchLastSection(true);
    grid.setAlternatingRowColors(true);
}

}  // namespace ui
