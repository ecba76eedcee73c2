#include "shell/backup.h"

#include "data/connection.h"
#include "data/dialect.h"
#include "data/error_handler.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

namespace shell {

QString backupFileName(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("dd_MM_yyyy_HH_mm_ss")) + QStringLiteral(".bak");
}

QString backupFilePath(const QString& folder, const QDateTime& moment)
{
    QString base = folder.trimmed();
    const bool windows = base.contains(QLatin1Char('\\')) && !base.contains(QLatin1Char('/'));
    const QChar separator = windows ? QLatin1Char('\\') : QLatin1Char('/');
    while (base.endsWith(separator))
        base.chop(1);
    return base + separator + backupFileName(moment);
}

void runBackup(Context& ctx)
{
    ctx.cleanUp();
    const QString aa = ctx.prompter.chooseFolder(QStringLiteral("Папка для архива базы"), ctx.g.progdir).trimmed();
    if (aa.isEmpty())
        return;
    ctx.prompter.message(QStringLiteral("Начато архивирование базы в папку ") + aa, 3);
    ctx.cleanUp();

    const QString putti = backupFilePath(aa, QDateTime::currentDateTime());
    data::Status made;
    {
        data::Connection c = ctx.db.connect();
        made = ctx.db.dialect().backup(c, ctx.db.settings(), putti);
    }
    if (!made.ok()) {
        ctx.errors.logOnly(made.purpose(), made.serverText());
        ctx.prompter.error(QStringLiteral("Архив базы не создан.\n") + made.serverText().trimmed());
        return;
    }
    ctx.journal(QStringLiteral("создан архив в папке ") + aa);
    ctx.prompter.message(QStringLiteral("Архивирование базы завершено!"), 2);
}

}  // namespace shell
