#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;

namespace ui {

class Prompter;

// `namff`: the name of an image about to be added, one line of free text.
class ImageNamePrompt final : public QDialog {
    Q_OBJECT
public:
    explicit ImageNamePrompt(QWidget* parent = nullptr);
    // Set once the user pressed "Далее": the text exactly as typed, blanks included.
    const std::optional<QString>& name() const { return name_; }

private:
    QLineEdit* text_ = nullptr;
    std::optional<QString> name_;
};

// The typed name, or nothing when the user left with Esc (the caller's value then stays).
std::optional<QString> askImageName(Prompter& prompter, QWidget* parent);

}  // namespace ui
