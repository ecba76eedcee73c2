#include "sections/section_cells.h"

#include "data/values.h"
#include "ui/date_box.h"
#include "ui/grid_check_delegate.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QIntValidator>
#include <QLineEdit>
#include <QPainter>

namespace sections {

SectionCellDelegate::SectionCellDelegate(ValueKind kind, int textWidth, std::function<void(const QString&)> refuse,
                                         ui::Prompter* prompter, QObject* parent)
    : QStyledItemDelegate(parent), kind_(kind), textWidth_(textWidth), refuse_(std::move(refuse)), prompter_(prompter)
{
}

QWidget* SectionCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    if (kind_ == ValueKind::Check)
        return QStyledItemDelegate::createEditor(parent, option, index);
    if (kind_ == ValueKind::Date)
        return prompter_ ? new ui::DateBox(*prompter_, parent) : new ui::DateBox(parent);
    if (kind_ == ValueKind::Memo)
        return new QPlainTextEdit(parent);
    auto* line = new QLineEdit(parent);
    line->setFrame(false);
    if ((kind_ == ValueKind::Text || kind_ == ValueKind::Pick) && textWidth_ > 0)
        line->setMaxLength(textWidth_);
    if (kind_ == ValueKind::Whole)
        line->setValidator(new QIntValidator(line));
    return line;
}

void SectionCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QVariant value = index.data(Qt::EditRole);
    if (auto* date = qobject_cast<ui::DateBox*>(editor)) {
        date->setDate(value.toDate());
        return;
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) {
        memo->setPlainText(value.toString());
        return;
    }
    auto* line = static_cast<QLineEdit*>(editor);
    if (kind_ == ValueKind::Number)
        line->setText(data::editedNumber(value.toDouble()));
    else
        line->setText(value.toString());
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
    if (auto* date = qobject_cast<ui::DateBox*>(editor)) {
        if (!date->isValidInput()) {
            refuse_(QStringLiteral("Неверная дата!"));
            return;
        }
        typed = date->text();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) {
        typed = memo->toPlainText();
    } else {
        typed = static_cast<QLineEdit*>(editor)->text();
    }
    const QVariant value = valueOf(kind_, typed);
    if (!value.isValid()) {
        refuse_(kind_ == ValueKind::Date ? QStringLiteral("Неверная дата!") : QStringLiteral("Неверное число!"));
        return;
    }
    model->setData(index, value, Qt::EditRole);
}

void SectionCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (kind_ != ValueKind::Check) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    ui::GridCheckDelegate::paintCheck(painter, option, index);
}

bool SectionCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                      const QModelIndex& index)
{
    if (kind_ != ValueKind::Check)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    return ui::GridCheckDelegate::switchCheck(event, model, index);
}

SectionHeader::SectionHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setHighlightSections(false);
    setSectionsClickable(false);
}

void SectionHeader::setDirectoryColumns(std::set<int> columns, const QColor& colour)
{
    directory_ = std::move(columns);
    colour_ = colour;
    viewport()->update();
}

void SectionHeader::paintSection(QPainter* painter, const QRect& rect, int section) const
{
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = rect;
    opt.section = section;
    opt.text = model() ? model()->headerData(section, orientation()).toString() : QString();
    style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
    if (colour_.isValid() && directory_.count(section))
        painter->fillRect(rect.adjusted(1, 1, -1, -1), colour_);
    painter->drawText(rect.adjusted(3, 2, -3, -2), Qt::AlignCenter | Qt::TextWordWrap, opt.text);
}


}  // namespace sections
