#pragma once

#include <QIcon>

namespace shell {

// The pictures of the buttons that add a record (a green plus), delete it (a waste bin) and
// save it (a diskette).
QIcon addIcon();
QIcon deleteIcon();
QIcon saveIcon();

}  // namespace shell
