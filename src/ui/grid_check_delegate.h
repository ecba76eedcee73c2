#pragma once

#include <QStyledItemDelegate>

namespace ui {

// A logical cell of a grid: a check box painted in the middle of the cell, switched in place
// by a click or the space bar (no editor opens). A cell the model does not let edit stays as
// it is.
class GridCheckDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The same for a delegate that shows check cells among others.
    static void paintCheck(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);
    static bool switchCheck(QEvent* event, QAbstractItemModel* model, const QModelIndex& index);
};

}  // namespace ui
