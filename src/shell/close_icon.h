#pragma once

#include <QIcon>

namespace shell {

// The picture of the "Выход" buttons (a door left open with an arrow going out), drawn by
// the program so that it shows on every desktop, with or without an icon theme.
QIcon closeIcon();

}  // namespace shell
