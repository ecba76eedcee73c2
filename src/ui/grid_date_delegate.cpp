#include "ui/grid_date_delegate.h"

#include "ui/date_box.h"
#include "ui/prompter.h"

#include <QAbstractItemView>
#include <QDate>
#include <QTimer>

namespace ui {

GridDateDelegate::GridDateDelegate(Prompter& prompter, QAbstractItemView* grid, Refusal refuse)
    : QStyledItemDelegate(grid), prompter_(prompter), refuse_(std::move(refuse))
{
}

QWidget* GridDateDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* box = new DateBox(prompter_, parent);
    box->setFrame(false);
    return box;
}

void GridDateDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // A redraw of the row never takes back a date the user is typing.
    auto* box = static_cast<DateBox*>(editor);
    if (box->isModified())
        return;
    box->setDate(index.data(Qt::EditRole).toDate());
    // Selected as when the cell opened: the digits typed next replace the date shown.
    box->selectAll();
}

void GridDateDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* box = static_cast<DateBox*>(editor);
    if (box->isValidInput()) {
        model->setData(index, box->date(), Qt::EditRole);  // an invalid QDate when blank
        return;
    }
    if (refuse_) {
        refuse_(box->text().trimmed());
        return;
    }
    // Told once the editor has gone, so that the message does not fight the grid for the focus.
    Prompter& prompter = prompter_;
    QTimer::singleShot(0, this, [&prompter, typed = box->text().trimmed()] {
        prompter.message(QStringLiteral("Неверная дата: ") + typed, 3);
    });
}

}  // namespace ui
