// The archive the user chose, opened once, and the VFS through which every SQLite connection
// of its check and of its copy reads that one open file. SQLite opens a database by name, and
// would follow a /proc/self/fd link back to the name: each connection could then read
// another file than the one before it, should one be renamed over the name meanwhile.

#include "data/archive/sqlite_archive.h"

#include <QMutex>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data::sqlite_archive {

namespace {

constexpr const char* kVfsName = "shtatoria-opened-archive";
// The names the VFS knows: this, then the number of the open file. No path of the system's
// lies under it.
constexpr const char* kNamePrefix = "/shtatoria-opened-archive/";

// The files an OpenedArchive holds open: no other number is taken for one.
QMutex openedMutex;
QSet<int> opened;

// The system's VFS, which this one hands all but the archive to.
sqlite3_vfs* underlying(sqlite3_vfs* ours) { return static_cast<sqlite3_vfs*>(ours->pAppData); }

bool ours(const char* name) { return name && std::strncmp(name, kNamePrefix, std::strlen(kNamePrefix)) == 0; }

// One connection's copy of the open file, read where asked; nothing is ever written.
struct OpenedFile {
    sqlite3_file base;
    int fd;
};

int fdOf(sqlite3_file* f) { return reinterpret_cast<OpenedFile*>(f)->fd; }

int closeFile(sqlite3_file* f)
{
    ::close(fdOf(f));
    return SQLITE_OK;
}

int readFile(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    char* out = static_cast<char*>(buffer);
    int done = 0;
    while (done < amount) {
        const ssize_t got = ::pread(fdOf(f), out + done, static_cast<size_t>(amount - done), offset + done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return SQLITE_IOERR_READ;
        }
        if (got == 0)
            break;
        done += static_cast<int>(got);
    }
    if (done < amount) {
        // SQLite wants the rest of a short read zeroed.
        std::memset(out + done, 0, static_cast<size_t>(amount - done));
        return SQLITE_IOERR_SHORT_READ;
    }
    return SQLITE_OK;
}

int refuseWrite(sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_READONLY; }
int refuseTruncate(sqlite3_file*, sqlite3_int64) { return SQLITE_READONLY; }
int nothingToSync(sqlite3_file*, int) { return SQLITE_OK; }

int fileSize(sqlite3_file* f, sqlite3_int64* size)
{
    struct stat st {};
    if (::fstat(fdOf(f), &st) != 0)
        return SQLITE_IOERR_FSTAT;
    *size = st.st_size;
    return SQLITE_OK;
}

// The file is read as it is, immutable: no lock is taken on it, nor any looked for.
int noLock(sqlite3_file*, int) { return SQLITE_OK; }
int noReservedLock(sqlite3_file*, int* reserved)
{
    *reserved = 0;
    return SQLITE_OK;
}
int noControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
int sectorSize(sqlite3_file*) { return 4096; }
int immutable(sqlite3_file*) { return SQLITE_IOCAP_IMMUTABLE; }

// Version 1: no shared memory (no WAL), no mapping of the file.
const sqlite3_io_methods openedMethods = [] {
    sqlite3_io_methods m{};
    m.iVersion = 1;
    m.xClose = closeFile;
    m.xRead = readFile;
    m.xWrite = refuseWrite;
    m.xTruncate = refuseTruncate;
    m.xSync = nothingToSync;
    m.xFileSize = fileSize;
    m.xLock = noLock;
    m.xUnlock = noLock;
    m.xCheckReservedLock = noReservedLock;
    m.xFileControl = noControl;
    m.xSectorSize = sectorSize;
    m.xDeviceCharacteristics = immutable;
    return m;
}();

int openFile(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    f->pMethods = nullptr;
    if (!ours(name))
        // The temporary files of a connection to the archive (a sort's) are the system's.
        return underlying(vfs)->xOpen(underlying(vfs), name, f, flags, outFlags);
    if (!(flags & SQLITE_OPEN_MAIN_DB))
        return SQLITE_CANTOPEN;
    bool known = false;
    const int number = QByteArray(name + std::strlen(kNamePrefix)).toInt(&known);
    int fd = -1;
    {
        const QMutexLocker lock(&openedMutex);
        if (known && opened.contains(number))
            fd = ::fcntl(number, F_DUPFD_CLOEXEC, 0);
    }
    if (fd < 0)
        return SQLITE_CANTOPEN;
    reinterpret_cast<OpenedFile*>(f)->fd = fd;
    f->pMethods = &openedMethods;
    if (outFlags)
        *outFlags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    return SQLITE_OK;
}

int deleteFile(sqlite3_vfs* vfs, const char* name, int syncDir)
{
    if (ours(name))
        return SQLITE_IOERR_DELETE;
    return underlying(vfs)->xDelete(underlying(vfs), name, syncDir);
}

// Nothing lies beside the open file: no journal, no -wal.
int access(sqlite3_vfs* vfs, const char* name, int flags, int* result)
{
    if (ours(name)) {
        *result = 0;
        return SQLITE_OK;
    }
    return underlying(vfs)->xAccess(underlying(vfs), name, flags, result);
}

int fullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out)
{
    if (ours(name)) {
        const size_t length = std::strlen(name);
        if (length + 1 > static_cast<size_t>(size))
            return SQLITE_CANTOPEN;
        std::memcpy(out, name, length + 1);
        return SQLITE_OK;
    }
    return underlying(vfs)->xFullPathname(underlying(vfs), name, size, out);
}

