#pragma once

class QWidget;

namespace data {
class ErrorHandler;
class Workspace;
}  // namespace data

namespace ui {

// The clean-up before a top-level form: every window but the main window is closed and
// every working table with it, as a guarded step.
void cleanUpBeforeTopLevel(QWidget* mainWindow, data::Workspace& workspace, data::ErrorHandler& errors);

}  // namespace ui
