#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace sections {

// The object names of a row file's box and buttons.
struct RowFileControlNames {
    QString box;
    QString attach;
    QString open;
    QString remove;
};

// The label "Файл", the read-only box with the row's file name, "Вставить", "Открыть" and
// the button that removes the file; the panel lays them out.
struct RowFileControls {
    QLabel* label;
    QLineEdit* box;
    QPushButton* attach;
    QPushButton* open;
    QPushButton* remove;
};

RowFileControls rowFileControls(QWidget* parent, const RowFileControlNames& names);

}  // namespace sections
