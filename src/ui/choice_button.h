#pragma once

#include <QString>

class QAbstractButton;
class QToolButton;
class QWidget;

namespace ui {

// The button "..." beside a box that opens a choice for it: a directory, a calendar. It is
// for the mouse: Tab goes from the box to the next box, so a text typed after one Tab lands
// in a box and not on the button.
QToolButton* choiceButton(const QString& objectName, const QString& toolTip, QWidget* parent);

// F4 in `box` presses `button`: the keyboard's way to a choice whose button Tab passes over,
// as F4 opens the directory of a grid's cell. A box that takes no focus of its own (one
// that only shows what the button chooses) takes it from now on, so that F4 can reach it.
void pressOnF4(QWidget* box, QAbstractButton* button);

}  // namespace ui
