#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace ui {

// The window of a long job (ui/progress_form.h) as a routine that reports its steps sees it:
// the window shows itself at the first call of the returned function, `done` of `total`,
// and closes when the last copy of that function is gone. A routine reports through it and
// holds no form itself.
using ProgressSteps = std::function<void(int done, int total)>;
ProgressSteps progressSteps(QWidget* parent, const QString& caption, const QString& text);

}  // namespace ui
