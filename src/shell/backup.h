#pragma once

#include <QDateTime>
#include <QString>

namespace shell {

struct Context;

// The backup file's name: the moment as 'dd_mm_yyyy_hh_mm_ss' with ".bak".
QString backupFileName(const QDateTime& moment);
// The file in the folder, trimmed. A folder written with backslashes only (the server's
// Windows path, typed for a server on another machine) is joined with a backslash.
QString backupFilePath(const QString& folder, const QDateTime& moment);

// A file's size as the officer reads it: "512 байт", "3,4 КБ", "12,0 МБ", "1,5 ГБ".
QString fileSizeText(qint64 bytes);

// `arh0`: the whole database backed up into a folder the user chooses. Success is
// announced and written to the journal only when the backup file is there; otherwise the
// user is told the server's reason. An archive written that «Загрузка из архива» would
// refuse (a value another program wrote) is kept and journalled, and the officer is told
// which value, in which row, to correct, in place of the success.
void runBackup(Context& ctx);

}  // namespace shell
