/*
 * Builds the bytes of an outgoing message and tells which text counts as an address. mimeMessage()
 * writes the headers, an empty line and then the text as base64; the helpers before it each
 * produce one piece. Addresses enter the headers as they are, so the caller checks them with
 * isMailAddress() first. The subject goes out encoded, so a line break in it cannot end its
 * header.
 */
#include "mail/mail_message.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUuid>

namespace mail {

namespace {

const QByteArray crlf = QByteArrayLiteral("\r\n");

// The subject as RFC 2047 encoded words of at most 39 bytes of UTF-8 each (52 characters of
// base64), never cutting a character in two.
QByteArray encodedWords(const QString& text)
{
    if (text.isEmpty())
        return {};
    QByteArray out;
    QByteArray chunk;
    // Closes the chunk as one encoded word. Words are joined by CR LF and a space, which folds the
    // header; a mail reader drops that gap between adjacent words. 39 bytes give 52 characters of
    // base64 and 64 with the markers, within the 75 that RFC 2047 allows.
    auto flush = [&] {
        if (chunk.isEmpty())
            return;
        if (!out.isEmpty())
            out += crlf + ' ';
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is taken as one character of two units; converted apart, its halves
        // would become replacement characters.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray character = text.mid(i, length).toUtf8();
        // Tested before adding: 19 Cyrillic letters fill 38 bytes, and the 20th would make 40, so
        // it starts the next word.
        if (chunk.size() + character.size() > 39)
            flush();
        chunk += character;
        i += length;
    }
    flush();
    return out;
}

QByteArray base64Lines(const QByteArray& bytes)
{
    const QByteArray encoded = bytes.toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        out += encoded.mid(i, 76) + crlf;
    return out;
}

// RFC 5322 date: "Mon, 28 Dec 2026 21:14:09 +0300", in English whatever the locale.
QByteArray mailDate(const QDateTime& when)
{
    const QLocale c = QLocale::c();
    // Minutes from UTC. The sign is written apart from the digits, so -210 becomes "-0330".
    const int offset = when.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    return (c.toString(when, QStringLiteral("ddd, d MMM yyyy hh:mm:ss ")) + zone).toLatin1();
}

QByteArray domainOf(const QString& address) { return address.section(QLatin1Char('@'), 1).toLatin1(); }

}  // namespace

// The domain needs no dot, so "user@localhost" passes, while two dots in a row are refused on
// either side of the @.
bool isMailAddress(const QString& address)
{
    // Deliberately narrower than RFC 5321: what people type into an HR card, and nothing that
    // SMTP or a header would read as more than one address.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
        R"(@[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*$)"));
    return address.size() <= 254 && pattern.match(address).hasMatch();
}

QByteArray mimeMessage(const MailMessage& message, const QDateTime& when)
{
    QByteArray out;
    out += "Date: " + mailDate(when) + crlf;
    out += "From: " + message.from.toLatin1() + crlf;
    if (message.showRecipients)
        out += "To: " + message.to.join(QStringLiteral(", ")).toLatin1() + crlf;
    else
        out += "To: undisclosed-recipients:;" + crlf;
    out += "Subject: " + encodedWords(message.subject) + crlf;
    out += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@'
           + domainOf(message.from) + '>' + crlf;
    out += "MIME-Version: 1.0" + crlf;
    out += "Content-Type: text/plain; charset=UTF-8" + crlf;
    out += "Content-Transfer-Encoding: base64" + crlf;
    out += crlf;
    QString text = message.text;
    // Every line break becomes a bare LF first; without this step an existing CR LF would turn
    // into CR CR LF below.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    out += base64Lines(text.toUtf8());
    return out;
}

}  // namespace mail
