#include "sections/section_cells.h"

#include "data/work/values.h"
#include "ui/grid_check_delegate.h"
#include "ui/shortcut_menu.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QIntValidator>
#include <QLineEdit>
#include <QPainter>

#include <cmath>

namespace sections {

SectionCellDelegate::SectionCellDelegate(ValueKind kind, int textWidth, Refusal refuse, bool shortcutMenu,
                                         QObject* parent)
    : QStyledItemDelegate(parent), kind_(kind), textWidth_(textWidth), refuse_(std::move(refuse)),
      shortcutMenu_(shortcutMenu)
{
}

QWidget* SectionCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    // A check cell is switched in place (editorEvent): F2, a typed key or a Tab arriving
    // from the cell before open nothing.
    if (kind_ == ValueKind::Check)
        return nullptr;
    if (kind_ == ValueKind::Memo) {
        auto* memo = new QPlainTextEdit(parent);
        if (shortcutMenu_)
            ui::installShortcutMenu(memo);
        else
            ui::withoutShortcutMenu(memo);
        return memo;
    }
    auto* line = new QLineEdit(parent);
    line->setFrame(false);
    if (shortcutMenu_)
        ui::installShortcutMenu(line);
    else
        ui::withoutShortcutMenu(line);
    // No length limit in the editor: a pasted text would be cut without a word. One longer
    // than its column is refused when written, with the limit named.
    if (kind_ == ValueKind::Whole)
        line->setValidator(new QIntValidator(line));
    return line;
}

void SectionCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // A redraw of the row never takes back what the user has typed into the open cell.
    const QVariant value = index.data(Qt::EditRole);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) {
        if (!memo->document()->isModified())
            memo->setPlainText(value.toString());
        return;
    }
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line || line->isModified())
        return;
    if (kind_ == ValueKind::Number)
        line->setText(data::editedNumber(value.toDouble()));
    else
        line->setText(value.toString());
    // Selected as when the cell opened: what the user types next replaces the value shown.
    line->selectAll();
}

QVariant SectionCellDelegate::valueOf(ValueKind kind, const QString& typed)
{
    const QString text = typed.trimmed();
    switch (kind) {
    case ValueKind::Date: {
        const QString digits = QString(text).remove(u'.').trimmed();
        if (digits.isEmpty())
            return QDate();
        const QDate date = data::parseDateText(text);
        return date.isValid() ? QVariant(date) : QVariant();
    }
    case ValueKind::Number: {
        if (text.isEmpty())
            return 0.0;
        const std::optional<double> number = data::parseUserNumber(text);
        return number ? QVariant(*number) : QVariant();
    }
    case ValueKind::Whole: {
        if (text.isEmpty())
            return qint64(0);
        bool ok = false;
        const qint64 number = text.toLongLong(&ok);
        return ok ? QVariant(number) : QVariant();
    }
    case ValueKind::Check: return !text.isEmpty() && text != u"0";
    case ValueKind::Text:
    case ValueKind::Memo:
    case ValueKind::Pick: return text;
    }
    return {};
}

void SectionCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    QString typed;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(editor))
        typed = memo->toPlainText();
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
        typed = line->text();
    else
        return;
    const QVariant value = valueOf(kind_, typed);
    if (!value.isValid()) {
        refuse_(QStringLiteral("Неверное число!"), typed);
        return;
    }
    model->setData(index, value, Qt::EditRole);
}

QString SectionCellDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    // A count kept in a decimal column ("3,00" days) is shown as the whole number it is.
    if (kind_ == ValueKind::Whole) {
        bool number = false;
        const double v = value.toString().replace(u',', u'.').toDouble(&number);
        if (number)
            return QString::number(std::llround(v));
    }
    return QStyledItemDelegate::displayText(value, locale);
}

void SectionCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (kind_ != ValueKind::Check) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    ui::GridCheckDelegate::paintCheck(painter, option, index);
}

bool SectionCellDelegate::eventFilter(QObject* object, QEvent* event)
{
    // A multi-line box would take Tab as a character: it leaves the cell with what was
    // typed, as from every other cell (Ctrl+Tab still leaves the grid).
    if (event->type() == QEvent::KeyPress && qobject_cast<QPlainTextEdit*>(object)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & Qt::ControlModifier)) {
            auto* editor = static_cast<QWidget*>(object);
            Q_EMIT commitData(editor);
            Q_EMIT closeEditor(editor, key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier)
                                           ? QAbstractItemDelegate::EditNextItem
                                           : QAbstractItemDelegate::EditPreviousItem);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

bool SectionCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                      const QModelIndex& index)
{
    if (kind_ != ValueKind::Check)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    return ui::GridCheckDelegate::switchCheck(event, model, index);
}

}  // namespace sections
