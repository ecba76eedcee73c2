#pragma once

// A database server that takes connections and never says a word: a socket listening on a
// free port of 127.0.0.1, whose connections the system completes while nobody reads them.
// A hung server looks so to a client.

#include <QString>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

class SilentServer {
public:
    SilentServer()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(fd_, 16) != 0
            || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    bool listening() const { return port_ != 0; }
    // The server as the connection settings name it: "127.0.0.1,port".
    QString server() const { return QStringLiteral("127.0.0.1,%1").arg(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace testing_support
