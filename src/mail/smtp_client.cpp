/*
 * Sends one message over SMTP with libcurl and puts a failure into words for the user. sendMail()
 * blocks its thread until the transfer ends; libcurl meanwhile pulls the message through
 * readUpload() and reports its sockets to a Watch. The Watch has a thread of its own that looks at
 * the cancel flag and the deadline and shuts the connection down when either applies. Afterwards
 * sendMail() asks the Watch why it stepped in, since libcurl's code alone would not tell.
 */
#include "mail/smtp_client.h"

#include <curl/curl.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace mail {

namespace {

// libcurl's global set-up must run once before any handle is made. With call_once a second thread
// arriving meanwhile waits until the set-up is complete.
void initialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The read position in a message being sent. It refers to the bytes without copying them, so they
// must outlive the transfer.
struct Upload {
    const QByteArray& bytes;
    qsizetype sent = 0;
};

// libcurl calls this again and again for the next piece. 100000 bytes with room for 65536 go out
// as 65536, then 34464, then 0, and the 0 tells libcurl that the message is complete.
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

// "mail.example.ru:465" gives "465", and a name with no colon gives an empty text.
QString portOf(const QString& server)
{
    const qsizetype colon = server.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : server.mid(colon + 1);
}

// A server on this computer: what is said to it never leaves it.
bool onThisComputer(const QString& server)
{
    // An IPv6 address stands in brackets because it has colons itself: "[::1]:25" gives "::1", and
    // "localhost:25" gives "localhost". The name is compared as text and not looked up.
    QString host = server.startsWith(QLatin1Char('[')) ? server.section(QLatin1Char(']'), 0, 0).mid(1)
                                                       : server.section(QLatin1Char(':'), 0, 0);
    host = host.toLower();
    return host == u"localhost" || host == u"127.0.0.1" || host == u"::1";
}

// Ends a message's connection from outside once the user cancels or its time is up.
// libcurl waits for the server's last answer in a step that neither its time limit nor its
// progress callback reaches (two minutes with a server fallen silent after the message);
// a connection shut down under it ends that wait at once.
class Watch {
public:
    enum class Why { None, Cancelled, OutOfTime };

    Watch(const std::atomic<bool>* cancel, int seconds)
        : cancel_(cancel), deadline_(std::chrono::steady_clock::now() + std::chrono::seconds(seconds)),
          thread_([this] { run(); })
    {
    }
    // The flag is set under the lock, so run() cannot miss it between its test and its wait. The
    // lock is released before join(), because run() needs it to wake and leave.
    ~Watch()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    Why why() const { return why_; }

    // libcurl calls this in place of making the socket itself, so the Watch knows which one to
    // shut down. The lock keeps the check of why_ and the recording of the socket in one step
    // against run().
    static curl_socket_t open(void* user, curlsocktype, curl_sockaddr* address)
    {
        auto* w = static_cast<Watch*>(user);
        const curl_socket_t s = ::socket(address->family, address->socktype, address->protocol);
        std::lock_guard lock(w->mutex_);
        w->socket_ = s;
        if (w->why_ != Why::None && s != CURL_SOCKET_BAD)
            ::shutdown(s, SHUT_RDWR);
        return s;
    }
    // The socket is forgotten before it is closed, under the same lock run() takes; otherwise
    // run() could shut down a descriptor number that the system had already given to something
    // else. Closing an older socket leaves the record of a newer one alone.
    static int close(void* user, curl_socket_t s)
    {
        auto* w = static_cast<Watch*>(user);
        std::lock_guard lock(w->mutex_);
        if (w->socket_ == s)
            w->socket_ = CURL_SOCKET_BAD;
        return ::close(s);
    }
    // A result other than 0 makes libcurl abort the transfer. This covers the phases in which
    // libcurl does call back, such as connecting, when there may be no connection to shut down
    // yet.
    static int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        return static_cast<Watch*>(user)->why_ != Why::None ? 1 : 0;
    }

private:
    void run()
    {
        std::unique_lock lock(mutex_);
        while (!done_) {
            // Nobody notifies when the cancel flag changes, so it is looked at about every 50 ms.
            // The wait releases the mutex, which lets open() and close() in.
            wake_.wait_for(lock, std::chrono::milliseconds(50));
            // The first reason found is kept: a cancellation is not turned into a timeout when the
            // deadline passes while the transfer is winding down.
            if (why_ == Why::None) {
                if (cancel_ && cancel_->load())
                    why_ = Why::Cancelled;
                else if (std::chrono::steady_clock::now() >= deadline_)
                    why_ = Why::OutOfTime;
            }
            // Repeated on each turn until the socket is closed, so a connection that comes up
            // after the first attempt is shut down too.
            if (why_ != Why::None && socket_ != CURL_SOCKET_BAD)
                ::shutdown(socket_, SHUT_RDWR);
        }
    }

