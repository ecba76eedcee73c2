#pragma once

#include <QString>

#include <memory>

class QFileDialog;
class QWidget;

namespace ui {

enum class FileChoice { Folder, OpenFile, SaveFile };

// The program's file dialog: Qt's own, not the desktop's, so that it speaks Russian as
// the rest of the program does whatever the system's language. Qt's translation leaves the
// folder type in English and the sizes and dates follow the system's locale, so the list
// shows them in Russian itself ("Папка", "19,53 кБ", "30.12.2026 19:16"). `start` is a
// folder, or a file to select in its folder; `filter` as QFileDialog takes it ("a;;b").
// A file to save over asks first.
std::unique_ptr<QFileDialog> makeFileDialog(QWidget* parent, FileChoice choice, const QString& title,
                                            const QString& start, const QString& filter = {});

// Runs the dialog modally: the chosen folder or file, empty when the user cancelled.
QString chooseWithFileDialog(QWidget* parent, FileChoice choice, const QString& title, const QString& start,
                             const QString& filter = {});

}  // namespace ui
