#pragma once

class QWidget;

namespace ui {
class FieldBinder;
}

namespace shell {

// The page of the reminder settings: for every kind of reminder a switch and the days
// ahead, bound to `nap` (dates of the employee row) and `opomed` (section records). Kinds
// stand in the order the start-up checks them.
QWidget* reminderSettingsPage(ui::FieldBinder& nap, ui::FieldBinder& opomed);

}  // namespace shell