    const std::atomic<bool>* cancel_;
    const std::chrono::steady_clock::time_point deadline_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    // Atomic because progress() and why() read it without the mutex.
    std::atomic<Why> why_{Why::None};
    curl_socket_t socket_ = CURL_SOCKET_BAD;
    // Must stay the last member: members are initialised in the order of declaration, and run()
    // uses all the others as soon as the thread starts.
    std::thread thread_;
};

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

// An empty server or recipient list is refused before a connection is tried. All failures come
// back in the outcome's text.
SmtpOutcome sendMail(const SmtpAccount& account, const QString& envelopeFrom, const QStringList& recipients,
                     const QByteArray& message, const std::atomic<bool>* cancel)
{
    initialiseCurlOnce();
    const QString server = account.server.trimmed();
    if (server.isEmpty())
        return {false, QStringLiteral("не указан сервер исходящей почты")};
    if (recipients.isEmpty())
        return {false, QStringLiteral("нет получателей")};

    // Outlives the handle, which may close its connection as it is cleaned up.
    Watch watch(cancel, account.timeoutSeconds);
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        return {false, QStringLiteral("не удалось подготовить соединение с почтовым сервером")};
    CURL* c = curl.get();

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
    // Keeps libcurl from using signals for its timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(account.timeoutSeconds));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    // libcurl does not copy this list, so `rcpt` has to live until the transfer is over.
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    // A login over a plain connection would hand the password to anyone on the way: it is
    // made secure first, or not made.
    const bool tlsForLogin = account.authenticate && !account.ssl && !onThisComputer(server);
    if ((account.ssl && !implicitTls) || tlsForLogin)
        curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(account.timeoutSeconds));
    // libcurl calls the progress function only when this is switched off.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Watch::progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &watch);
    curl_easy_setopt(c, CURLOPT_OPENSOCKETFUNCTION, Watch::open);
    curl_easy_setopt(c, CURLOPT_OPENSOCKETDATA, &watch);
    curl_easy_setopt(c, CURLOPT_CLOSESOCKETFUNCTION, Watch::close);
    curl_easy_setopt(c, CURLOPT_CLOSESOCKETDATA, &watch);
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
    // Tested before the Watch, so a message the server accepted counts as sent even if the user
    // cancelled at the last moment.
    if (code == CURLE_OK)
        return {true, {}};
    // Once the whole message was handed over, the server may have taken it all the same.
    const QString mayHaveArrived = upload.sent == message.size()
                                       ? QStringLiteral(" после передачи сообщения: получено ли оно, неизвестно")
                                       : QString();
    // The Watch is asked before libcurl's code is interpreted, because a connection shut down from
    // outside may look like an ordinary network error.
    if (watch.why() == Watch::Why::Cancelled)
        return {false, QStringLiteral("отправка прервана пользователем") + mayHaveArrived};
    // libcurl and the Watch have the same number of seconds; whichever notices first, the user
    // reads the same text.
    if (code == CURLE_OPERATION_TIMEDOUT || watch.why() == Watch::Why::OutOfTime)
        return {false, QStringLiteral("почтовый сервер не ответил за %1 с").arg(account.timeoutSeconds) + mayHaveArrived};
    // Only for the encryption added here on account of the login. When the user switched SSL on,
    // the general text below applies.
    if (code == CURLE_USE_SSL_FAILED && tlsForLogin)
        return {false, QStringLiteral("сервер не предлагает защищённое соединение (STARTTLS), а без него пароль ушёл бы "
                                      "по сети открытым текстом, поэтому вход на сервер не выполнялся. Включите "
                                      "«Защищённое соединение (SSL)» на странице «E-mail» настроек (для порта 465 "
                                      "или 587) или узнайте у администратора почты, как подключиться защищённо")};
    QString reason = QString::fromUtf8(errorText).trimmed();
    // libcurl may leave the buffer empty; its general text for the code then stands in.
    if (reason.isEmpty())
        reason = QString::fromUtf8(curl_easy_strerror(code));
    long reply = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply);
    // The last SMTP reply, or 0 if none came. Codes from 400 up are refusals, so 550 is added to
    // the reason while 250 or 354 is not.
    if (reply >= 400)
        reason += QStringLiteral(" (ответ сервера %1)").arg(reply);
    return {false, reason};
}

}  // namespace mail
