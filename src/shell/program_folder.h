#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// The program folder: the one given with --home, else the executable's folder when it is
// writable, else the user's data folder for Штатория. Created when missing.
QString resolveProgramFolder(const QStringList& arguments, const QString& executableFolder);

// The screen height the layout is chosen by: SHTATORIA_SCREEN_HEIGHT when set, else the
// primary screen's.
int screenHeight(int primaryScreenHeight);

}  // namespace shell
