#include "card/blank_mask_guard.h"

#include <QEvent>
#include <QLineEdit>

#include <algorithm>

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

bool BlankMaskGuard::eventFilter(QObject* watched, QEvent* event)
{
    // Runs before the box's own handling: the box is left (and saved) with the mask gone.
    if (event->type() == QEvent::FocusIn && box_->inputMask().isEmpty())
        box_->setInputMask(mask_);
    else if (event->type() == QEvent::FocusOut)
        dropMaskWhenBlank();
    return QObject::eventFilter(watched, event);
}

}  // namespace card
