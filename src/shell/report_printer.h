#pragma once

#include "ui/report.h"

class QWidget;

namespace ui {
class Prompter;
}

namespace shell {

// A list report either in the print preview (from which it can also be printed or saved)
// or, without preview, straight to the printer the user picks in the printer dialog.
void printReport(ui::Prompter& prompter, QWidget* parent, const ui::Report& report, bool preview);

}  // namespace shell
