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
}

}  // namespace ui
