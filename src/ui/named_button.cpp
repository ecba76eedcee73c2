/*
 * Creates a push button owned by its parent; unless the caller asks otherwise, Enter skips it even
 * when focused.
 */
#include "ui/named_button.h"

#include <QPushButton>

namespace ui {

QPushButton* namedButton(QAnyStringView objectName, const QString& caption, QWidget* parent, EnterPresses enter)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    if (enter == EnterPresses::Never)
        button->setAutoDefault(false);
    return button;
}

}  // namespace ui
