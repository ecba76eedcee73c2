#include "ui/shortcut_menu.h"

#include "data/work/values.h"
#include "ui/date_picker.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace ui {

namespace {

const char* const kInstalled = "shtatoriaShortcutMenu";

// Marks a line edit as a date box and keeps the prompter its calendar runs through.
class DateBoxMark final : public QObject {
public:
    DateBoxMark(QLineEdit* box, Prompter& prompter) : QObject(box), prompter_(prompter)
    {
        setObjectName(QStringLiteral("DateBoxMark"));
    }
    Prompter& prompter() const { return prompter_; }

private:
    Prompter& prompter_;
};

// The mark has no meta-object of its own, so it is found by name and checked by type.
DateBoxMark* dateMark(QLineEdit* box)
{
    return dynamic_cast<DateBoxMark*>(box->findChild<QObject*>(QStringLiteral("DateBoxMark"), Qt::FindDirectChildrenOnly));
}

void addItem(QMenu* menu, const char* name, const QString& text, QKeySequence shortcut, bool enabled,
             std::function<void()> act)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) {
        // Shown beside the item as a reminder; the box itself handles the keys.
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    action->setEnabled(enabled);
    QObject::connect(action, &QAction::triggered, menu, std::move(act));
}

bool clipboardHasText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard && !clipboard->text().isEmpty();
}

// A date goes in as typed text: the box records an edit (undo, modified flag, textEdited)
// exactly as if the user had typed the digits, and an input mask takes it unchanged.
void putDate(QLineEdit* box, const QDate& date)
{
    box->selectAll();
    box->insert(data::dateText(date));
}

template <typename Edit>
QMenu* createTextMenu(Edit* box)
{
    auto* menu = new QMenu(box);
    menu->setObjectName(QStringLiteral("vspl"));
    const bool editable = box->isEnabled() && !box->isReadOnly();
    const bool selected = box->textCursor().hasSelection();
    addItem(menu, "Undo", QStringLiteral("Отменить"), QKeySequence::Undo,
            editable && box->document()->isUndoAvailable(), [box] { box->undo(); });
    menu->addSeparator();
    addItem(menu, "Cut", QStringLiteral("Вырезать"), QKeySequence::Cut, editable && selected, [box] { box->cut(); });
    addItem(menu, "Copy", QStringLiteral("Копировать"), QKeySequence::Copy, selected, [box] { box->copy(); });
    addItem(menu, "Paste", QStringLiteral("Вставить"), QKeySequence::Paste, editable && box->canPaste(),
            [box] { box->paste(); });
    addItem(menu, "Delete", QStringLiteral("Удалить"), QKeySequence(), editable && selected,
            [box] { box->textCursor().removeSelectedText(); });
    menu->addSeparator();
    addItem(menu, "SelectAll", QStringLiteral("Выделить все"), QKeySequence::SelectAll, !box->document()->isEmpty(),
            [box] { box->selectAll(); });
    return menu;
}

// Scroll areas report the click in their viewport's coordinates.
template <typename Edit>
void installTextMenu(Edit* box)
{
    if (box->property(kInstalled).toBool())
        return;
    box->setProperty(kInstalled, true);
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(box, &QWidget::customContextMenuRequested, box, [box](const QPoint& pos) {
        std::unique_ptr<QMenu> menu(createShortcutMenu(box));
        menu->exec(box->viewport()->mapToGlobal(pos));
    });
}

}  // namespace

