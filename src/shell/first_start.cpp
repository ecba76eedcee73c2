#include "shell/first_start.h"

#include "shell/settings_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace shell {

namespace {

const QString readmeName = QStringLiteral("README.txt");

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

bool isOlderReadme(const QString& path) { return fileBytes(path).trimmed() == olderReadme(); }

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
    // README.txt is there once the program filled the folder.
    const bool newFolder =
        !QFileInfo::exists(settingsFilePath(folder)) && !QFileInfo::exists(dir.filePath(readmeName));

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
    if (newFolder)
        (void)writeSettingsFile(folder, embeddedDefaults(), QByteArray());
    return newFolder;
}

}  // namespace shell
