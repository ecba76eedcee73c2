/*
 * Sends one message over SMTP with libcurl and waits for the outcome. sendMail checks the account,
 * sets up a handle of its own, and during the transfer libcurl pulls the message piece by piece
 * through readUpload. Calls share only the one-time library initialisation; failures come back as
 * text in the outcome.
 */
#include "shell/smtp_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

namespace shell {

namespace {

// Concurrent first callers wait here until the one initialisation has finished, so no handle is
// made before it.
void initialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Refers to the message without copying it, so the message must outlive the transfer. `sent` runs
// from 0 to the message's size.
struct Upload {
    const QByteArray& bytes;
    qsizetype sent = 0;
};

// libcurl calls this until it returns 0, which marks the end of the message. With a 65536-byte
// buffer, 100000 bytes go out as 65536, then 34464, then 0.
size_t readUpload(char* buffer, size_t size, size_t count, void* user)
{
    auto* upload = static_cast<Upload*>(user);
    const size_t room = size * count;
    const size_t left = static_cast<size_t>(upload->bytes.size() - upload->sent);
    const size_t n = std::min(room, left);
    std::memcpy(buffer, upload->bytes.constData() + upload->sent, n);
    upload->sent += static_cast<qsizetype>(n);
    return n;
}

// "host:465" gives "465"; a server without a colon gives an empty string.
QString portOf(const QString& server)
{
    const qsizetype colon = server.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : server.mid(colon + 1);
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

SmtpOutcome sendMail(const SmtpAccount& account, const QString& envelopeFrom, const QStringList& recipients,
                     const QByteArray& message)
{
    initialiseCurlOnce();
    const QString server = account.server.trimmed();
    if (server.isEmpty())
        return {false, QStringLiteral("не указан сервер исходящей почты")};
    if (recipients.isEmpty())
        return {false, QStringLiteral("нет получателей")};

    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        return {false, QStringLiteral("не удалось подготовить соединение с почтовым сервером")};
    CURL* c = curl.get();

    // With `ssl` on, "host:465" is opened as smtps, encrypted from the first byte; "host:587" or a
    // bare "host" starts as plain smtp and is upgraded below.
    const bool implicitTls = account.ssl && portOf(server) == u"465";
    const QByteArray url = ((implicitTls ? QStringLiteral("smtps://") : QStringLiteral("smtp://")) + server).toUtf8();
    const QByteArray from = ('<' + envelopeFrom + '>').toUtf8();
    std::unique_ptr<curl_slist, ListDeleter> rcpt;
    for (const QString& to : recipients)
        rcpt.reset(curl_slist_append(rcpt.release(), ('<' + to + '>').toUtf8().constData()));

    Upload upload{message};
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    // Only mail: a server name can never make this fetch or post anything else.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Keeps libcurl from using signals for its timeouts, which matters when sending runs on
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(account.timeoutSeconds));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    // CURLUSESSL_ALL makes the upgrade a condition: if the server does not offer it, the sending
    // fails instead of going on unencrypted.
    if (account.ssl && !implicitTls)
        curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    QByteArray user;
    QByteArray password;
    if (account.authenticate) {
        user = account.user.toUtf8();
        password = account.password.toUtf8();
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }

    const CURLcode code = curl_easy_perform(c);
    password.fill('\0');
    if (code == CURLE_OK)
        return {true, {}};
    // The buffer usually has the more specific reason; the general text for the code is used when
    // it is empty.
    QString reason = QString::fromUtf8(errorText).trimmed();
    if (reason.isEmpty())
        reason = QString::fromUtf8(curl_easy_strerror(code));
    long reply = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply);
    // SMTP refusals are 4xx and 5xx, so a 535 is added to the reason. With no answer from the
    // server the value stays 0 and nothing is added.
    if (reply >= 400)
        reason += QStringLiteral(" (ответ сервера %1)").arg(reply);
    return {false, reason};
}

}  // namespace shell
