#pragma once

#include <QString>

class QGridLayout;
class QGroupBox;
class QPushButton;
class QWidget;

namespace card {

// A page's push button: it never takes the dialog's default, so Enter in a box of the
// page does not press it.
QPushButton* pageButton(const QString& caption, const QString& objectName, QWidget* parent);

// The grid of a group of boxes, in the pages' tight spacing.
QGridLayout* groupGrid(QGroupBox* group);

}  // namespace card
