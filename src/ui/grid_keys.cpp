#include "ui/grid_keys.h"

#include <QAbstractItemView>
#include <QChildEvent>
#include <QCoreApplication>
#include <QKeyEvent>

namespace ui {

namespace {

bool isCtrlTab(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) && (key.modifiers() & Qt::ControlModifier);
}

bool forward(const QKeyEvent& key) { return key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier); }

class GridKeys final : public QObject {
public:
    GridKeys(QAbstractItemView& grid, CellKey cellKey) : QObject(&grid), grid_(grid), cellKey_(std::move(cellKey))
    {
        grid.installEventFilter(this);
        grid.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == grid_.viewport()) {
            // A cell editor is the viewport's child; this filter goes in front of the
            // delegate's, which would take Ctrl+Tab for a move to the next cell.
            if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished)
                if (QObject* child = static_cast<QChildEvent*>(event)->child(); child && child->isWidgetType())
                    child->installEventFilter(this);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (watched == &grid_) {
            if (isCtrlTab(key)) {
                leave(forward(key));
                return true;
            }
            return cellKey_ && cellKey_(key);
        }
        if (isCtrlTab(key)) {
            // The view's own slots: the value goes through the delegate as when the cell is left.
            auto* editor = static_cast<QWidget*>(watched);
            QMetaObject::invokeMethod(&grid_, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
            QMetaObject::invokeMethod(&grid_, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
                                      Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
            leave(forward(key));
            return true;
        }
        return false;
    }

private:
    // The window's own focus chain, as a Tab would follow it were the grid not keeping Tab
    // among its cells.
    void leave(bool next)
    {
        const bool cells = grid_.tabKeyNavigation();
        grid_.setTabKeyNavigation(false);
        QKeyEvent tab(QEvent::KeyPress, next ? Qt::Key_Tab : Qt::Key_Backtab,
                      next ? Qt::NoModifier : Qt::ShiftModifier);
        QCoreApplication::sendEvent(&grid_, &tab);
        grid_.setTabKeyNavigation(cells);
    }

    QAbstractItemView& grid_;
    CellKey cellKey_;
};

}  // namespace

void giveGridKeys(QAbstractItemView& grid, CellKey cellKey) { new GridKeys(grid, std::move(cellKey)); }

bool asksForDirectory(const QEvent& event)
{
    return event.type() == QEvent::MouseButtonDblClick
           || (event.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(event).key() == Qt::Key_F4);
}

}  // namespace ui
