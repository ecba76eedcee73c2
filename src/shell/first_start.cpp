#include "shell/first_start.h"

#include "data/core/private_files.h"
#include "shell/settings_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace shell {

namespace {

const QString readmeName = QStringLiteral("README.txt");
// Lies in the program folder from the moment a first start begins filling it until its
// database is made: a start killed or failed in between leaves it, and the next start is a
// first start again.
const QString unfinishedMarkName = QStringLiteral("shtatoria.first-start");

// What builds before this one shipped as README.txt: the scrambled settings line of the
// embedded database with "Подключаться без запроса" on.
QByteArray olderReadme()
{
    return QByteArrayLiteral(
        "/LCAYEdzF+X72u+Kfl49S+TeoZVnXSMZ7oCpjn1PLQyziJHKdUclBEqw+/KNf108QabDsZd2BiMe4sS4jnxMLAO+/KGQXw==");
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Read no further than that line with some blanks and line breaks can reach, and only a
// regular file: a longer one is not it.
bool isOlderReadme(const QString& path)
{
    const qint64 reach = olderReadme().size() + 16;
    const auto head = data::readRegularFileHead(path, reach);
    return head && head->size() < reach && head->trimmed() == olderReadme();
}

void copyShipped(const QString& source, const QString& target)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (QFile::copy(source, target))
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

}  // namespace

QByteArray shippedReadme() { return fileBytes(QStringLiteral(":/program_folder/README.txt")); }

bool fillProgramFolder(const QString& folder)
{
    const QDir dir(folder);
    const QString mark = dir.filePath(unfinishedMarkName);
    // README.txt is there once the program filled the folder.
    const bool newFolder =
        !QFileInfo::exists(settingsFilePath(folder)) && !QFileInfo::exists(dir.filePath(readmeName));
    // An empty file: it needs no room on the disk beyond its name. Made before anything else
    // is written, so that no state of the folder a cut-short first start leaves looks like a
    // finished one.
    if (newFolder) {
        QFile markFile(mark);
        (void)markFile.open(QIODevice::WriteOnly);
    }
    const bool firstStart = newFolder || QFileInfo(mark).isFile();

    QDirIterator it(QStringLiteral(":/program_folder"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = source.mid(QStringLiteral(":/program_folder/").size());
        const QString target = dir.filePath(relative);
        if (QFileInfo::exists(target)) {
            if (relative != readmeName || !isOlderReadme(target) || !QFile::remove(target))
                continue;
        }
        copyShipped(source, target);
    }

    // Without a password no key is needed. A file that could not be written leaves the
    // start-up with the connection form, which offers the embedded database as well.
    if (newFolder || (firstStart && !QFileInfo::exists(settingsFilePath(folder))))
        (void)writeSettingsFile(folder, embeddedDefaults(), QByteArray());
    return firstStart;
}

void finishFirstStart(const QString& folder) { QFile::remove(QDir(folder).filePath(unfinishedMarkName)); }

}  // namespace shell
