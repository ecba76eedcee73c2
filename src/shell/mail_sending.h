#pragma once

#include "shell/mail_recipients.h"
#include "shell/smtp_client.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace shell {

struct Context;
struct Globals;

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

// Why mail cannot be sent with these settings ("Не указан адрес отправителя …"), or an
// empty text when it can.
QString mailSettingsProblem(const Globals& g);

// The account of the settings row with this workstation's password.
SmtpAccount mailAccount(const Globals& g, const QString& password);

// Sends the job through `account`: one message to every recipient, or each a message of
// their own when the settings say so (`poemella`). Every message tried is written to the
// archive with what the server answered; the journal gets one entry. The interface stays
// painted while the server is talked to, and `progress` (when given) hears of each
// message. A message the archive could not take is reported through the error handler.
MailingResult sendMailing(Context& ctx, const MailJob& job, const SmtpAccount& account,
                          const std::function<void(int done, int total)>& progress = {});

// What the user is told afterwards.
QString mailingOutcomeText(const MailingResult& result);

}  // namespace shell
