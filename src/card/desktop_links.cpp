/*
 * Turns the employee's e-mail and web fields into addresses and hands them to the desktop through
 * a replaceable opener. Each button reads its field from the card's employee, has the text checked
 * and converted, and opens the result; empty or unusable text ends in a message instead. Mail text
 * that yields no mail address falls through to the web path.
 */
#include "card/desktop_links.h"

#include "card/card_session.h"
#include "data/work/work_table.h"
#include "shell/context.h"
#include "ui/prompter.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace card {

namespace {

// The first address of a field that may hold several ("a@b.ru, c@d.ru").
QString firstAddress(const QString& text)
{
    QString first = text.trimmed();
    const qsizetype blank = first.indexOf(QRegularExpression(QStringLiteral("\\s")));
    if (blank >= 0)
        first.truncate(blank);
    while (first.endsWith(u',') || first.endsWith(u';'))
        first.chop(1);
    return first;
}

void open(CardSession& session, const UrlOpener& opener, const QUrl& url)
{
    if (!opener(url))
        session.ctx.prompter.error(QStringLiteral("Не удалось открыть адрес ") + url.toDisplayString());
}

void openWebText(CardSession& session, const UrlOpener& opener, const QString& text, const QString& none)
{
    if (text.trimmed().isEmpty()) {
        session.ctx.prompter.message(none, 2);
        return;
    }
    const std::optional<QUrl> url = webUrl(text);
    if (!url) {
        session.ctx.prompter.error(QStringLiteral("Адрес «%1» не является адресом сайта").arg(text.trimmed()));
        return;
    }
    open(session, opener, *url);
}

}  // namespace

bool openOnDesktop(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

std::optional<QUrl> mailUrl(const QString& email)
{
    const QString address = firstAddress(email);
    const qsizetype at = address.indexOf(u'@');
    // The sign needs text on both sides: without one the index is -1, "@b.ru" gives 0, and in "a@"
    // it is the last character.
    if (at <= 0 || at == address.size() - 1)
        return std::nullopt;
    // The address is the path of the `mailto:` address: a "?" in it stays part of the
    // address and cannot add headers or attachments to the message.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    return url;
}

std::optional<QUrl> webUrl(const QString& www)
{
    const QString text = www.trimmed();
    if (text.isEmpty() || text.contains(QRegularExpression(QStringLiteral("\\s"))))
        return std::nullopt;
    // "example.ru:8080" is a host with its port, "javascript:…" a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?!\\d)"));
    const bool hasScheme = scheme.match(text).hasMatch();
    QUrl url(hasScheme ? text : QStringLiteral("https://") + text, QUrl::StrictMode);
    const QString s = url.scheme().toLower();
    // The test is made on the parsed address, so a text that passed the pattern still needs a
    // valid form, one of the two web schemes and a host.
    if (!url.isValid() || (s != u"http" && s != u"https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

void openMail(CardSession& session, const UrlOpener& open)
{
    const QString email = session.employee().text(u"email").trimmed();
    if (email.isEmpty()) {
        session.ctx.prompter.message(QStringLiteral("Адрес электронной почты не указан"), 2);
        return;
    }
    if (const std::optional<QUrl> url = mailUrl(email)) {
        // The parameter `open` hides the helper of the same name, hence the qualified call.
        card::open(session, open, *url);
        return;
    }
    openWebText(session, open, firstAddress(email), QStringLiteral("Адрес электронной почты не указан"));
}

void openWeb(CardSession& session, const UrlOpener& open)
{
    openWebText(session, open, session.employee().text(u"www"), QStringLiteral("Адрес сайта не указан"));
}

}  // namespace card
