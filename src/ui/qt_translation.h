#pragma once

namespace ui {

// Qt's own dialogs (file and colour choosers, print preview) speak Russian too: installs
// Qt's Russian translation into the application, once. False when it is not installed on
// this machine, and Qt's words stay English.
bool installQtRussian();

}  // namespace ui
