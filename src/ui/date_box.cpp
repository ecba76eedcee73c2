#include "ui/date_box.h"

#include "data/work/values.h"
#include "ui/choice_button.h"
#include "ui/shortcut_menu.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

namespace ui {

namespace {
// Qt's '0' is an optional digit: the box looks and types as "99.99.9999" would in the
// mask language of the forms, but a blank or partial box is still acceptable input.
const QString kMask = QStringLiteral("00.00.0000");
const QString kFormat = QStringLiteral("dd.MM.yyyy");
}  // namespace

DateBox::DateBox(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(kMask);
    installShortcutMenu(this);
}

DateBox::DateBox(Prompter& prompter, QWidget* parent) : DateBox(parent)
{
    markAsDateBox(this, prompter);
}

QDate DateBox::date() const
{
    const QString shown = displayText();
    if (isBlank() || shown.contains(QLatin1Char(' ')))
        return {};
    return QDate::fromString(shown, kFormat);
}

void DateBox::setDate(const QDate& date)
{
    if (date.isValid())
        setText(data::dateText(date));
    else
        clear();
}

bool DateBox::isBlank() const
{
    for (const QChar c : displayText())
        if (c.isDigit())
            return false;
    return true;
}

bool DateBox::isValidInput() const { return isBlank() || date().isValid(); }

QSize DateBox::sizeHint() const
{
    // Wide enough for the widest date and the cursor, not the seventeen characters of a
    // plain line edit, so that date boxes sit compactly in a card's rows.
    ensurePolished();
    const QSize plain = QLineEdit::sizeHint();
    const QFontMetrics fm(font());
    const QMargins margins = textMargins();
    const int content = fm.horizontalAdvance(QStringLiteral("88.88.8888")) + margins.left() + margins.right() + 8;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QSize framed = style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(content, fm.height()), this);
    return {framed.width(), plain.height()};
}

QSize DateBox::minimumSizeHint() const { return sizeHint(); }

void DateBox::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // A click anywhere into an empty box starts typing at the day, not mid-way.
    if (isBlank() && event->button() == Qt::LeftButton)
        setCursorPosition(0);
}

void DateBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

QToolButton* calendarButton(QWidget* dateBox, const QString& objectName, QWidget* parent)
{
    QToolButton* button = choiceButton(objectName, QStringLiteral("Календарь (F4)"), parent);
    pressOnF4(dateBox, button);
    return button;
}

}  // namespace ui
