#include "data/connection/answer_watch.h"

#include <QByteArray>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#ifdef Q_OS_LINUX
#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#endif

namespace data {

namespace {

#ifdef Q_OS_LINUX

struct TcpTimes {
    unsigned sinceSentMs;
    unsigned sinceReceivedMs;
};

// The times since data last went either way on the TCP socket `fd`; none when it is no
// connected TCP socket.
std::optional<TcpTimes> tcpTimes(int fd)
{
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 || info.tcpi_state != TCP_ESTABLISHED)
        return std::nullopt;
    return TcpTimes{info.tcpi_last_data_sent, info.tcpi_last_data_recv};
}

std::optional<ino_t> socketInode(int fd)
{
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode))
        return std::nullopt;
    return st.st_ino;
}

#endif

// The connections watched, and the thread that watches them. Made once for the process and
// never destroyed: connections kept by objects of static lifetime (the reading connections)
// stop being watched as the process ends, in whatever order those objects go.
class Watch {
public:
    struct Socket {
        int fd = -1;
        ino_t inode = 0;
        int boundMs = 0;
        const void* handle = nullptr;
        bool shut = false;
        int calls = 0;  // CallUnderWay
        std::chrono::steady_clock::time_point callSince;
    };

    void add(const QString& name, Socket socket)
    {
        const std::lock_guard lock(mutex_);
        watched_[name] = socket;
        if (!started_) {
            started_ = true;
            std::thread([this] { run(); }).detach();
        }
        wake_.notify_one();
    }

    void remove(const QString& name)
    {
        const std::lock_guard lock(mutex_);
        watched_.erase(name);
    }

    // A call begun (+1) or ended (-1) on `name`, or on the one of `handle` when `name` is
    // empty; the name it counted for, empty when none is watched.
    QString call(const QString& name, const void* handle, int step)
    {
        const std::lock_guard lock(mutex_);
        auto it = watched_.end();
        if (!name.isEmpty())
            it = watched_.find(name);
        else if (handle)
            it = std::find_if(watched_.begin(), watched_.end(), [&](const auto& w) { return w.second.handle == handle; });
        if (it == watched_.end())
            return {};
        Socket& s = it->second;
        if (step > 0 && s.calls++ == 0)
            s.callSince = std::chrono::steady_clock::now();
        else if (step < 0 && s.calls > 0)
            --s.calls;
        return it->first;
    }

    // The bound of `name` set to `boundMs`; the one it had, or -1 when it is not watched.
    int setBound(const QString& name, int boundMs)
    {
        const std::lock_guard lock(mutex_);
        const auto it = watched_.find(name);
        if (it == watched_.end())
            return -1;
        const int previous = it->second.boundMs;
        if (boundMs >= 0)
            it->second.boundMs = boundMs;
        return previous;
    }

private:
    void run()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (watched_.empty())
                wake_.wait(lock);
            else
                wake_.wait_for(lock, std::chrono::milliseconds(100));
            for (auto it = watched_.begin(); it != watched_.end();)
                it = stillWaiting(it->second) ? std::next(it) : watched_.erase(it);
        }
    }

    // Looks at one socket, shutting it down when its request is overdue; false when the
    // socket is no longer the connection's (closed, its number reused for another file).
    static bool stillWaiting(Socket& s)
    {
#ifdef Q_OS_LINUX
        if (socketInode(s.fd) != s.inode)
            return false;
        const std::optional<TcpTimes> times = tcpTimes(s.fd);
        if (!times)
            return false;
        const auto bound = static_cast<unsigned>(s.boundMs);
        // A call under way for the bound with no byte of an answer for as long, whatever came
        // before; or a request sent after the last answer began, unanswered for the bound.
        const bool callOverdue =
            s.calls > 0 && times->sinceReceivedMs >= bound
            && std::chrono::steady_clock::now() - s.callSince >= std::chrono::milliseconds(s.boundMs);
        const bool requestOverdue = times->sinceSentMs < times->sinceReceivedMs && times->sinceSentMs >= bound;
        if (!s.shut && (callOverdue || requestOverdue)) {
            ::shutdown(s.fd, SHUT_RDWR);
            s.shut = true;
        }
        return true;
#else
        (void)s;
        return false;
#endif
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::map<QString, Socket> watched_;
    bool started_ = false;
};

Watch& watch()
{
    static Watch* const w = new Watch;  // never destroyed, see Watch
    return *w;
}

}  // namespace

SocketsBefore::SocketsBefore()
{
#ifdef Q_OS_LINUX
    DIR* fds = opendir("/proc/self/fd");
    if (!fds)
        return;
    const int own = dirfd(fds);
    while (const dirent* e = readdir(fds)) {
        bool number = false;
        const int fd = QByteArray(e->d_name).toInt(&number);
        if (!number || fd == own)
            continue;
        if (const std::optional<ino_t> inode = socketInode(fd))
            sockets_.push_back({fd, *inode});
    }
    closedir(fds);
#endif
}

void watchAnswers(const QString& name, const SocketsBefore& before, int boundMs, const void* handle)
{
#ifdef Q_OS_LINUX
    const SocketsBefore after;
    std::optional<Watch::Socket> made;
    for (const SocketsBefore::Socket& s : after.sockets_) {
        const bool old = std::any_of(before.sockets_.begin(), before.sockets_.end(),
                                     [&](const SocketsBefore::Socket& b) { return b.fd == s.fd && b.inode == s.inode; });
        if (old || !tcpTimes(s.fd))
            continue;
        if (made)
            return;  // two: which one is the connection's is not known
        made.emplace();
        made->fd = s.fd;
        made->inode = s.inode;
        made->boundMs = boundMs;
        made->handle = handle;
    }
    if (made)
        watch().add(name, *made);
#else
    (void)name, (void)before, (void)boundMs, (void)handle;
#endif
}

void stopWatchingAnswers(const QString& name) { watch().remove(name); }

CallUnderWay::CallUnderWay(QString name) : name_(watch().call(name, nullptr, +1)) {}

CallUnderWay::CallUnderWay(const void* handle) : name_(handle ? watch().call(QString(), handle, +1) : QString()) {}

CallUnderWay::~CallUnderWay()
{
    if (!name_.isEmpty())
        watch().call(name_, nullptr, -1);
}

int setAnswerBound(const QString& name, int boundMs) { return watch().setBound(name, boundMs); }

ShorterAnswerBound::ShorterAnswerBound(QString name, int boundMs)
    : name_(std::move(name)), previousMs_(watch().setBound(name_, boundMs))
{
}

ShorterAnswerBound::~ShorterAnswerBound()
{
    if (previousMs_ >= 0)
        watch().setBound(name_, previousMs_);
}

}  // namespace data
