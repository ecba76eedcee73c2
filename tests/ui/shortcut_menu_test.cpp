/*
 * Checks the shortcut menu of line edits, date boxes and text areas: the items it has, which are
 * enabled and what they do to the box. The tests build a menu with ui::createShortcutMenu and
 * trigger its items without showing it, while the last test sends a right click and catches the
 * popup through menusOpenedBy. After the box has changed, a new menu is built rather than the
 * earlier one reused. Calendar dialogs are answered by handlers that must be given to
 * ScriptedPrompter before the item is triggered.
 */
#include "ui/shortcut_menu.h"

#include "ui/date_box.h"
#include "ui/prompter.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Finds an item by its object name, not its Russian caption. The name must be one the menu has:
// findChild gives null otherwise, and callers use the result directly.
QAction* item(QMenu& menu, const char* name) { return menu.findChild<QAction*>(QString::fromLatin1(name)); }

// The items in order, separators left out, as one line that a failure prints readably.
std::string captions(QMenu& menu)
{
    QStringList all;
    for (QAction* a : menu.actions())
        if (!a->isSeparator())
            all << a->text();
    return all.join(QStringLiteral(" | ")).toStdString();
}

// Compared whole with what captions() returns, so order, spelling and the " | " between items all
// count.
const std::string kEditItems = "Отменить | Вырезать | Копировать | Вставить | Удалить | Выделить все";

TEST(ShortcutMenu, DateBoxesAloneOfferCalendarAndToday)
{
    ui::ScriptedPrompter prompter;
    QLineEdit plain;
    // The test owns the menu. Declared after its box, it is destroyed before it.
    std::unique_ptr<QMenu> plainMenu(ui::createShortcutMenu(&plain));
    EXPECT_EQ(captions(*plainMenu), kEditItems);

    ui::DateBox date(prompter);
    std::unique_ptr<QMenu> dateMenu(ui::createShortcutMenu(&date));
    EXPECT_EQ(captions(*dateMenu), kEditItems + " | Календарь | Сегодня");
}

