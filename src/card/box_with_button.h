#pragma once

#include <QString>

class QToolButton;
class QWidget;

namespace card {

// A box with a "..." button at its right (a calendar, a directory), the two on one row
// that takes the box's place in the layout; the box keeps the row's spare width.
struct BoxWithButton {
    QWidget* row = nullptr;
    QToolButton* button = nullptr;
};
// A directory's button (ui::choiceButton), which Tab passes over; F4 in the box presses it.
BoxWithButton withDotsButton(QWidget* box, QWidget* parent, const QString& buttonName, const QString& toolTip);
// A date box with its calendar button (ui::calendarButton), which Tab passes over; F4 in the
// box presses it.
BoxWithButton withCalendarButton(QWidget* dateBox, QWidget* parent, const QString& buttonName);

}  // namespace card
