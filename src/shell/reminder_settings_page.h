#pragma once

class QWidget;

namespace shell {

class FieldBinder;

// The page of the reminder settings: for every kind of reminder a switch and the days
// ahead, bound to `nap` (dates of the employee row) and `opomed` (section records). Kinds
// stand in the order the start-up checks them.
QWidget* reminderSettingsPage(FieldBinder& nap, FieldBinder& opomed);

}  // namespace shell