QMenu* createShortcutMenu(QLineEdit* box)
{
    auto* menu = new QMenu(box);
    menu->setObjectName(QStringLiteral("vspl"));
    const bool editable = box->isEnabled() && !box->isReadOnly();
    // A password box never gives its text away.
    const bool visible = box->echoMode() == QLineEdit::Normal;
    const bool selected = box->hasSelectedText();
    addItem(menu, "Undo", QStringLiteral("Отменить"), QKeySequence::Undo, editable && box->isUndoAvailable(),
            [box] { box->undo(); });
    menu->addSeparator();
    addItem(menu, "Cut", QStringLiteral("Вырезать"), QKeySequence::Cut, editable && selected && visible,
            [box] { box->cut(); });
    addItem(menu, "Copy", QStringLiteral("Копировать"), QKeySequence::Copy, selected && visible, [box] { box->copy(); });
    addItem(menu, "Paste", QStringLiteral("Вставить"), QKeySequence::Paste, editable && clipboardHasText(),
            [box] { box->paste(); });
    addItem(menu, "Delete", QStringLiteral("Удалить"), QKeySequence(), editable && selected, [box] { box->del(); });
    menu->addSeparator();
    addItem(menu, "SelectAll", QStringLiteral("Выделить все"), QKeySequence::SelectAll, !box->text().isEmpty(),
            [box] { box->selectAll(); });

    if (DateBoxMark* mark = dateMark(box)) {
        menu->addSeparator();
        Prompter& prompter = mark->prompter();
        addItem(menu, "Calendar", QStringLiteral("Календарь"), QKeySequence(), editable, [box, &prompter] {
            if (const std::optional<QDate> chosen = pickDate(prompter, box->window(), data::parseDateText(box->text())))
                putDate(box, *chosen);
        });
        addItem(menu, "Today", QStringLiteral("Сегодня"), QKeySequence(), editable,
                [box] { putDate(box, QDate::currentDate()); });
    }
    return menu;
}

QMenu* createShortcutMenu(QPlainTextEdit* box) { return createTextMenu(box); }
QMenu* createShortcutMenu(QTextEdit* box) { return createTextMenu(box); }

void installShortcutMenu(QLineEdit* box)
{
    if (box->property(kInstalled).toBool())
        return;
    box->setProperty(kInstalled, true);
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(box, &QWidget::customContextMenuRequested, box, [box](const QPoint& pos) {
        std::unique_ptr<QMenu> menu(createShortcutMenu(box));
        menu->exec(box->mapToGlobal(pos));
    });
}

void installShortcutMenuOnEditors(QAbstractItemView& view)
{
    for (QLineEdit* editor : view.viewport()->findChildren<QLineEdit*>())
        installShortcutMenu(editor);
}

void installShortcutMenuOnCells(QAbstractItemView& view, std::function<bool(const QModelIndex&)> hasMenu)
{
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&view, &QWidget::customContextMenuRequested, &view,
                     [&view, hasMenu = std::move(hasMenu)](const QPoint& at) {
                         const QModelIndex cell = view.indexAt(at);
                         if (!cell.isValid() || !(cell.flags() & Qt::ItemIsEditable) || (hasMenu && !hasMenu(cell)))
                             return;
                         if (view.currentIndex() != cell)
                             view.setCurrentIndex(cell);
                         // An editor already open stays as it is, with what was typed into it.
                         if (!view.indexWidget(cell))
                             view.edit(cell);
                         QWidget* editor = view.indexWidget(cell);
                         std::unique_ptr<QMenu> menu;
                         if (auto* line = qobject_cast<QLineEdit*>(editor)) {
                             installShortcutMenu(line);
                             menu.reset(createShortcutMenu(line));
                         } else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) {
                             installShortcutMenu(memo);
                             menu.reset(createShortcutMenu(memo));
                         }
                         if (menu)
                             menu->exec(view.viewport()->mapToGlobal(at));
                     });
}

void withoutShortcutMenu(QWidget* box)
{
    // Qt's own menu would still open on a box that merely lacks ours.
    box->setContextMenuPolicy(Qt::PreventContextMenu);
}

void installShortcutMenu(QPlainTextEdit* box) { installTextMenu(box); }
void installShortcutMenu(QTextEdit* box) { installTextMenu(box); }

void markAsDateBox(QLineEdit* box, Prompter& prompter)
{
    if (!dateMark(box))
        new DateBoxMark(box, prompter);
    installShortcutMenu(box);
}

}  // namespace ui
