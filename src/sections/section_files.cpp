#include "sections/section_files.h"

#include "data/stored_name.h"
#include "data/error_handler.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/stored_file_opener.h"
#include "ui/prompter.h"

#include <QDir>
#include <QFile>

namespace sections {

namespace {

QString programFolder(const shell::Globals& g) { return g.progdir.isEmpty() ? g.pth : g.progdir; }

}  // namespace

data::FileStore fileStoreOf(shell::Context& ctx)
{
    return data::FileStore(ctx.db, ctx.g.filestream, programFolder(ctx.g));
}

QString cacheFolderOf(shell::Context& ctx, data::StoredItem item)
{
    return QDir(programFolder(ctx.g)).filePath(data::cacheFolderName(item));
}

data::Result<QByteArray> readPickedFile(const QString& path)
{
    QFile file(path);
    const QString purpose = QStringLiteral("чтение файла");
    if (!file.open(QIODevice::ReadOnly))
        return data::Status::localFailure(purpose, QStringLiteral("Файл %1 не прочитан: %2")
                                                       .arg(QDir::toNativeSeparators(path), file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return data::Status::localFailure(purpose, QStringLiteral("Файл %1 не прочитан: %2")
                                                       .arg(QDir::toNativeSeparators(path), file.errorString()));
    return bytes;
}

void openFromStore(shell::Context& ctx, const data::StoredFile& file)
{
    if (file.name.trimmed().isEmpty()) {
        ctx.prompter.message(noFileText(), 3);
        return;
    }
    if (data::safeStoredName(file.name).isEmpty()) {
        ctx.prompter.error(QStringLiteral("Недопустимое имя файла: %1").arg(file.name));
        return;
    }
    data::FileStore store = fileStoreOf(ctx);
    // Every opening fetches anew, so a file another workstation replaced is the one shown.
    store.removeCached(file);
    const data::Result<bool> fetched = store.fetch(file);
    if (!fetched.ok()) {
        ctx.errors.report(fetched.status);
        return;
    }
    if (!fetched.value) {
        ctx.prompter.error(QStringLiteral("Файл «%1» не найден в базе данных").arg(file.name));
        return;
    }
    shell::openStoredFile(ctx, store.cachePath(file), cacheFolderOf(ctx, file.item));
}

void askForRow(shell::Context& ctx) { ctx.prompter.message(QStringLiteral("Выберите запись!"), 3); }

QString noFileText() { return QStringLiteral("К этой записи файл не прикреплён"); }

}  // namespace sections
