#pragma once

#include "shell/user_values.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

namespace ui {
class Prompter;
}

namespace shell {

// The user dialogs of the users form: `chlog0` for a new user and `chlog01` for a change.
// They show the user's values and access list, check that the password was typed the
// same twice, and hand the values back when confirmed. A change keeps the old password
// when both password boxes are left empty.
class UserDialog final : public QDialog {
    Q_OBJECT
public:
    enum class Mode { New, Change };
    // Asked before the dialog closes on "Сохранить"; false keeps it open (it has told the
    // user why).
    using Check = std::function<bool(const UserDialogValues&)>;

    UserDialog(Mode mode, const UserDialogValues& values, const AccessChoices& access,
               const QStringList& interfaceTexts, ui::Prompter& prompter, Check check = {},
               QWidget* parent = nullptr);
    ~UserDialog() override;

    UserDialogValues values() const;
    AccessChoices access() const;

    void accept() override;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    UserDialogValues start_;
    AccessChoices access_;
    ui::Prompter& prompter_;
    Check check_;
};

}  // namespace shell
