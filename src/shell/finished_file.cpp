#include "shell/finished_file.h"

#include "data/core/private_files.h"

#include <QFile>
#include <QFileInfo>

namespace shell {

QString partialFileOf(const QString& file) { return file + QStringLiteral(".part"); }

QString preparePartialFile(const QString& root, const QString& file)
{
    const QString partial = partialFileOf(file);
    for (const QString& target : {file, partial})
        if (QString why = data::unsafeTarget(root, target); !why.isEmpty())
            return why;
    if (!data::makePrivateFolder(QFileInfo(file).absolutePath()))
        return QStringLiteral("не удалось создать папку ") + QFileInfo(file).absolutePath();
    data::restrictFolderBelow(root, QFileInfo(file).absolutePath());
    for (const QString& target : {file, partial})
        if (QString why = data::unsafeTarget(root, target); !why.isEmpty())
            return why;
    if (QFileInfo::exists(partial) && !QFile::remove(partial))
        return QStringLiteral("не удалось удалить файл ") + partial;
    return {};
}

QString replaceWithFinished(const QString& partial, const QString& file)
{
    // Whatever the file's permissions were before, the new one is the owner's only. A rename
    // replaces a link under the file's name; it never writes through it.
    if (!data::restrictToOwner(partial)) {
        QFile::remove(partial);
        return QStringLiteral("не удалось записать файл ") + file;
    }
    if (QFile::exists(file) && !QFile::remove(file)) {
        QFile::remove(partial);
        return QStringLiteral("файл ") + file + QStringLiteral(" занят другой программой");
    }
    if (!QFile::rename(partial, file)) {
        QFile::remove(partial);
        return QStringLiteral("не удалось записать файл ") + file;
    }
    return {};
}

}  // namespace shell
