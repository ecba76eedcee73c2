#include "shell/database_restore.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/core/error_handler.h"
#include "data/update/intact_check.h"
#include "data/update/schema_update.h"
#include "shell/backup.h"
#include "shell/context.h"
#include "shell/exit_program.h"
#include "shell/globals.h"
#include "ui/progress_form.h"
#include "ui/prompter.h"
#include "data/connection/long_work.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <QFile>

#include <algorithm>
#include <atomic>
#include <climits>

#include <unistd.h>

namespace shell {

namespace {

const QString caption = QStringLiteral("Загрузка из архива");

}  // namespace

QString restoreProgressText(const QString& table, qint64 done, qint64 total)
{
    if (table.isEmpty())
        return QStringLiteral("Запись загруженных данных в базу…");
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    // A dump read as it streams does not say how many rows a table holds.
    if (total <= 0)
        return QStringLiteral("Загрузка данных из архива\nТаблица %1: строк %2").arg(table, russian.toString(done));
    return QStringLiteral("Загрузка данных из архива\nТаблица %1: строк %2 из %3")
        .arg(table, russian.toString(done), russian.toString(total));
}

QString checkProgressText(const QString& table)
{
    return QStringLiteral("Проверка архива перед загрузкой\nТаблица %1").arg(table);
}

QString asideBackupPath(const QString& archive, const QString& programFolder, const QDateTime& moment)
{
    const QString beside = QFileInfo(archive).absolutePath();
    const bool writable = ::access(QFile::encodeName(beside).constData(), W_OK | X_OK) == 0;
    const QDir folder(writable ? beside : programFolder);
    const QString name = QStringLiteral("before_restore_") + backupFileName(moment);
    // Never over an existing file: within one second that could be the very archive being
    // loaded (the state kept aside by a restore a moment ago).
    QString path = folder.filePath(name);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder.filePath(QFileInfo(name).completeBaseName() + QStringLiteral("_%1.bak").arg(n));
    return path;
}

void restoreFromArchive(Context& ctx)
{
    ctx.cleanUp();
    const QString file = ctx.prompter
                             .chooseOpenFile(QStringLiteral("Архив базы для загрузки"), ctx.g.progdir,
                                             QStringLiteral("Архивы базы (*.bak *.db *.dump);;Все файлы (*)"))
                             .trimmed();
    if (file.isEmpty())
        return;

    const data::Dialect& dialect = ctx.db.dialect();
    const data::ConnectionSettings& settings = ctx.db.settings();
    // What the check builds for the restore (the restored database, where the program
    // builds it) stays until the restore has written it, or the user said no.
    data::CheckedArchive checked(file);
    {
        // Every row of the archive is read before the question: on a large one that takes
        // seconds, which the window says.
        ui::ProgressForm progress(ctx.mainWindow, caption, QString());
        progress.setText(QStringLiteral("Проверка архива…"));
        data::Connection c = ctx.db.connect();
        const data::LongWork checking(c);
        data::Status s = dialect.prepareRestore(c, settings, checked, [&progress](const QString& table, qint64 done, qint64 total) {
            if (table.isEmpty())
                return;
            progress.setText(checkProgressText(table));
            progress.setValue(static_cast<int>(std::min<qint64>(done, INT_MAX)), static_cast<int>(std::min<qint64>(total, INT_MAX)));
        });
        progress.finish();
        if (!s) {
            // The user's choice of file, not a failure of the program: shown, not logged.
            ctx.prompter.error(QStringLiteral("Загрузка из архива невозможна:\n") + s.serverText());
            return;
        }
    }
    const QString aside = asideBackupPath(file, ctx.g.progdir, QDateTime::currentDateTime());
    const bool besideArchive = QFileInfo(aside).absolutePath() == QFileInfo(file).absolutePath();
    if (!ctx.prompter.yesNo(caption,
                            QStringLiteral("Все данные базы будут заменены данными архива\n%1\n\n%2")
                                .arg(QDir::toNativeSeparators(file),
                                     besideArchive ? QStringLiteral("Текущее состояние базы будет сохранено в той же папке. Продолжить?")
                                                   : QStringLiteral("В папку архива записать нельзя: текущее состояние базы "
                                                                    "будет сохранено в папке программы\n%1\n\nПродолжить?")
                                                         .arg(QDir::toNativeSeparators(QFileInfo(aside).absolutePath()))),
                            false))
        return;

    data::Status outcome;
    bool formerDamaged = false;
    {
        ui::ProgressForm progress(ctx.mainWindow, caption, QStringLiteral("Сохранение текущего состояния базы…"));
        progress.setValue(0, 2);
        data::Connection c = ctx.db.connect();
        const data::LongWork restoring(c);
        // Kept even when the database is damaged: a restore is the way out of that. Whether
        // it is only words the message, so the database is checked beside the copy (both
        // only read it), the check over before the archive is written.
        {
            std::atomic<bool> damaged{false};
            data::IntactCheck looking(settings, [&damaged](const data::Status&) { damaged = true; });
            outcome = dialect.keepFormerState(c, settings, aside);
            looking.wait();
            formerDamaged = damaged;
        }
        if (!outcome.ok()) {
            ctx.errors.report(outcome,
                              QStringLiteral("Текущее состояние базы не сохранено, загрузка из архива не выполнена.\n")
                                  + outcome.serverText().trimmed());
            return;
        }
        progress.setText(QStringLiteral("Загрузка данных из архива…"));
        progress.setValue(0, 0);
        outcome = dialect.restorePrepared(c, settings, checked, [&progress](const QString& table, qint64 done, qint64 total) {
            progress.setText(restoreProgressText(table, done, total));
            progress.setValue(static_cast<int>(std::min<qint64>(done, INT_MAX)), static_cast<int>(std::min<qint64>(total, INT_MAX)));
        });
    }
    if (!outcome.ok()) {
        ctx.errors.report(outcome, QStringLiteral("База не загружена из архива, её данные не изменились.\n")
                                       + outcome.serverText().trimmed());
        return;
    }
    // An archive of an earlier version lacks what was added since; the program's own
    // triggers, never taken from the file, are made again here. A restored database that
    // does not open that far is no success: the user is told where the former state is.
    if (const data::Result<QStringList> updated = data::obnovlenie(ctx.db); !updated) {
        ctx.errors.report(updated.status,
                          QStringLiteral("База из архива\n%1\nне открывается: %2\n\nПрежнее состояние базы сохранено в "
                                         "архиве\n%3\nЗагрузите его командой «Загрузка из архива».")
                              .arg(QDir::toNativeSeparators(file), updated.status.serverText().trimmed(),
                                   QDir::toNativeSeparators(aside)));
        return;
    }
    ctx.journal(QStringLiteral("загрузка базы из архива ") + QDir::toNativeSeparators(file));
    ctx.prompter.inform(caption,
                        QStringLiteral("База загружена из архива\n%1\n\n%2\n%3\n\nПрограмма будет закрыта: запустите её снова.")
                            .arg(QDir::toNativeSeparators(file),
                                 formerDamaged ? QStringLiteral("Прежнее, повреждённое состояние базы сохранено как есть в файле")
                                               : QStringLiteral("Прежнее состояние базы сохранено в архиве"),
                                 QDir::toNativeSeparators(aside)));
    exit1(ctx);
}

}  // namespace shell
