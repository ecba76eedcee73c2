#pragma once

#include <functional>

class QAbstractItemView;
class QLineEdit;
class QMenu;
class QModelIndex;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

namespace ui {

class Prompter;

// The shortcut menu of input boxes: a right click opens "Отменить", "Вырезать",
// "Копировать", "Вставить", "Удалить" and "Выделить все", each enabled only where it can
// act (nothing that changes the text in a read-only box). Installing twice is harmless.
void installShortcutMenu(QLineEdit* box);
void installShortcutMenu(QPlainTextEdit* box);
void installShortcutMenu(QTextEdit* box);
// The same menu in the cell editors `view` has open; a view calls it when an edit begins.
void installShortcutMenuOnEditors(QAbstractItemView& view);
// A right click on a cell of `view` that takes typing, open or not, opens the cell and the
// menu on its editor, as on any input box; `hasMenu` narrows the cells that have it (none:
// every cell that takes typing). A cell whose editor is no text box opens nothing.
void installShortcutMenuOnCells(QAbstractItemView& view, std::function<bool(const QModelIndex&)> hasMenu = {});
// A box that answers a right click with no menu at all, neither this one nor Qt's own.
void withoutShortcutMenu(QWidget* box);

// Makes the box's menu offer "Календарь" (the date picker, opened on the box's date) and
// "Сегодня". Both put their date into the box as dd.mm.yyyy the way typing would, so the
// box's save on leaving and its undo see it as the user's edit. Installs the menu too.
void markAsDateBox(QLineEdit* box, Prompter& prompter);

// The menu that a right click on `box` opens, built for its state at this moment; the
// caller owns it. Exposed so that a test or a picture can look at it without a click.
QMenu* createShortcutMenu(QLineEdit* box);
QMenu* createShortcutMenu(QPlainTextEdit* box);
QMenu* createShortcutMenu(QTextEdit* box);

}  // namespace ui
