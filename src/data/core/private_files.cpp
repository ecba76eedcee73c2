/*
 * Keeps files below a root folder readable by their owner alone and refuses to write through
 * symbolic links. Both writers ask unsafeTarget first and pass on its reason; an empty text means
 * success throughout. writePrivateFile replaces a whole file through a temporary one, while
 * appendPrivateFile works on a descriptor so that its checks and its writes concern the same file.
 * The names partFileBeside makes and the pattern in removeStalePartFiles must change together. The
 * process umask is the one state shared here, changed while an OwnerOnlyCreation lives.
 */
#include "data/core/private_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data {

namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

// The mask clears all group and other bits: a file asked for as 0666 comes out 0600, a folder
// asked for as 0777 comes out 0700. The umask belongs to the whole process, so nested objects must
// end in reverse order for the first mask to return.
OwnerOnlyCreation::OwnerOnlyCreation() : previous_(::umask(077)) {}

OwnerOnlyCreation::~OwnerOnlyCreation() { ::umask(static_cast<mode_t>(previous_)); }

bool restrictToOwner(const QString& file)
{
    return QFile::setPermissions(file, ownerOnly);
}

// Both paths are made absolute and cleaned before comparing, so "/p/" and "/p/./" count as the
// root "/p". A failure to change the permissions is not reported.
void restrictFolderBelow(const QString& root, const QString& folder)
{
    // The program folder itself is the user's choice (it may be shared with other programs).
    if (QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) != QDir::cleanPath(QFileInfo(root).absoluteFilePath()))
        QFile::setPermissions(folder, ownerOnly | QFile::ExeOwner);
}

bool makePrivateFolder(const QString& folder)
{
    // A folder already there keeps its permissions; writePrivateFile tightens it afterwards
    // through restrictFolderBelow.
    if (QFileInfo(folder).isDir())
        return true;
    OwnerOnlyCreation owner;
    return QDir().mkpath(folder);
}

QString unsafeTarget(const QString& root, const QString& file)
{
    const QString top = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
    // Cleaning resolves ".." in the text before the comparison: with root "/p", "/p/../q" becomes
    // "/q" and is refused. The slash added to the root keeps "/pq/x" from passing as a file below
    // "/p".
    const QString path = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    if (!path.startsWith(top + QLatin1Char('/')) || path.size() <= top.size() + 1)
        return QStringLiteral("файл %1 лежит вне папки %2").arg(shown(file), shown(root));
    // Each step below the root, the file last.
    QString step = top;
    for (const QString& part : path.mid(top.size() + 1).split(QLatin1Char('/'))) {
        step += QLatin1Char('/') + part;
        // Tested at each step because a link whose target is missing does not count as existing,
        // so the exists() test below would let it through. For "/p/c/x" below "/p" the steps are
        // "/p/c" and "/p/c/x".
        if (QFileInfo(step).isSymLink())
            return QStringLiteral("%1 — символическая ссылка; запись через неё отклонена").arg(shown(step));
    }
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return QStringLiteral("%1 — не обычный файл; запись отклонена").arg(shown(path));
    return {};
}

QString appendPrivateFile(const QString& root, const QString& file, const QByteArray& bytes)
{
    if (QString why = unsafeTarget(root, file); !why.isEmpty())
        return why;
    // O_NOFOLLOW guards the last name only; the folders above it rest on unsafeTarget. The folder
    // must exist already, since O_CREAT makes just the file.
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0)
        return QStringLiteral("не удалось записать файл %1: %2").arg(shown(file), QString::fromLocal8Bit(strerror(errno)));
    struct stat st {};
    // The mode given to open applies only to a file it creates, so an older one is tightened here,
    // before any byte is added.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    for (qsizetype done = 0; ok && done < bytes.size();) {
        // A write may take fewer bytes than offered: if 4 of 10 go through, the next turn offers
        // the remaining 6.
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        ok = n > 0;
        done += ok ? n : 0;
    }
    // Kept before close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (!ok)
        return QStringLiteral("не удалось записать файл %1: %2").arg(shown(file), QString::fromLocal8Bit(strerror(error)));
    return {};
}

std::optional<QByteArray> readRegularFileHead(const QString& file, qint64 maxBytes, QString* why)
{
    const auto fail = [&](int error) -> std::optional<QByteArray> {
        if (why)
            *why = QString::fromLocal8Bit(strerror(error));
        return std::nullopt;
    };
    // Opened without waiting: a FIFO would otherwise block the open until a writer came.
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    struct stat st {};
    // The open descriptor is examined, not the name, so the file judged is the very one read
    // below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (why)
            *why = QStringLiteral("это не обычный файл");
        return std::nullopt;
    }
    // The size seen now is the upper limit: a 100-byte file with maxBytes 4096 gets a 100-byte
    // buffer, and bytes added later are not read. An empty file gives an empty array, not nullopt.
    QByteArray bytes(static_cast<qsizetype>(std::min<qint64>(maxBytes, st.st_size)), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return fail(error);
        }
        if (n == 0)
            break;
        done += n;
    }
    ::close(fd);
    // If the file shrank meanwhile, reading ended early; this cuts off the tail of the buffer that
    // was never filled.
    bytes.truncate(done);
    return bytes;
}

