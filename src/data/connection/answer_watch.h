#pragma once

// The bound on a wait for a server's answer that the server cannot keep itself. A server at
// work ends a statement that runs too long (statement_timeout), and keepalives find a
// machine gone from the network; but a server process that stopped (its machine hung, the
// process halted) leaves its connection up, since its system still acknowledges what is
// sent, and a statement sent to it waits for ever. The watch looks at the socket of each
// connection it is given: once a call into the driver has been under way for the bound and
// no byte of an answer has come for as long, the socket is shut down, and the driver's call
// returns at once with the connection lost (told as a server that does not answer). The
// calls are marked by the code that makes them (CallUnderWay): the bytes alone cannot tell,
// since a server often answers the first part of a request (its parsing, say) and stops
// while it runs the rest, waiting on a lock. A request sent after the last answer and
// unanswered for the bound counts too, for a call no one marked. Idle connections are never
// touched. Linux only (where the socket's TCP state can be read); elsewhere, and on a
// connection through a local socket, the server's own bounds are all there is.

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
    friend void watchAnswers(const QString&, const SocketsBefore&, int, const void*);
    struct Socket {
        int fd;
        ino_t inode;
    };
    std::vector<Socket> sockets_;
};

// Watches the connection `name` (unique in the process) just made: the one TCP socket
// opened since `before`, with the bound `boundMs`. Nothing when there is not exactly one.
// `handle` is the connection's driver handle, for CallUnderWay.
void watchAnswers(const QString& name, const SocketsBefore& before, int boundMs, const void* handle = nullptr);

// Forgets the connection `name`, before it is closed.
void stopWatchingAnswers(const QString& name);

// While one lives, a call waiting for the server's answer is under way on the connection
// `name` (or the one of the driver handle `handle`): from before the driver is called to
// after it returned. Nothing for a connection not watched.
class CallUnderWay {
public:
    explicit CallUnderWay(QString name);
    explicit CallUnderWay(const void* handle);
    ~CallUnderWay();
    CallUnderWay(const CallUnderWay&) = delete;
    CallUnderWay& operator=(const CallUnderWay&) = delete;

private:
    QString name_;
};

// The bound of the connection `name` set to `boundMs`; the one it had, or -1 when it is not
// watched.
int setAnswerBound(const QString& name, int boundMs);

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
