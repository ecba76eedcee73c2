/*
 * Makes a small picker button and lets F4 in its companion box press it.
 */
#include "ui/choice_button.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>
#include <QToolButton>

namespace ui {

QToolButton* choiceButton(const QString& objectName, const QString& toolTip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(QStringLiteral("..."));
    button->setToolTip(toolTip);
    // A click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void pressOnF4(QWidget* box, QAbstractButton* button)
{
    // A widget-scoped shortcut fires only while the box has focus, so a box that refuses focus
    // must accept it.
    if (box->focusPolicy() == Qt::NoFocus)
        box->setFocusPolicy(Qt::StrongFocus);
    auto* key = new QShortcut(QKeySequence(Qt::Key_F4), box);
    key->setContext(Qt::WidgetShortcut);
    // With the button as context, the connection ends when it is destroyed.
    QObject::connect(key, &QShortcut::activated, button, [button] {
        if (button->isEnabled())
            button->click();
    });
}

}  // namespace ui
