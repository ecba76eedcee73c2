#pragma once

#include <QString>

namespace shell {

// Fills a new program folder with what the program ships (README.txt, from which the
// start-up makes the settings file of the embedded database). Files already there are
// kept as they are.
void fillProgramFolder(const QString& folder);

}  // namespace shell
