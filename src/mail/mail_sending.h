#pragma once

#include "mail/mail_recipients.h"
#include "mail/smtp_client.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace shell {
struct Context;
struct Globals;
}

namespace mail {

// What the user asked to send.
struct MailJob {
    std::vector<MailRecipient> recipients;
    QString subject;
    QString text;
    qint64 employee = 0;  // the one employee a message from the card goes to; 0 for a mailing
};

struct MailingResult {
    int messages = 0;  // messages tried: one, or one per recipient when each gets a letter apart
    int sent = 0;
    QString firstError;
};

// What bounds a mailing: the whole of it takes at most `totalSeconds` (each message what
// is left of that, and never more than the account's own limit), and it stops as soon as
// `cancel` is set (the progress window's "Отмена").
struct MailingLimits {
    int totalSeconds = 180;
    const std::atomic<bool>* cancel = nullptr;
};

// Why mail cannot be sent with these settings ("Не указан адрес отправителя …"), or an
// empty text when it can.
QString mailSettingsProblem(const shell::Globals& g);

// The account of the settings row with this workstation's password.
SmtpAccount mailAccount(const shell::Globals& g, const QString& password);

// Sends the job through `account`: one message to every recipient, or each a message of
// their own when the settings say so (`poemella`). Every message tried is written to the
// archive with what the server answered or why it was given up; the journal gets one
// entry. The interface stays painted while the server is talked to (and, with `cancel`
// given, takes the user's input: the caller shows a modal window with "Отмена"), and
// `progress` (when given) hears of each message. Once cancelled or out of time, the
// messages not yet tried are not sent. A message the archive could not take is reported
// through the error handler.
MailingResult sendMailing(shell::Context& ctx, const MailJob& job, const SmtpAccount& account,
                          const std::function<void(int done, int total)>& progress = {},
                          const MailingLimits& limits = {});

// What the user is told afterwards.
QString mailingOutcomeText(const MailingResult& result);

}  // namespace mail
