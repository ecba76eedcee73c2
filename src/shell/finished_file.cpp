#include "shell/finished_file.h"

#include <QFile>

namespace shell {

QString replaceWithFinished(const QString& partial, const QString& file)
{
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