void removeStalePartFiles(const QString& file, PartFilesOf of, int untouchedSeconds)
{
    const QFileInfo target(file);
    QDir folder = target.absoluteDir();
    const QString suffix = target.suffix().isEmpty() ? QString() : QLatin1Char('.') + target.suffix();
    const QString name = of == PartFilesOf::TheFileItself ? QRegularExpression::escape(target.fileName())
                                                          : QStringLiteral(".+") + QRegularExpression::escape(suffix);
    // Only the names partFileBeside makes (its random part is twelve hexadecimal digits), with
    // the journal SQLite keeps beside a file it writes: a hidden file of the user's own that
    // merely looks alike is not the program's to remove.
    const QRegularExpression ours(QStringLiteral(R"(^\.%1\.[0-9a-f]{12}\.part(-journal)?$)").arg(name));
    const QDateTime stale = QDateTime::currentDateTime().addSecs(-untouchedSeconds);
    const QString journalEnd = QStringLiteral("-journal");
    // The wildcard only narrows the listing, and the expression above decides. Hidden is needed
    // because part names begin with a dot.
    for (const QFileInfo& part : folder.entryInfoList({QStringLiteral(".*.part*")}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (!ours.match(part.fileName()).hasMatch() || part.isSymLink() || !part.isFile())
            continue;
        // A journal is judged by its part, and goes with it: the part's writer may have
        // written the journal last.
        const bool journal = part.fileName().endsWith(journalEnd);
        // While its part exists, a journal is skipped here and removed together with that part
        // below; one left alone is judged by its own age.
        if (journal && QFileInfo::exists(part.absoluteFilePath().chopped(journalEnd.size())))
            continue;
        // With zero or negative seconds, age is not considered and every matching part goes.
        if (untouchedSeconds > 0 && part.lastModified() > stale)
            continue;
        QFile::remove(part.absoluteFilePath());
        if (const QFileInfo itsJournal(part.absoluteFilePath() + journalEnd);
            !journal && itsJournal.isFile() && !itsJournal.isSymLink())
            QFile::remove(itsJournal.absoluteFilePath());
    }
}

void removePartFile(const QString& part)
{
    QFile::remove(part);
    QFile::remove(part + QStringLiteral("-journal"));
}

void removeOthersAccess(const QString& file)
{
    struct stat st {};
    const QByteArray name = QFile::encodeName(file);
    // lstat describes a link itself, so a link fails the regular-file test and its target keeps
    // its mode.
    if (::lstat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return;
    // Only the owner's bits survive: 0644 becomes 0600 and 0444 becomes 0400.
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::chmod(name.constData(), st.st_mode & S_IRWXU);
}

QString partFileBeside(const QString& file)
{
    const QFileInfo target(file);
    // Id128 gives hexadecimal digits without braces or dashes, so the first twelve fit the pattern
    // of removeStalePartFiles: "x.bak" may become ".x.bak.0123456789ab.part".
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() + QLatin1Char('.')
           + QUuid::createUuid().toString(QUuid::Id128).left(12) + QStringLiteral(".part");
}

QString writePrivateFile(const QString& root, const QString& file, const QByteArray& bytes)
{
    // Checked before the folder is made too: a link in its place is never followed.
    if (QString why = unsafeTarget(root, file); !why.isEmpty())
        return why;
    const QString folder = QFileInfo(file).absolutePath();
    if (!makePrivateFolder(folder))
        return QStringLiteral("не удалось создать папку %1").arg(shown(folder));
    restrictFolderBelow(root, folder);
    // Checked again because the folders may have been made, or changed, since the first check.
    if (QString why = unsafeTarget(root, file); !why.isEmpty())
        return why;
    OwnerOnlyCreation owner;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return QStringLiteral("не удалось записать файл %1: %2").arg(shown(file), out.errorString());
    // A file that was there before lends its permissions to the new one: they are
    // tightened as it is replaced.
    out.setPermissions(ownerOnly);
    // Until commit succeeds the earlier file stays in place; a short write skips commit, and
    // QSaveFile then discards its temporary file.
    if (out.write(bytes) != bytes.size() || !out.commit())
        return QStringLiteral("не удалось записать файл %1: %2").arg(shown(file), out.errorString());
    return {};
}

}  // namespace data
