#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace shell {

struct Context;

// True for a file that runs rather than shows: an executable or script by its extension,
// or an existing file with an executable bit.
bool isRunnableFile(const QString& path);
// The extension alone: what a stored name may not end in.
bool hasRunnableExtension(const QString& path);

// Hands a fetched file to the user: to the viewer program of this workstation when
// `ieprog` is 1 and one is set, else to the desktop's handler for its type. An empty path
// starts the viewer without a file (or shows the cache folder). Programs and scripts are
// refused with a message.
void openStoredFile(Context& ctx, const QString& path, const QString& cacheFolder);

// How a file reaches other programs; tests record the calls in place of starting anything.
struct FileHandoff {
    std::function<bool(const QUrl& url)> openWithDesktop;
    // An empty working folder keeps the program's own.
    std::function<bool(const QString& program, const QStringList& arguments, const QString& workingFolder)> startProgram;
};
FileHandoff& fileHandoff();

}  // namespace shell
