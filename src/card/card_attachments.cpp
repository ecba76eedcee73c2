#include "card/card_attachments.h"

#include "card/card_session.h"
#include "card/employee_photo.h"
#include "card/stored_file_opener.h"
#include "data/error_handler.h"
#include "data/file_store.h"
#include "data/stored_name.h"
#include "data/work_table.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

#include <QDir>

namespace card {

void openAttachment(CardSession& session, int which)
{
    if (which < 1 || which > 5)
        return;
    shell::Context& ctx = session.ctx;
    data::WorkTable& vade = session.employee();
    const qint64 employeeNumber = vade.eof() ? 0 : vade.integer(u"nfam");
    if (employeeNumber == 0) {
        ctx.prompter.message(QStringLiteral("Выберите запись!"), 3);
        return;
    }
    const QString name = vade.text(QStringLiteral("pdf%1").arg(which)).trimmed();
    const QString cacheFolder = QDir(cacheRoot(ctx.g)).filePath(data::cacheFolderName(data::StoredItem::Attachment));
    if (name.isEmpty()) {
        ctx.prompter.message(QStringLiteral("Файл не прикреплен"), 3);
        return;
    }
    if (data::safeStoredName(name).isEmpty()) {
        ctx.prompter.error(QStringLiteral("Недопустимое имя файла: %1").arg(name));
        return;
    }
    data::FileStore store = fileStoreOf(ctx);
    const data::StoredFile file = data::attachmentFile(which, employeeNumber, name);
    store.removeCached(file);
    const auto fetched = store.fetch(file);
    if (!fetched.ok()) {
        ctx.errors.report(fetched.status);
        return;
    }
    openStoredFile(ctx, store.cachePath(file), cacheFolder);
}

}  // namespace card
