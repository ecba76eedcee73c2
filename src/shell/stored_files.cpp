#include "shell/stored_files.h"

#include "data/core/error_handler.h"
#include "data/core/stored_name.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/stored_file_opener.h"
#include "ui/prompter.h"

#include <QDir>

namespace shell {

namespace {

QString programFolder(const Globals& g) { return g.progdir.isEmpty() ? g.pth : g.progdir; }

}  // namespace

data::FileStore fileStoreOf(Context& ctx)
{
    return data::FileStore(ctx.db, ctx.g.filestream, programFolder(ctx.g));
}

QString cacheFolderOf(Context& ctx, data::StoredItem item)
{
    return QDir(programFolder(ctx.g)).filePath(data::cacheFolderName(item));
}

void openFromStore(Context& ctx, const data::StoredFile& file)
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
    openStoredFile(ctx, store.cachePath(file), cacheFolderOf(ctx, file.item));
}

QString noFileText() { return QStringLiteral("Файл не прикреплен"); }

}  // namespace shell
