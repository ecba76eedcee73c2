#include "card/tab_order.h"

#include <QGridLayout>
#include <QLayout>
#include <QWidget>

#include <set>
#include <vector>

namespace card {

namespace {

void collect(QLayout* layout, std::vector<QWidget*>& out);

void collectItem(QLayoutItem* item, std::vector<QWidget*>& out)
{
    if (QWidget* w = item->widget()) {
        if (w->focusPolicy() & Qt::TabFocus)
            out.push_back(w);
        if (w->layout())
            collect(w->layout(), out);
    } else if (QLayout* inner = item->layout()) {
        collect(inner, out);
    }
}

void collect(QLayout* layout, std::vector<QWidget*>& out)
{
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        // A control spanning several cells is met once, at its first cell.
        std::set<QLayoutItem*> met;
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column < grid->columnCount(); ++column)
                if (QLayoutItem* item = grid->itemAtPosition(row, column); item && met.insert(item).second)
                    collectItem(item, out);
        return;
    }
    for (int i = 0; i < layout->count(); ++i)
        collectItem(layout->itemAt(i), out);
}

}  // namespace

void orderTabsAsLaidOut(QWidget* page)
{
    if (!page->layout())
        return;
    std::vector<QWidget*> controls;
    collect(page->layout(), controls);
    for (size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

}  // namespace card
