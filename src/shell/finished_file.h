#pragma once

#include <QString>

namespace shell {

// The temporary name under which a library writes `file` (a workbook) before
// replaceWithFinished puts it in place.
QString partialFileOf(const QString& file);

// Readies `file` below `root` (the program folder) for such a writer: its folder is made
// owner-only when missing, the file and its temporary name have to be safe targets (no
// link on the way, see data::unsafeTarget) and a leftover temporary file is removed. An
// empty text when the writer may go on, else the reason for the user.
QString preparePartialFile(const QString& root, const QString& file);

// Puts a file written under a temporary name in place of `file`, so that a failed run
// never leaves half a file that a later run would open; the file is made owner-only. An
// empty text when it worked, else the reason for the user; the temporary file is removed
// either way.
QString replaceWithFinished(const QString& partial, const QString& file);

}  // namespace shell
