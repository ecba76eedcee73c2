#pragma once

#include <QDialog>

#include <memory>

namespace shell {

struct Context;

// The login form `login`: a user name, typed or chosen from the list of users, and a
// password. On success it sets the current user, the office programs and the current
// organisation, writes "вход" and closes; a failed attempt empties the boxes and the
// form stays open. Its only other exit, "Bыxод" or Esc, leaves `nal` at 0.
// The working tables `login`, `nast`, `chbas` and `achba` must be loaded.
class LoginForm final : public QDialog {
    Q_OBJECT
public:
    explicit LoginForm(Context& ctx, QWidget* parent = nullptr);
    ~LoginForm() override;

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Parts;
    void showNameControl();
    void saveChooseFromList();
    void tryLogin();
    void refuse(const QString& text);

    Context& ctx_;
    std::unique_ptr<Parts> parts_;
};

// Loads the users, the settings row, the organisations and the access rows, runs the
// login form and returns `nal`: 1 when a user was accepted, 0 when the user left (or the
// tables could not be loaded, which has been reported).
int runLogin(Context& ctx);

}  // namespace shell
