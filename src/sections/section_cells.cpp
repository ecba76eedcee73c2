#include "sections/section_cells.h"

#include "data/values.h"
#include "ui/date_box.h"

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
        line->setText(index.data(Qt::DisplayRole).toString());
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
        bool ok = false;
        const double number = QString(text).replace(u',', u'.').toDouble(&ok);
        return ok ? QVariant(number) : QVariant();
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
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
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

bool SectionCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                      const QModelIndex& index)
{
    if (kind_ != ValueKind::Check)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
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
