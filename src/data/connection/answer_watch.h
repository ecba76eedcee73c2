#pragma once

// The bound on a wait for a server's answer that the server cannot keep itself. A server at
// work ends a statement that runs too long (statement_timeout), and keepalives find a
// machine gone from the network; but a server process that stopped (its machine hung, the
// process halted) leaves its connection up, since its system still acknowledges what is
// sent, and a statement sent to it waits for ever. The watch looks at the socket of each
// connection it is given: once a request sent has had no byte of an answer for the bound,
// the socket is shut down, and the driver's call returns at once with the connection lost
// (told as a server that does not answer). Idle connections are never touched: their last
// exchange was an answer. Linux only (where the socket's TCP state can be read); elsewhere,
// and on a connection through a local socket, the server's own bounds are all there is.

#include <QString>

#include <sys/types.h>

#include <vector>

namespace data {

// The sockets the process holds, taken just before a connection is made (under
// odbcConnecting(), so that no other connection is made meanwhile).
class SocketsBefore {
public:
    SocketsBefore();

private:
    friend void watchAnswers(const QString&, const SocketsBefore&, int);
    struct Socket {
        int fd;
        ino_t inode;
    };
    std::vector<Socket> sockets_;
};

// Watches the connection `name` (unique in the process) just made: the one TCP socket
// opened since `before`, with the bound `boundMs`. Nothing when there is not exactly one.
void watchAnswers(const QString& name, const SocketsBefore& before, int boundMs);

// Forgets the connection `name`, before it is closed.
void stopWatchingAnswers(const QString& name);

// While one lives, the connection `name` waits at most `boundMs` for an answer: for a
// statement that answers at once unless the server is not there (the check of a connection
// kept idle).
class ShorterAnswerBound {
public:
    ShorterAnswerBound(QString name, int boundMs);
    ~ShorterAnswerBound();
    ShorterAnswerBound(const ShorterAnswerBound&) = delete;
    ShorterAnswerBound& operator=(const ShorterAnswerBound&) = delete;

private:
    QString name_;
    int previousMs_;
};

}  // namespace data
