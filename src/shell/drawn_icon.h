#pragma once

#include <QIcon>

class QPainter;

namespace shell {

// A picture the program draws itself, so that it shows on every desktop, with or without an
// icon theme. `draw` paints it on a canvas 32 units square; the icon holds it drawn afresh at
// each size a button shows it at, so that its lines stay sharp at every one.
QIcon drawnIcon(void (*draw)(QPainter&));

}  // namespace shell
