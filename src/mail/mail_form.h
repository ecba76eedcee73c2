#pragma once

#include "mail/mail_recipients.h"
#include "mail/smtp_client.h"

#include <QDialog>

#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace shell {
struct Context;
}

namespace mail {

// The message form. `rassil`, "E-mail рассылка по базе": a message to all the
// organisation's working employees that have an address, to one department's, or to the
// ones ticked in the list. `meot1sot`: a message to one employee, from the card.
// "Отправить" sends, archives every message and closes the form when all went; a failure
// is shown and the form stays, with what was typed, for another try.
class MailForm final : public QDialog {
public:
    // A mailing over `candidates`.
    MailForm(shell::Context& ctx, std::vector<MailRecipient> candidates, SmtpAccount account, QWidget* parent = nullptr);
    // A message to one employee.
    MailForm(shell::Context& ctx, MailRecipient employee, SmtpAccount account, QWidget* parent = nullptr);

    // Who the message goes to as the form stands.
    std::vector<MailRecipient> chosenRecipients() const;

private:
    void build(bool mailing);
    QWidget* recipientChoice();
    void updateChoice();
    void send();

    shell::Context& ctx_;
    std::vector<MailRecipient> candidates_;
    SmtpAccount account_;
    qint64 employee_ = 0;
    QButtonGroup* scope_ = nullptr;
    QComboBox* department_ = nullptr;
    QListWidget* chosen_ = nullptr;
    QLabel* count_ = nullptr;
    QLineEdit* subject_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
};

// The menu's `rassil`.
void openMailing(shell::Context& ctx);
// The edit card's `meot1sot`, for the employee at `recno` of `vade`.
void openMailToEmployee(shell::Context& ctx, int recno);

// This workstation's account for the settings row (the password from the program folder).
SmtpAccount workstationMailAccount(shell::Context& ctx);

}  // namespace mail
