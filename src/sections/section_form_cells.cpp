// How a section form keeps the cell being edited through a redraw of its grid, and the
// keys and refusals of a cell.

#include "sections/section_form_parts.h"

#include "data/work/values.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>

namespace sections {

// An open editor is a child of the grid's viewport that holds the focus (or holds the
// widget that does). While the form is not the active window no widget has the focus, the
// editor open on the current cell included: so it is right after a message box told a
// refusal and closed, before the window system gives the form back its activation.
QWidget* SectionForm::Parts::openEditor() const
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (w->parentWidget() == grid->viewport())
            return w;
    if (form->isActiveWindow())
        return nullptr;
    const QModelIndex current = grid->currentIndex();
    QWidget* editor = current.isValid() ? grid->indexWidget(current) : nullptr;
    return editor && editor->isVisible() ? editor : nullptr;
}

std::optional<SectionForm::Parts::OpenCell> SectionForm::Parts::openCell() const
{
    QWidget* editor = openEditor();
    const QModelIndex index = grid->currentIndex();
    if (!editor || !index.isValid())
        return std::nullopt;
    OpenCell cell{model->recnoAt(index.row()), index.column(), std::nullopt};
    if (auto* line = qobject_cast<QLineEdit*>(editor); line && line->isModified())
        cell.typed = line->text();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor); memo && memo->document()->isModified())
        cell.typed = memo->toPlainText();
    return cell;
}

// The cell is edited again with what had been typed into it, the recalculated value when
// nothing had.
void SectionForm::Parts::reopen(const OpenCell& cell)
{
    const int row = model->rowOf(cell.recno);
    if (row < 0)
        return;
    const QModelIndex index = model->index(row, cell.column);
    grid->setCurrentIndex(index);
    grid->edit(index);
    QWidget* editor = openEditor();
    if (!cell.typed || !editor)
        return;
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(*cell.typed);
        line->setModified(true);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) {
        memo->setPlainText(*cell.typed);
        memo->moveCursor(QTextCursor::End);
        memo->document()->setModified(true);
    }
}

// Keys on a cell not being edited: F4 opens a directory cell's directory; Delete or
// Backspace clears a date; Delete elsewhere asks to delete the row, as "Удалить пункт".
bool SectionForm::Parts::cellKey(const QKeyEvent& key)
{
    const QModelIndex index = grid->currentIndex();
    if (!editing() || !index.isValid() || (key.modifiers() & ~Qt::KeypadModifier))
        return false;
    const SectionColumn& column = spec.columns[static_cast<size_t>(index.column())];
    switch (key.key()) {
    case Qt::Key_F4:
        if (column.kind != ValueKind::Pick)
            return false;
        form->pickForCurrentCell();
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (column.kind == ValueKind::Date) {
            if (model->flags(index) & Qt::ItemIsEditable)
                model->setData(index, QDate(), Qt::EditRole);
            return true;
        }
        if (key.key() == Qt::Key_Backspace)
            return false;
        form->deleteRow();
        return true;
    default: return false;
    }
}

// A refused cell stays current and open with what was typed, to be mended there: the Tab
// that left it moves on once the value is refused, so the cell is made current again right
// after, and an editor the Tab opened on the next cell goes without writing. Scheduled once
// the refusal has been told: a message box waits in an event loop of its own.
void SectionForm::Parts::keepTyped(const QPersistentModelIndex& cell, const QString& typed)
{
    QTimer::singleShot(0, grid, [this, cell, typed] {
        if (!cell.isValid())
            return;
        if (QWidget* editor = openEditor()) {
            if (grid->currentIndex() == cell)
                return;  // still open where it was refused, with what was typed
            QMetaObject::invokeMethod(grid, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
                                      Q_ARG(QAbstractItemDelegate::EndEditHint,
                                            QAbstractItemDelegate::RevertModelCache));
        }
        grid->setCurrentIndex(cell);
        grid->setFocus();
        if (model->flags(cell) & Qt::ItemIsEditable)
            reopen({model->recnoAt(cell.row()), cell.column(), typed});
    });
}

// The server has no such row any more: nothing typed into it could be written, so the grid
// stops showing it (the next row becomes current, the new last one when it was the last).
// Scheduled as keepTyped is: the failure's message box waits in an event loop of its own,
// and the model must not lose a row while it is inside a commit.
void SectionForm::Parts::dropGoneRow(int recno)
{
    QTimer::singleShot(0, grid, [this, recno] {
        if (recno <= 0 || recno > rows->recordCount() || rows->isDeleted(recno))
            return;
        const int row = model->rowOf(recno);
        if (QWidget* editor = openEditor())
            QMetaObject::invokeMethod(grid, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
                                      Q_ARG(QAbstractItemDelegate::EndEditHint,
                                            QAbstractItemDelegate::RevertModelCache));
        std::erase_if(afterSaved, [recno](const auto& pending) { return pending.first == recno; });
        rows->removeAt(recno);
        model->reload();
        if (model->rowCount() == 0) {
            rows->first();
            tellCurrentRow(0);
        } else {
            showRow(model->recnoAt(std::clamp(row, 0, model->rowCount() - 1)), std::nullopt);
        }
        grid->setFocus();
        if (spec.rowsChanged)
            spec.rowsChanged(*form);
    });
}

void SectionForm::Parts::refuse(const QString& message, const QString& typed)
{
    const QPersistentModelIndex cell(grid->currentIndex());
    ctx.prompter.error(message);
    keepTyped(cell, typed);
}

// What the cell's editor showed for `value`: the typed text a refused write gives back.
QString SectionForm::Parts::editedText(int column, const QVariant& value) const
{
    switch (spec.columns[static_cast<size_t>(column)].kind) {
    case ValueKind::Date: return data::dateText(value.toDate());
    case ValueKind::Number: return data::editedNumber(value.toDouble());
    case ValueKind::Whole: return QString::number(value.toLongLong());
    case ValueKind::Check: return {};
    case ValueKind::Text:
    case ValueKind::Memo:
    case ValueKind::Pick: return value.toString();
    }
    return value.toString();
}

void SectionForm::Parts::showRow(int recno) { showRow(recno, openCell()); }

// Makes `recno` the current row of the table and of the grid; 0 or a hidden row: the first.
// A cell being edited (the user moved there while the row was being recalculated) stays
// current and open with what was typed into it: the grid redraws the same rows around its
// editor, and only a reload that changed the rows makes the cell be opened again.
void SectionForm::Parts::showRow(int recno, const std::optional<OpenCell>& open, std::optional<int> column)
{
    if (!column)
        column = grid->currentIndex().isValid() ? grid->currentIndex().column() : 0;
    const QPointer<QWidget> editor = openEditor();
    model->reload();
    if (open && model->rowOf(open->recno) >= 0) {
        rows->go(open->recno);
        if (!editor || openEditor() != editor)
            reopen(*open);
        grid->scrollTo(grid->currentIndex());
        tellCurrentRow(open->recno);
        return;
    }
    int row = recno > 0 ? model->rowOf(recno) : -1;
    if (row < 0 && model->rowCount() > 0)
        row = 0;
    if (row < 0) {
        rows->first();
        tellCurrentRow(0);
        return;
    }
    rows->go(model->recnoAt(row));
    grid->setCurrentIndex(model->index(row, *column));
    grid->scrollTo(model->index(row, *column));
    tellCurrentRow(model->recnoAt(row));
}

std::optional<int> SectionForm::Parts::firstTypedColumn() const
{
    for (size_t i = 0; i < spec.columns.size(); ++i)
        if (takesTyping(spec.columns[i]))
            return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace sections
