/*
 * Shows the mailing form for several recipients, the same form for one, and the archive of sent
 * mail. The two mail forms take their recipients from sampleStaff and their text from fill, and
 * nothing is sent. The archive picture first stores three messages through mail::archiveMessage,
 * then opens the archive form on the same context.
 */
#include "gallery.h"

#include "mail/mail_archive.h"
#include "mail/mail_archive_form.h"
#include "mail/mail_form.h"
#include "shell/globals.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Returns a new list on each call. The order matters, because the single-recipient picture takes
// its person by index.
std::vector<mail::MailRecipient> sampleStaff()
{
    return {{1, QStringLiteral("Андреева О. В."), QStringLiteral("Бухгалтерия"), QStringLiteral("andreeva@romashka.ru")},
            {2, QStringLiteral("Борисов К. С."), QStringLiteral("Склад"), QStringLiteral("borisov@romashka.ru")},
            {3, QStringLiteral("Воронина Е. А."), QStringLiteral("Отдел кадров"), QStringLiteral("voronina@romashka.ru")},
            {4, QStringLiteral("Григорьев П. Н."), QStringLiteral("Склад"), QStringLiteral("grigoriev@romashka.ru")},
            {5, QStringLiteral("Дмитриева А. И."), QStringLiteral("Бухгалтерия"), QStringLiteral("dmitrieva@romashka.ru")}};
}

// Works for both mail pictures, since it finds the boxes by object name. The pointers are used
// unchecked, so a form passed here must contain a QLineEdit called Text1 and a QPlainTextEdit
// called Edit1.
void fill(QWidget& form)
{
    form.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("График отпусков на 2027 год"));
    form.findChild<QPlainTextEdit*>(QStringLiteral("Edit1"))
        ->setPlainText(QStringLiteral("Уважаемые коллеги!\n\nГрафик отпусков на 2027 год утверждён. Ознакомьтесь с ним "
                                      "в отделе кадров до 20 января.\n\nОтдел кадров"));
}

void addSampleArchive(shell::Context& ctx)
{
    // Keeps the messages from being stored twice in one database.
    if (!gallery::firstWriteOf("mail samples", ctx))
        return;
    const QDateTime start(QDate::currentDate().addDays(-3), QTime(10, 12, 5));
    const struct {
        // Minutes from the start at 10:12:05 three days ago: 75 gives 11:27:05, and 1600, or 26
        // hours 40 minutes, gives 12:52:05 on the next day.
        int minutes;
        const char* to;
        const char* subject;
        // `sent` and `result` go together: two delivered messages and one refused, so the archive
        // shows both outcomes.
        bool sent;
        const char* result;
    } rows[] = {
        {0, "Андреева О. В. <andreeva@romashka.ru>, Борисов К. С. <borisov@romashka.ru>", "График отпусков", true,
         "отправлено"},
        {75, "Борисов К. С. <borisov@romashka.ru>", "Справка 2-НДФЛ готова", true, "отправлено"},
        {1600, "Григорьев П. Н. <grigoriev@romashka.ru>", "Медосмотр 15 января", false,
         "RCPT failed: 550 (ответ сервера 550)"},
    };
    for (const auto& r : rows) {
        mail::ArchivedMessage m;
        // Takes the organisation-wide value current in the globals at this moment, so it must be
        // set before the samples are added.
        m.nfil = ctx.g.upravl;
        m.when = start.addSecs(60 * r.minutes);
        m.user = QStringLiteral("ИВАНОВА");
        m.from = QStringLiteral("kadry@romashka.ru");
        m.to = QString::fromUtf8(r.to);
        m.subject = QString::fromUtf8(r.subject);
        m.text = QStringLiteral("Уважаемые коллеги!\n\nПросим ознакомиться.\n\nОтдел кадров");
        m.sent = r.sent;
        m.result = QString::fromUtf8(r.result);
        (void)mail::archiveMessage(ctx.db, m);
    }
}

}  // namespace

GALLERY_FORM("rassil", [](shell::Context& ctx) {
    // The account is default-constructed, as the picture needs no mail server.
    auto form = std::make_unique<mail::MailForm>(ctx, sampleStaff(), mail::SmtpAccount{});
    fill(*form);
    return form;
});
GALLERY_FORM("meot1sot", [](shell::Context& ctx) {
    // Index 1 is the second person of the list; passing one recipient instead of the list chooses
    // the other constructor.
    auto form = std::make_unique<mail::MailForm>(ctx, sampleStaff()[1], mail::SmtpAccount{});
    fill(*form);
    return form;
});
GALLERY_FORM("arras", [](shell::Context& ctx) {
    // Stored before the form is built, so the messages are there when it reads the archive.
    addSampleArchive(ctx);
    return std::make_unique<mail::MailArchiveForm>(ctx, std::nullopt, QString());
});
