#include "ui/grid_check_delegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

namespace {

// initStyleOption is protected; a delegate of this file's own reaches it for any delegate's
// index, the text of the cell being all it adds.
class StyleReader final : public QStyledItemDelegate {
public:
    void read(QStyleOptionViewItem* option, const QModelIndex& index) const { initStyleOption(option, index); }
};

}  // namespace

void GridCheckDelegate::paintCheck(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    QStyleOptionViewItem background = option;
    StyleReader().read(&background, index);
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
    QStyleOptionButton box;
    box.state = QStyle::State_Enabled | (index.data(Qt::EditRole).toBool() ? QStyle::State_On : QStyle::State_Off);
    const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, widget);
    box.rect = QRect(option.rect.center() - indicator.center() + indicator.topLeft(), indicator.size());
    style->drawControl(QStyle::CE_CheckBox, &box, painter, widget);
}

bool GridCheckDelegate::switchCheck(QEvent* event, QAbstractItemModel* model, const QModelIndex& index)
{
    if (!(model->flags(index) & Qt::ItemIsEditable))
        return false;
    const bool click = event->type() == QEvent::MouseButtonRelease
                       && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    const bool space = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    if (!click && !space)
        return event->type() == QEvent::MouseButtonDblClick;
    model->setData(index, !index.data(Qt::EditRole).toBool(), Qt::EditRole);
    return true;
}

void GridCheckDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    paintCheck(painter, option, index);
}

bool GridCheckDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem&,
                                    const QModelIndex& index)
{
    return switchCheck(event, model, index);
}

}  // namespace ui
