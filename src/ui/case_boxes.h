#pragma once

#include <QString>
#include <QStringList>

#include <array>

class QDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class FieldBinder;
}

namespace ui {

// The body of a case-forms form: a bold heading, the five case boxes bound to `fields`
// (object names Text1…Text5), the hint that empty cases were filled by the declension
// rules (hidden until the form says so), and a button row that starts with "Просклонять"
// and a stretch; the form adds its closing buttons and fills the boxes itself.
struct CaseBoxes {
    std::array<QLineEdit*, 5> boxes{};
    QLabel* hint = nullptr;
    QPushButton* decline = nullptr;
    QHBoxLayout* buttons = nullptr;
};

// Lays the boxes out on `dialog`; the binder is not yet on a record.
CaseBoxes makeCaseBoxes(QDialog& dialog, ui::FieldBinder& binder, const QString& title, const QStringList& captions,
                        const std::array<QString, 5>& fields, int boxWidth);

}  // namespace ui
