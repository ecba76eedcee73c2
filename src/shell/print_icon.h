#pragma once

#include <QIcon>

namespace shell {

// The picture of the print buttons, drawn by the program so that it shows on every
// desktop, with or without an icon theme.
QIcon printIcon();

}  // namespace shell
