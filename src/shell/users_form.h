#pragma once

#include "data/core/status.h"

#include <QWidget>

#include <memory>

namespace shell {

struct Context;

// The users form `chlog` ("Пользователи"): the list of users with their interface texts,
// search by name or interface, new, change and delete through the user dialogs, and the
// switch that turns password login off. A modeless top-level window over the working
// tables `login`, `achba`, `chbas` and `nast`, which must be loaded.
class UsersForm final : public QWidget {
    Q_OBJECT
public:
    explicit UsersForm(Context& ctx, QWidget* parent = nullptr);
    ~UsersForm() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Parts;
    void newUser();
    void changeUser();
    void removeUser();
    void search();
    void showAll();
    void savePasswordSwitch();
    bool keepsAnAdministrator(qint64 n0, const QString& refusal);
    void showCurrent();
    QStringList interfaceTexts() const;

    Context& ctx_;
    std::unique_ptr<Parts> parts_;
};

// The working tables the users form shows, each loaded from the server.
data::Status loadUsersFormTables(Context& ctx);

// The menu's "Пользователи": the clean-up before a top-level form, then the users form,
// which writes "пользователи" as it opens.
void openUsersForm(Context& ctx);

}  // namespace shell
