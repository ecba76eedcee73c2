#pragma once

// A mail server on 127.0.0.1 for the tests: it speaks as much SMTP as a client needs (EHLO,
// AUTH PLAIN and LOGIN, MAIL, RCPT, DATA, RSET, QUIT), keeps every message it took, and
// refuses the recipients and the password it is told to.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace testing_support {

class SmtpStandIn {
public:
    struct Message {
        QString from;
        QStringList recipients;
        QByteArray data;  // as sent, dot-stuffing undone, without the final "."
        QString user;     // the login it came under, empty without one
    };

    // `password` empty: no login asked for; otherwise AUTH is offered and required. `host`:
    // another address of this computer (127.0.0.2) stands for a server elsewhere.
    explicit SmtpStandIn(QString user = {}, QString password = {}, const char* host = "127.0.0.1")
        : user_(std::move(user)), password_(std::move(password)), host_(QString::fromLatin1(host))
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        ::inet_pton(AF_INET, host, &address.sin_addr);
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 8);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~SmtpStandIn()
    {
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    SmtpStandIn(const SmtpStandIn&) = delete;
    SmtpStandIn& operator=(const SmtpStandIn&) = delete;

    QString server() const { return QStringLiteral("%1:%2").arg(host_).arg(port_); }
    // Takes the message and then says nothing more until the client gives up.
    void goSilentAfterData() { silent_ = true; }
    // Whether a client ever sent AUTH.
    bool sawLogin() const { return sawLogin_; }
    void refuseRecipient(const QString& address)
    {
        std::lock_guard lock(mutex_);
        refused_ << address;
    }
    std::vector<Message> messages() const
    {
        std::lock_guard lock(mutex_);
        return messages_;
    }

private:
    void serve()
    {
        while (!stopping_) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0)
                return;
            talk(client);
            ::close(client);
        }
    }

    static void say(int client, const QByteArray& line) { ::send(client, line.constData(), line.size(), MSG_NOSIGNAL); }

    // One line without its CR LF; false when the client went away.
    bool readLine(int client, QByteArray& line)
    {
        for (;;) {
            const qsizetype end = pending_.indexOf("\r\n");
            if (end >= 0) {
                line = pending_.left(end);
                pending_.remove(0, end + 2);
                return true;
            }
            char buffer[4096];
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                return false;
            pending_.append(buffer, n);
        }
    }

    static QString between(const QByteArray& line, char open, char close)
    {
        const qsizetype a = line.indexOf(open);
        const qsizetype b = line.lastIndexOf(close);
        return a >= 0 && b > a ? QString::fromUtf8(line.mid(a + 1, b - a - 1)) : QString();
    }

    bool checkLogin(const QString& user, const QString& password) { return user == user_ && password == password_; }

    void talk(int client)
    {
        pending_.clear();
        Message current;
        QString loggedIn;
        const bool loginRequired = !password_.isEmpty();
        say(client, "220 stand-in ESMTP\r\n");
        QByteArray line;
        while (readLine(client, line)) {
            const QByteArray verb = line.left(4).toUpper();
            if (verb == "EHLO") {
                say(client, loginRequired ? "250-stand-in\r\n250-AUTH PLAIN LOGIN\r\n250 8BITMIME\r\n"
                                          : "250-stand-in\r\n250 8BITMIME\r\n");
            } else if (verb == "HELO") {
                say(client, "250 stand-in\r\n");
            } else if (verb == "AUTH") {
                sawLogin_ = true;
                const QList<QByteArray> words = line.split(' ');
                QString user;
                QString password;
                if (words.size() >= 2 && words[1].toUpper() == "PLAIN") {
                    QByteArray response = words.size() >= 3 ? words[2] : QByteArray();
                    if (response.isEmpty()) {
                        say(client, "334 \r\n");
                        if (!readLine(client, response))
                            return;
                    }
                    const QList<QByteArray> parts = QByteArray::fromBase64(response).split('\0');
                    if (parts.size() == 3) {
                        user = QString::fromUtf8(parts[1]);
                        password = QString::fromUtf8(parts[2]);
                    }
                } else if (words.size() >= 2 && words[1].toUpper() == "LOGIN") {
                    QByteArray u = words.size() >= 3 ? words[2] : QByteArray();
                    if (u.isEmpty()) {
                        say(client, "334 VXNlcm5hbWU6\r\n");
                        if (!readLine(client, u))
                            return;
                    }
                    say(client, "334 UGFzc3dvcmQ6\r\n");
                    QByteArray p;
                    if (!readLine(client, p))
                        return;
                    user = QString::fromUtf8(QByteArray::fromBase64(u));
                    password = QString::fromUtf8(QByteArray::fromBase64(p));
                }
                if (checkLogin(user, password)) {
                    loggedIn = user;
                    say(client, "235 2.7.0 Authentication successful\r\n");
                } else {
                    say(client, "535 5.7.8 Authentication credentials invalid\r\n");
                }
            } else if (verb == "MAIL") {
                if (loginRequired && loggedIn.isEmpty()) {
                    say(client, "530 5.7.0 Authentication required\r\n");
                    continue;
                }
                current = Message{};
                current.from = between(line, '<', '>');
                current.user = loggedIn;
                say(client, "250 OK\r\n");
            } else if (verb == "RCPT") {
                const QString to = between(line, '<', '>');
                bool refused = false;
                {
                    std::lock_guard lock(mutex_);
                    refused = refused_.contains(to);
                }
                if (refused) {
                    say(client, "550 5.1.1 No such user\r\n");
                } else {
                    current.recipients << to;
                    say(client, "250 OK\r\n");
                }
            } else if (verb == "DATA") {
                say(client, "354 End data with <CR><LF>.<CR><LF>\r\n");
                QByteArray data;
                while (readLine(client, line) && line != ".")
                    data += (line.startsWith("..") ? line.mid(1) : line) + "\r\n";
                current.data = data;
                {
                    std::lock_guard lock(mutex_);
                    messages_.push_back(current);
                }
                if (silent_) {
                    while (!stopping_ && readLine(client, line)) {
                    }
                    return;
                }
                say(client, "250 OK queued\r\n");
            } else if (verb == "RSET" || verb == "NOOP") {
                say(client, "250 OK\r\n");
            } else if (verb == "QUIT") {
                say(client, "221 Bye\r\n");
                return;
            } else {
                say(client, "502 Command not implemented\r\n");
            }
        }
    }

    QString user_;
    QString password_;
    QString host_;
    std::atomic<bool> silent_{false};
    std::atomic<bool> sawLogin_{false};
    int listener_ = -1;
    quint16 port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    QByteArray pending_;
    mutable std::mutex mutex_;
    QStringList refused_;
    std::vector<Message> messages_;
};

}  // namespace testing_support
