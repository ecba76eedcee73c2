#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace card {

class CardSession;

// Hands an address to the desktop (the mail program, the browser); false when the desktop
// could not. Tests put their own in place so that nothing is opened.
using UrlOpener = std::function<bool(const QUrl&)>;
bool openOnDesktop(const QUrl& url);

// The mail address of an e-mail field: the first of several (up to the first blank, without
// a trailing comma) as a `mailto:` address; nothing when the text holds no address.
std::optional<QUrl> mailUrl(const QString& email);
// A web address: `http:` and `https:` as they stand, `https://` put before an address
// without a scheme; nothing for an empty text or any other scheme.
std::optional<QUrl> webUrl(const QString& www);

// The card's mail button: a new message to the employee's address `vade.email`; a text
// without an at sign is opened as a web address.
void openMail(CardSession& session, const UrlOpener& open = openOnDesktop);
// The card's web button: the employee's web address `vade.www` in the browser.
void openWeb(CardSession& session, const UrlOpener& open = openOnDesktop);

}  // namespace card
