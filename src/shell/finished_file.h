#pragma once

#include <QString>

namespace shell {

// Puts a file written under a temporary name in place of `file`, so that a failed run
// never leaves half a file that a later run would open. An empty text when it worked,
// else the reason for the user; the temporary file is removed either way.
QString replaceWithFinished(const QString& partial, const QString& file);

}  // namespace shell
