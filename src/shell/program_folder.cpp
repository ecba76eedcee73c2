/*
 * Settles the working folder and the layout's screen height at start-up, letting an argument or an
 * environment variable override what the machine offers.
 */
#include "shell/program_folder.h"

#include "data/core/private_files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace shell {

namespace {

bool writable(const QString& folder)
{
    // Tries a real file, since permission flags alone can mislead; QTemporaryFile removes it when
    // the probe goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-test-XXXXXX")));
    return probe.open();
}

}  // namespace

QString resolveProgramFolder(const QStringList& arguments, const QString& executableFolder)
{
    QString folder;
    const qsizetype i = arguments.indexOf(QStringLiteral("--home"));
    if (i >= 0 && i + 1 < arguments.size()) {
        folder = arguments.at(i + 1);
    } else {
        // Also reached when "--home" is the last argument, with no value after it. Among several
        // "--home=" the last one wins.
        for (const QString& a : arguments)
            if (a.startsWith(QStringLiteral("--home=")))
                folder = a.mid(7);
    }
    // An empty value, as in "--home=", counts as not given.
    if (folder.isEmpty())
        folder = writable(executableFolder) ? executableFolder
                                            : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    data::makePrivateFolder(folder);
    return folder;
}

int screenHeight(int primaryScreenHeight)
{
    bool ok = false;
    const int forced = qEnvironmentVariableIntValue("SHTATORIA_SCREEN_HEIGHT", &ok);
    // Text that is no number, zero and negative values fall back to the primary screen.
    return ok && forced > 0 ? forced : primaryScreenHeight;
}

}  // namespace shell
