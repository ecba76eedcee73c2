#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace mail {

// One e-mail message as the program sends it: plain text in UTF-8.
struct MailMessage {
    QString from;          // the sender's address
    QStringList to;        // the envelope recipients
    // Whether the recipients stand in the To header. A mailing to many employees does not
    // show each of them every other one's address.
    bool showRecipients = true;
    QString subject;
    QString text;
};

// A bare address, local@domain, with nothing that could end a header or add a recipient
// (line breaks, blanks, brackets, commas): what the program accepts before it sends.
bool isMailAddress(const QString& address);

// The message in the form an SMTP server takes it (RFC 5322 with MIME): the subject as
// encoded words, the text base64 in lines of 76 characters, every line ended by CR LF.
// The addresses must have passed isMailAddress().
QByteArray mimeMessage(const MailMessage& message, const QDateTime& when);

}  // namespace mail
