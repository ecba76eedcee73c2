#pragma once

#include <QAnyStringView>
#include <QString>

class QPushButton;
class QWidget;

namespace ui {

// Whether Enter presses a button that has the focus. In a dialog Qt makes the focused
// button its default; most of our forms give Enter to the box being typed in instead.
enum class EnterPresses { Never, WhenFocused };

// A push button with the object name the tests and the tab order know it by.
QPushButton* namedButton(QAnyStringView objectName, const QString& caption, QWidget* parent,
                         EnterPresses enter = EnterPresses::Never);

}  // namespace ui
