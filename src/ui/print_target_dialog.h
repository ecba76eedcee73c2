#pragma once

#include <QDialog>

#include <optional>

class QRadioButton;

namespace ui {

class Prompter;

// `vibprint`: where a report goes — the screen preview or the printer.
class PrintTargetDialog final : public QDialog {
    Q_OBJECT
public:
    explicit PrintTargetDialog(QWidget* parent = nullptr);
    // Set once the user pressed "Печать": true = printer, false = preview.
    std::optional<bool> choice() const { return choice_; }

private:
    QRadioButton* preview_ = nullptr;
    QRadioButton* printer_ = nullptr;
    std::optional<bool> choice_;
};

// Nothing when the user closed the dialog without confirming: no report runs, but the
// caller's own steps after printing still do.
std::optional<bool> choosePrintTarget(Prompter& prompter, QWidget* parent);

}  // namespace ui
