/*
 * Carries a mailing from the user's request to the archive. sendMailing() splits the job into
 * letters, sends them one after another through sendAway(), which runs sendMail() on another
 * thread, and archives each letter tried before going on to the next. One deadline and one cancel
 * flag cover the whole run. mailSettingsProblem() and mailAccount() prepare the settings
 * beforehand, and mailingOutcomeText() words the result for the user.
 */
#include "mail/mail_sending.h"

#include "data/core/error_handler.h"
#include "mail/mail_archive.h"
#include "mail/mail_message.h"
#include "shell/context.h"
#include "shell/globals.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>

#include <algorithm>
#include <chrono>
#include <future>

namespace mail {

namespace {

// Talks to the server on a thread of its own while the interface thread keeps painting.
// Without a way to cancel, the user's clicks and keys wait, as during every long job of
// the program; with one, they reach the modal progress window and its "Отмена".
SmtpOutcome sendAway(const SmtpAccount& account, const QString& from, const QStringList& to, const QByteArray& bytes,
                     const std::atomic<bool>* cancel)
{
    // The lambda holds references to the arguments; they stay valid because this function does not
    // return before the thread has finished.
    std::future<SmtpOutcome> outcome =
        std::async(std::launch::async, [&] { return sendMail(account, from, to, bytes, cancel); });
    const QEventLoop::ProcessEventsFlags events = cancel ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
    // Each turn waits up to 30 ms for the result and then handles pending events, so the window
    // repaints while the server is slow.
    while (outcome.wait_for(std::chrono::milliseconds(30)) != std::future_status::ready)
        QCoreApplication::processEvents(events, 30);
    return outcome.get();
}

}  // namespace

// Looks only at the settings and contacts no server. The sender's address is checked first, and
// just the first problem found is returned.
QString mailSettingsProblem(const shell::Globals& g)
{
    if (!isMailAddress(g.emella.trimmed()))
        return QStringLiteral("Не указан или указан неверно адрес отправителя.\n"
                              "Укажите его в «Настройке интерфейса», на странице «E-mail».");
    if (g.smtpss.trimmed().isEmpty())
        return QStringLiteral("Не указан сервер исходящей почты.\n"
                              "Укажите его в «Настройке интерфейса», на странице «E-mail».");
    return {};
}

// The sender's address serves as the login name too. The two switches count as on only when they
// are exactly 1.
SmtpAccount mailAccount(const shell::Globals& g, const QString& password)
{
    SmtpAccount a;
    a.server = g.smtpss.trimmed();
    a.ssl = g.usessl == 1;
    a.authenticate = g.autentif == 1;
    a.user = g.emella.trimmed();
    a.password = password;
    return a;
}

MailingResult sendMailing(shell::Context& ctx, const MailJob& job, const SmtpAccount& account,
                          const std::function<void(int, int)>& progress, const MailingLimits& limits)
{
    const QDeadlineTimer deadline(std::chrono::seconds(limits.totalSeconds));
    // Each recipient a letter of their own, or one letter that shows nobody the others.
    std::vector<std::vector<MailRecipient>> letters;
    // Three recipients make three letters when `poemella` is set and one shared letter otherwise.
    // An empty list makes no letters, so the loop below does not run.
    if (ctx.g.poemella || job.recipients.size() == 1) {
        for (const MailRecipient& r : job.recipients)
            letters.push_back({r});
    } else if (!job.recipients.empty()) {
        letters.push_back(job.recipients);
    }

    MailingResult result;
    result.messages = static_cast<int>(letters.size());
    const QString from = ctx.g.emella.trimmed();
    for (size_t i = 0; i < letters.size(); ++i) {
        // Reports the letters finished before this one: three letters give (0, 3), (1, 3), (2, 3),
        // and the call after the loop gives (3, 3).
        if (progress)
            progress(static_cast<int>(i), result.messages);
        const std::vector<MailRecipient>& to = letters[i];
        MailMessage message;
        message.from = from;
        message.showRecipients = to.size() == 1;
        for (const MailRecipient& r : to)
            message.to << r.address;
        message.subject = job.subject;
        message.text = job.text;
        // Checked before each letter, so one that was not begun leaves no row in the archive. An
        // error from an earlier letter stays the one shown, as it came first.
        if (limits.cancel && limits.cancel->load()) {
            if (result.firstError.isEmpty())
                result.firstError = QStringLiteral("отправка прервана пользователем");
            break;
        }
        const qint64 left = deadline.remainingTime();
        if (left <= 0) {
            if (result.firstError.isEmpty())
                result.firstError = QStringLiteral("истекло время отправки (%1 с)").arg(limits.totalSeconds);
            break;
        }
        SmtpAccount bounded = account;
        // Milliseconds are rounded up to whole seconds: 2500 left gives 3, and 1 left gives 1. The
        // lower bound matters because libcurl takes a time limit of 0 as no limit. The account's
        // own limit must be at least 1, as std::clamp needs its bounds in order.
        bounded.timeoutSeconds = static_cast<int>(std::clamp<qint64>((left + 999) / 1000, 1, account.timeoutSeconds));
        // Taken once, so the Date header and the archive row carry the same moment.
        const QDateTime when = QDateTime::currentDateTime();
        const SmtpOutcome outcome = sendAway(bounded, from, message.to, mimeMessage(message, when), limits.cancel);
        if (outcome.sent)
            ++result.sent;
        else if (result.firstError.isEmpty())
            result.firstError = outcome.error;

        // A failed letter gets a row as well, with the error as its result. A shared letter is one
        // row that lists all its recipients.
        ArchivedMessage row;
        row.nfil = ctx.g.upravl.trimmed();
        row.nn = job.employee;
        row.when = when;
        row.user = ctx.g.usid.trimmed();
        row.from = from;
        row.to = recipientList(to);
        row.subject = job.subject;
        row.text = job.text;
        row.sent = outcome.sent;
        row.result = outcome.sent ? QStringLiteral("отправлено") : outcome.error;
        // A failure to archive is reported but neither stops the mailing nor changes the count of
        // letters sent.
        if (data::Status s = archiveMessage(ctx.db, row); !s)
            ctx.errors.report(s);
    }
    // Also reached after a break, so the progress ends at its full count even when letters were
    // left unsent.
    if (progress)
        progress(result.messages, result.messages);
    ctx.journal(QStringLiteral("отправка сообщений на E-mail: %1 из %2").arg(result.sent).arg(result.messages));
    return result;
}

QString mailingOutcomeText(const MailingResult& result)
{
    // Without the first condition an empty job, 0 sent of 0, would read as a success.
    if (result.messages > 0 && result.sent == result.messages)
        return result.messages == 1 ? QStringLiteral("Сообщение отправлено")
                                    : QStringLiteral("Отправлено сообщений: %1").arg(result.sent);
    QString text = result.messages == 1
                       ? QStringLiteral("Сообщение не отправлено.")
                       : QStringLiteral("Отправлено сообщений: %1 из %2.").arg(result.sent).arg(result.messages);
    if (!result.firstError.isEmpty())
        text += QStringLiteral("\nПричина: ") + result.firstError;
    return text;
}

}  // namespace mail
