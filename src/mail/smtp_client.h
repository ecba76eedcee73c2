#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>

namespace mail {

// How the program reaches the outgoing mail server: the settings row's server and
// switches, the sender's address as the login, and the password of this workstation.
struct SmtpAccount {
    QString server;        // "host" or "host:port"
    bool ssl = false;      // TLS: from the start on port 465, otherwise through STARTTLS
    bool authenticate = false;
    QString user;
    QString password;      // never logged or shown
    int timeoutSeconds = 60;  // the most one message may take, from the connection to the server's last answer
};

struct SmtpOutcome {
    bool sent = false;
    QString error;  // the server's or the network's reason, in its own words; never the password
};

// Sends one message to its envelope recipients and waits for the server's answer, for at
// most `account.timeoutSeconds`. Blocks: run it away from the interface thread. Safe to call
// from several threads at once. `cancel`, when given, is looked at all the while: once it
// is set, the connection is dropped. With a login and without SSL the connection is made
// secure through STARTTLS, and a server that does not offer it gets no password: a password
// never crosses the network in clear (a server on this computer excepted).
SmtpOutcome sendMail(const SmtpAccount& account, const QString& envelopeFrom, const QStringList& recipients,
                     const QByteArray& message, const std::atomic<bool>* cancel = nullptr);

}  // namespace mail
