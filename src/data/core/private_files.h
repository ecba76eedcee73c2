#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace data {

// The program's folder holds personal data (the embedded database, the photo and scan
// caches, documents and lists about employees); on a shared computer none of it may be
// readable by other users, and nothing planted there may redirect a write elsewhere.
// Files the program makes there are owner-only (0600), the folders it makes 0700.

// While one lives, files and folders the process creates are owner-only whatever the
// user's umask says: for writers that create files through a library (SQLite,
// libxlsxwriter). All members are to be used from the user-interface thread only.
class OwnerOnlyCreation {
public:
    OwnerOnlyCreation();
    ~OwnerOnlyCreation();
    OwnerOnlyCreation(const OwnerOnlyCreation&) = delete;
    OwnerOnlyCreation& operator=(const OwnerOnlyCreation&) = delete;

private:
    unsigned previous_;
};

// Makes `file` owner-only (read and write by the owner). False when it could not.
bool restrictToOwner(const QString& file);

// Creates `folder` with its missing parents, the new ones 0700. False when it is not there
// afterwards.
bool makePrivateFolder(const QString& folder);

// Makes `folder` owner-only (0700) unless it is `root` itself: a cache or output folder
// an older version made readable by everyone is tightened when written into.
void restrictFolderBelow(const QString& root, const QString& folder);

// Why `file` must not be written as a file of the folder `root` (the program folder), or an
// empty text when it may: the file has to lie below `root`, and neither the file nor a
// folder between it and `root` may be a symbolic link (a write follows a link, so one
// planted in a cache folder would overwrite a file outside the program folder); a file
// already there has to be an ordinary file. `root` itself is the user's choice and may be
// reached through a link.
QString unsafeTarget(const QString& root, const QString& file);

// Writes `bytes` as `file` below `root` in one step (under a temporary name, renamed when
// complete), owner-only, after the checks of unsafeTarget; missing folders are made 0700,
// and the file's folder is tightened (restrictFolderBelow).
// An empty text when it was written, else the reason for the user.
QString writePrivateFile(const QString& root, const QString& file, const QByteArray& bytes);

// Adds `bytes` at the end of `file` below `root` (a log), creating it owner-only, after the
// checks of unsafeTarget; the file is opened without following a link, so one planted in
// its place between the check and the write is not written through either. An older file
// is tightened to owner-only. An empty text when it was written, else the reason.
QString appendPrivateFile(const QString& root, const QString& file, const QByteArray& bytes);

// Which part files removeStalePartFiles looks at: those of any file of `file`'s kind (its
// suffix, ".bak": backups are named by their moment), or those of `file` itself.
enum class PartFilesOf { FilesOfItsKind, TheFileItself };
// Removes the part files (partFileBeside) that a write killed midway left beside `file`,
// with their SQLite journals, once untouched for `untouchedSeconds` (half an hour unless
// told): one still being written, by another workstation too, is left alone. Only names
// partFileBeside makes are removed; links are never followed or removed.
void removeStalePartFiles(const QString& file, PartFilesOf of = PartFilesOf::FilesOfItsKind,
                          int untouchedSeconds = 30 * 60);
// Removes a part file that is not to be kept, and the journal SQLite may have left beside it.
void removePartFile(const QString& part);

// The first `maxBytes` bytes of `file` when it is a regular file (a link is followed to
// one); nothing for a device, a FIFO, a folder or a file that cannot be opened, with the
// reason in `why` when given. A file planted in place of a small one (a link to /dev/zero,
// a FIFO nobody writes) can thus neither swell the program nor hang it.
std::optional<QByteArray> readRegularFileHead(const QString& file, qint64 maxBytes, QString* why = nullptr);

// Makes `file` unreadable to everyone but its owner without giving the owner anything: a
// file made read-only stays so, and a file of another user's is left as it is.
void removeOthersAccess(const QString& file);

// A hidden name beside `file` under which a whole file is made before it is moved into
// place: "." + the file's name + "." + a random part + ".part".
QString partFileBeside(const QString& file);

}  // namespace data
