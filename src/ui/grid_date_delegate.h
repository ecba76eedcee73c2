#pragma once

#include <QStyledItemDelegate>

#include <functional>

namespace ui {

class Prompter;

// The editor of a date cell in a grid: the masked date box of every date of the program.
// A cleared box gives the empty date, which the model's commit stores in the empty date's
// value form; a box that holds no real date (31.02.2024, 12.03.    ) is refused with a
// message once the editor has gone, and the cell keeps its value.
class GridDateDelegate final : public QStyledItemDelegate {
public:
    // Told what was typed when it is no date; a grid that tells it its own way (the section
    // forms, as an error at once) gives its own.
    using Refusal = std::function<void(const QString& typed)>;

    GridDateDelegate(Prompter& prompter, QAbstractItemView* grid, Refusal refuse = {});

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    Prompter& prompter_;
    Refusal refuse_;
};

}  // namespace ui
