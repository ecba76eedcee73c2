#include "data/update/embedded_database.h"

#include "data/connection/connection.h"
#include "data/core/private_files.h"
#include "data/update/schema_update.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace data {

namespace {

const QString kPurpose = QStringLiteral("создание базы данных");

}  // namespace

Status createEmbeddedDatabase(const ConnectionSettings& settings)
{
    const QString file = settings.embeddedFile;
    const QFileInfo there(file);
    // An empty file is no database yet (a connection check of the settings leaves one).
    const bool empty = there.isFile() && !there.isSymLink() && there.size() == 0;
    if (settings.kind != ServerKind::Embedded)
        return {};
    if ((there.exists() || there.isSymLink()) && !empty) {
        // A restore killed while it rebuilt the database left its copy of the archive's
        // personal data beside it; a restore under way elsewhere keeps its copy fresh.
        removeStalePartFiles(file, PartFilesOf::TheFileItself);
        return {};
    }
    if (!makePrivateFolder(QFileInfo(file).absolutePath()))
        return Status::failure(kPurpose, QStringLiteral("не удалось создать папку ") + QFileInfo(file).absolutePath());
    // What an earlier creation left when it was cut short.
    removeStalePartFiles(file, PartFilesOf::TheFileItself, 0);

    ConnectionSettings partial = settings;
    partial.embeddedFile = partFileBeside(file);
    {
        // The database and its journal are the owner's only.
        const OwnerOnlyCreation ownerOnly;
        Database db(partial);
        const auto made = obnovlenie(db, NewDatabaseEntries::Usual);
        if (!made.ok()) {
            removePartFile(partial.embeddedFile);
            return made.status;
        }
    }
    // A rename never replaces a file: a database that appeared meanwhile is kept.
    if (empty && QFileInfo(file).size() == 0)
        QFile::remove(file);
    if (!QFile::rename(partial.embeddedFile, file)) {
        removePartFile(partial.embeddedFile);
        if (!QFileInfo::exists(file))
            return Status::failure(kPurpose, QStringLiteral("файл базы данных не записан: ") + QDir::toNativeSeparators(file));
    }
    return {};
}

}  // namespace data
