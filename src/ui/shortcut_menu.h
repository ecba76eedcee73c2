#pragma once

class QAbstractItemView;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTextEdit;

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
