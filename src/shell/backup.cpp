#include "shell/backup.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/core/error_handler.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/progress_form.h"
#include "ui/prompter.h"
#include "data/connection/long_work.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <climits>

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

QString fileSizeText(qint64 bytes)
{
    const QLocale locale;
    if (bytes < 1024)
        return QString::number(bytes) + QStringLiteral(" байт");
    if (bytes < 1024 * 1024)
        return locale.toString(bytes / 1024.0, 'f', 1) + QStringLiteral(" КБ");
    if (bytes < 1024LL * 1024 * 1024)
        return locale.toString(bytes / (1024.0 * 1024), 'f', 1) + QStringLiteral(" МБ");
    return locale.toString(bytes / (1024.0 * 1024 * 1024), 'f', 1) + QStringLiteral(" ГБ");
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
        ui::ProgressForm progress(ctx.mainWindow, QStringLiteral("Архивирование"),
                                  QStringLiteral("Архивирование базы в папку ") + aa + QStringLiteral("…"));
        progress.setValue(0, 1);
        data::Connection c = ctx.db.connect();
        const data::LongWork backingUp(c);
        made = ctx.db.dialect().backup(c, ctx.db.settings(), putti, [&progress](const QString&, qint64 done, qint64 total) {
            progress.setValue(static_cast<int>(std::min<qint64>(done, INT_MAX)), static_cast<int>(std::min<qint64>(total, INT_MAX)));
        });
    }
    if (!made.ok()) {
        // The archive is written to the chosen folder: a full disk is that folder's.
        made.fullDiskAt(aa);
        ctx.errors.logOnly(made.purpose(), made.serverText());
        ctx.prompter.error(QStringLiteral("Архив базы не создан.\n") + made.serverText().trimmed());
        return;
    }
    ctx.journal(QStringLiteral("создан архив в папке ") + aa);
    if (!made.notice().isEmpty()) {
        // The archive holds the office's data as it is, but the restore would refuse it:
        // no success is told of it.
        ctx.prompter.error(QStringLiteral("Архив базы создан, но «Загрузка из архива» его не примет: %1.\nАрхив: %2\n"
                                          "Исправьте это значение в базе и сделайте архив ещё раз.")
                               .arg(made.notice(), QDir::toNativeSeparators(putti)));
        return;
    }
    // A server may write its backup on its own disk, where this workstation cannot see it.
    const QFileInfo written(putti);
    ctx.prompter.inform(QStringLiteral("Архивирование"),
                        QStringLiteral("Архивирование базы завершено.\nАрхив: %1\n%2")
                            .arg(QDir::toNativeSeparators(putti),
                                 written.exists() ? QStringLiteral("Размер: ") + fileSizeText(written.size())
                                                  : QStringLiteral("Архив записан на диск сервера базы данных.")));
}

}  // namespace shell