void* dlOpen(sqlite3_vfs* vfs, const char* name) { return underlying(vfs)->xDlOpen(underlying(vfs), name); }
void dlError(sqlite3_vfs* vfs, int size, char* out) { underlying(vfs)->xDlError(underlying(vfs), size, out); }
void (*dlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void)
{
    return underlying(vfs)->xDlSym(underlying(vfs), handle, symbol);
}
void dlClose(sqlite3_vfs* vfs, void* handle) { underlying(vfs)->xDlClose(underlying(vfs), handle); }
int randomness(sqlite3_vfs* vfs, int size, char* out) { return underlying(vfs)->xRandomness(underlying(vfs), size, out); }
int sleepFor(sqlite3_vfs* vfs, int microseconds) { return underlying(vfs)->xSleep(underlying(vfs), microseconds); }
int currentTime(sqlite3_vfs* vfs, double* now) { return underlying(vfs)->xCurrentTime(underlying(vfs), now); }
int lastError(sqlite3_vfs* vfs, int size, char* out) { return underlying(vfs)->xGetLastError(underlying(vfs), size, out); }
int currentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now) { return underlying(vfs)->xCurrentTimeInt64(underlying(vfs), now); }

void registerVfs()
{
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
        static sqlite3_vfs vfs{};
        vfs.iVersion = 2;
        vfs.szOsFile = std::max(system->szOsFile, static_cast<int>(sizeof(OpenedFile)));
        vfs.mxPathname = system->mxPathname;
        vfs.zName = kVfsName;
        vfs.pAppData = system;
        vfs.xOpen = openFile;
        vfs.xDelete = deleteFile;
        vfs.xAccess = access;
        vfs.xFullPathname = fullPathname;
        vfs.xDlOpen = dlOpen;
        vfs.xDlError = dlError;
        vfs.xDlSym = dlSym;
        vfs.xDlClose = dlClose;
        vfs.xRandomness = randomness;
        vfs.xSleep = sleepFor;
        vfs.xCurrentTime = currentTime;
        vfs.xGetLastError = lastError;
        vfs.xCurrentTimeInt64 = currentTimeInt64;
        sqlite3_vfs_register(&vfs, 0);
    });
}

}  // namespace

OpenedArchive::OpenedArchive(int fd) : fd_(fd)
{
    registerVfs();
    {
        const QMutexLocker lock(&openedMutex);
        opened.insert(fd_);
    }
    uri_ = QByteArray("file:") + kNamePrefix + QByteArray::number(fd_) + "?vfs=" + kVfsName + "&mode=ro&immutable=1";
}

OpenedArchive::~OpenedArchive()
{
    {
        const QMutexLocker lock(&openedMutex);
        opened.remove(fd_);
    }
    ::close(fd_);
}

QByteArray OpenedArchive::header(int size) const
{
    QByteArray out(size, '\0');
    const ssize_t got = ::pread(fd_, out.data(), static_cast<size_t>(size), 0);
    out.resize(got > 0 ? static_cast<int>(got) : 0);
    return out;
}

}  // namespace data::sqlite_archive