// What "Сегодня" puts in must count as the user's edit: the box's save on leaving looks
// at its modified flag, and "Отменить" must take it back.
TEST(ShortcutMenu, TodayFillsTodaysDateAsAnEdit)
{
    ui::ScriptedPrompter prompter;
    ui::DateBox box(prompter);
    // A fixed past date, so the checks below cannot pass unless the item changes the box.
    box.setDate(QDate(2020, 1, 15));
    std::unique_ptr<QMenu> menu(ui::createShortcutMenu(&box));
    item(*menu, "Today")->trigger();
    EXPECT_EQ(box.displayText(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(box.date(), QDate::currentDate());
    EXPECT_TRUE(box.isModified());

    std::unique_ptr<QMenu> again(ui::createShortcutMenu(&box));
    // One undo must bring back 15.01.2020 whole, not an empty box or a half-replaced date.
    ASSERT_TRUE(item(*again, "Undo")->isEnabled());
    item(*again, "Undo")->trigger();
    EXPECT_EQ(box.date(), QDate(2020, 1, 15));

    // A plain line edit marked as a date box gets the same text.
    QLineEdit line;
    ui::markAsDateBox(&line, prompter);
    std::unique_ptr<QMenu> lineMenu(ui::createShortcutMenu(&line));
    item(*lineMenu, "Today")->trigger();
    EXPECT_EQ(line.text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
}

TEST(ShortcutMenu, CalendarOpensOnTheBoxDateAndPutsTheChoiceOnlyWhenChosen)
{
    ui::ScriptedPrompter prompter;
    ui::DateBox box(prompter);
    box.setDate(QDate(2024, 3, 5));
    QDate openedOn;
    // The handlers answer the two openings in turn: the first picks a day and accepts, the second
    // rejects. The calendar opens on 05.03.2024, 29.02.2024 is accepted into the box, and the
    // rejected second opening must leave it there.
    prompter.onForm([&openedOn](QDialog& d) {
        QCalendarWidget* calendar = d.findChild<QCalendarWidget*>();
        openedOn = calendar->selectedDate();
        calendar->setSelectedDate(QDate(2024, 2, 29));
        d.accept();
    });
    prompter.onForm([](QDialog& d) { d.reject(); });

    std::unique_ptr<QMenu> menu(ui::createShortcutMenu(&box));
    item(*menu, "Calendar")->trigger();
    EXPECT_EQ(openedOn, QDate(2024, 3, 5));
    EXPECT_EQ(box.date(), QDate(2024, 2, 29));

    std::unique_ptr<QMenu> second(ui::createShortcutMenu(&box));
    item(*second, "Calendar")->trigger();
    EXPECT_EQ(box.date(), QDate(2024, 2, 29)) << "a closed calendar changed the box";
    EXPECT_EQ(prompter.forms, (QStringList{QStringLiteral("kalendar0"), QStringLiteral("kalendar0")}));
}

TEST(ShortcutMenu, ItemsThatWouldChangeAReadOnlyBoxOrRevealAPasswordAreDisabled)
{
    ui::ScriptedPrompter prompter;
    // With a date on the clipboard, Paste cannot be disabled merely for want of something to
    // paste. The password box below needs the text too, for its Paste to be enabled.
    QApplication::clipboard()->setText(QStringLiteral("12.12.2012"));

    ui::DateBox locked(prompter);
    locked.setDate(QDate(2024, 3, 5));
    locked.setReadOnly(true);
    // With text selected, Cut and Delete can be off only because the box is read-only, and Copy
    // has something to take.
    locked.selectAll();
    std::unique_ptr<QMenu> menu(ui::createShortcutMenu(&locked));
    for (const char* name : {"Undo", "Cut", "Paste", "Delete", "Calendar", "Today"})
        EXPECT_FALSE(item(*menu, name)->isEnabled()) << name;
    EXPECT_TRUE(item(*menu, "Copy")->isEnabled());
    EXPECT_TRUE(item(*menu, "SelectAll")->isEnabled());

    QLineEdit password;
    password.setEchoMode(QLineEdit::Password);
    password.setText(QStringLiteral("секрет"));
    password.selectAll();
    std::unique_ptr<QMenu> secret(ui::createShortcutMenu(&password));
    EXPECT_FALSE(item(*secret, "Copy")->isEnabled());
    EXPECT_FALSE(item(*secret, "Cut")->isEnabled());
    // Deleting or pasting shows nothing of the password, so these stay enabled where Copy and Cut
    // do not.
    EXPECT_TRUE(item(*secret, "Delete")->isEnabled());
    EXPECT_TRUE(item(*secret, "Paste")->isEnabled());
}

TEST(ShortcutMenu, TextAreaItemsAct)
{
    QPlainTextEdit notes;
    notes.setPlainText(QStringLiteral("Примечание"));
    notes.selectAll();
    std::unique_ptr<QMenu> menu(ui::createShortcutMenu(&notes));
    EXPECT_EQ(captions(*menu), kEditItems);
    item(*menu, "Delete")->trigger();
    EXPECT_TRUE(notes.toPlainText().isEmpty());
    std::unique_ptr<QMenu> after(ui::createShortcutMenu(&notes));
    // The area is empty now, so there is nothing to select.
    EXPECT_FALSE(item(*after, "SelectAll")->isEnabled());
    // setPlainText clears the undo history, which leaves the deletion as the one step to take
    // back.
    item(*after, "Undo")->trigger();
    EXPECT_EQ(notes.toPlainText(), QStringLiteral("Примечание"));
}

// The menus that a right click opens, each caught while it is up and closed again.
QStringList menusOpenedBy(QWidget* target, QWidget* window)
{
    QStringList opened;
    QTimer closer;
    // A zero interval fires whenever the event loop is idle, including the loop an open menu runs.
    // The timer must be started before the click is sent, as nothing else here closes the popup.
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened << popup->objectName();
            popup->close();
        }
    });
    closer.start();
    window->show();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(target, &click);
    return opened;
}

TEST(ShortcutMenu, RightClickOpensItOnceInstalled)
{
    QLineEdit line;
    ui::installShortcutMenu(&line);
    // Installing twice must still open one menu: a second one would add another "vspl" to the
    // list.
    ui::installShortcutMenu(&line);
    EXPECT_EQ(menusOpenedBy(&line, &line), QStringList{QStringLiteral("vspl")});

    QPlainTextEdit notes;
    ui::installShortcutMenu(&notes);
    // In a scroll area the mouse events go to the viewport, so the click is sent there and not to
    // the text area itself.
    EXPECT_EQ(menusOpenedBy(notes.viewport(), &notes), QStringList{QStringLiteral("vspl")});
}

}  // namespace
