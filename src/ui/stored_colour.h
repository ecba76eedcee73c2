#pragma once

#include <QColor>

namespace ui {

// A colour as the settings row keeps it: red in the lowest byte, then green, then blue.
inline QColor storedColour(int rgb) { return QColor(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff); }

}  // namespace ui
