#include "shell/stored_file_opener.h"

#include "shell/viewer_program.h"

#include "data/core/private_files.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace shell {

bool hasRunnableExtension(const QString& path)
{
    static const QStringList runnable = {
        QStringLiteral("exe"), QStringLiteral("com"),  QStringLiteral("bat"), QStringLiteral("cmd"),
        QStringLiteral("msi"), QStringLiteral("scr"),  QStringLiteral("pif"), QStringLiteral("cpl"),
        QStringLiteral("msc"), QStringLiteral("hta"),  QStringLiteral("lnk"), QStringLiteral("reg"),
        QStringLiteral("vbs"), QStringLiteral("vbe"),  QStringLiteral("js"),  QStringLiteral("jse"),
        QStringLiteral("wsf"), QStringLiteral("wsh"),  QStringLiteral("ps1"), QStringLiteral("sh"),
        QStringLiteral("bash"), QStringLiteral("csh"), QStringLiteral("py"),  QStringLiteral("pl"),
        QStringLiteral("rb"),  QStringLiteral("jar"),  QStringLiteral("desktop"), QStringLiteral("run"),
        QStringLiteral("bin"), QStringLiteral("appimage"), QStringLiteral("elf"), QStringLiteral("so"),
    };
    return runnable.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

bool isRunnableFile(const QString& path)
{
    if (hasRunnableExtension(path))
        return true;
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

void openStoredFile(Context& ctx, const QString& path, const QString& cacheFolder)
{
    if (!path.isEmpty() && isRunnableFile(path)) {
        ctx.prompter.error(QStringLiteral("Файл «%1» — программа или сценарий; такие файлы не открываются.")
                               .arg(QFileInfo(path).fileName()));
        return;
    }
    const QString viewer = ctx.g.ieprog == 1 ? viewerProgram() : QString();
    if (!viewer.isEmpty()) {
        const QStringList arguments = path.isEmpty() ? QStringList() : QStringList{QDir::toNativeSeparators(path)};
        if (!fileHandoff().startProgram(viewer, arguments, QString()))
            ctx.prompter.error(QStringLiteral("Не удалось запустить программу просмотра %1").arg(viewer));
        return;
    }
    if (path.isEmpty()) {
        data::makePrivateFolder(cacheFolder);
        fileHandoff().openWithDesktop(QUrl::fromLocalFile(cacheFolder));
        return;
    }
    if (!QFileInfo(path).isFile()) {
        ctx.prompter.error(QStringLiteral("Файл %1 не найден").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!fileHandoff().openWithDesktop(QUrl::fromLocalFile(path)))
        ctx.prompter.error(QStringLiteral("Не найдена программа для открытия файла %1").arg(QFileInfo(path).fileName()));
}

FileHandoff& fileHandoff()
{
    static FileHandoff handoff{
        [](const QUrl& url) { return QDesktopServices::openUrl(url); },
        [](const QString& program, const QStringList& arguments, const QString& workingFolder) {
            return QProcess::startDetached(program, arguments, workingFolder);
        },
    };
    return handoff;
}

}  // namespace shell
