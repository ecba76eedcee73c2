#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace shell {

// How the program reaches the outgoing mail server: the settings row's server and
// switches, the sender's address as the login, and the password of this workstation.
struct SmtpAccount {
    QString server;        // "host" or "host:port"
    bool ssl = false;      // TLS: from the start on port 465, otherwise through STARTTLS
    bool authenticate = false;
    QString user;
    QString password;      // never logged or shown
    int timeoutSeconds = 60;
};

struct SmtpOutcome {
    bool sent = false;
    QString error;  // the server's or the network's reason, in its own words; never the password
};

// Sends one message to its envelope recipients and waits for the server's answer. Blocks:
// run it away from the interface thread. Safe to call from several threads at once.
SmtpOutcome sendMail(const SmtpAccount& account, const QString& envelopeFrom, const QStringList& recipients,
                     const QByteArray& message);

}  // namespace shell
