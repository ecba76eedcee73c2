#pragma once

#include "sections/section_spec.h"

#include <QStyledItemDelegate>

#include <functional>

namespace sections {

// The editor of one section column other than a date (a date column has the program's
// grid date cell): a line limited to the column's width for texts, a line that takes a
// number with either separator, a box for a long text, a check box switched in place.
// Input that cannot be stored is refused through `refuse` and writes nothing. A text
// editor has the input boxes' shortcut menu, or with `shortcutMenu` false none at all.
class SectionCellDelegate final : public QStyledItemDelegate {
public:
    // `refuse` is told the message and what was typed.
    using Refusal = std::function<void(const QString& message, const QString& typed)>;
    SectionCellDelegate(ValueKind kind, int textWidth, Refusal refuse, bool shortcutMenu = true,
                        QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    // A check box cell has no editor: it is painted as a box and switched in place.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool eventFilter(QObject* object, QEvent* event) override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The value `typed` stands for in the working table, an invalid QVariant when it is
    // none (a date that does not exist, a number that is no number).
    static QVariant valueOf(ValueKind kind, const QString& typed);

private:
    ValueKind kind_;
    int textWidth_;
    Refusal refuse_;
    bool shortcutMenu_;
};

}  // namespace sections
