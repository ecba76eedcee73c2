#include "card/blank_mask_guard.h"

#include <QEvent>
#include <QLineEdit>

#include <algorithm>
#include <iterator>

namespace card {

BlankMaskGuard::BlankMaskGuard(QLineEdit* box) : QObject(box), box_(box), mask_(box->inputMask())
{
    box->installEventFilter(this);
    dropMaskWhenBlank();
}

void BlankMaskGuard::dropMaskWhenBlank()
{
    const QString text = box_->text();
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); })) {
        box_->setInputMask(QString());
        box_->setText(QString());
    }
}

void BlankMaskGuard::keepCursorAtTheEntered()
{
    if (box_->inputMask().isEmpty() || box_->hasSelectedText())
        return;
    // The shown text, whose positions are the cursor's, blanks included.
    const QString text = box_->displayText();
    const auto last = std::find_if(text.rbegin(), text.rend(), [](QChar c) { return c.isLetterOrNumber(); });
    const int entered = static_cast<int>(std::distance(last, text.rend()));
    if (box_->cursorPosition() > entered)
        box_->setCursorPosition(entered);
}

bool BlankMaskGuard::eventFilter(QObject* watched, QEvent* event)
{
    // Runs before the box's own handling: the box is left (and saved) with the mask gone.
    // The release comes after the press has put the cursor under the mouse.
    if (event->type() == QEvent::FocusIn && box_->inputMask().isEmpty())
        box_->setInputMask(mask_);
    else if (event->type() == QEvent::FocusOut)
        dropMaskWhenBlank();
    else if (event->type() == QEvent::MouseButtonRelease)
        keepCursorAtTheEntered();
    return QObject::eventFilter(watched, event);
}

}  // namespace card
