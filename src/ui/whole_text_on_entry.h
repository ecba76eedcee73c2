#pragma once

class QWidget;

namespace ui {

// A box (a line edit or a spin box) that holds a value is selected whole whenever the
// focus comes to it other than by a click or a closing popup: when its dialog opens on it,
// and by Tab and Shift+Tab. Typing then replaces the value instead of being put in front
// of it ("9" before "85000,50"). A click still places the caret where it lands.
void selectWholeOnEntry(QWidget* box);

}  // namespace ui
