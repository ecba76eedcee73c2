#pragma once

// A right click as the user gives it, and the menu it opens read while it is up.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace testing_support {

// The menu a right click opened: its name and its items' captions.
struct OpenedMenu {
    QString name;
    QStringList items;
};

// Right-clicks `at` (in `widget`'s coordinates) and gives the menus that opened, each
// closed again as soon as it was read; `whileOpen` looks at each while it is up (the
// widget it is for). The widget's window must be shown.
inline std::vector<OpenedMenu> rightClick(QWidget* widget, QPoint at, std::function<void(QMenu&)> whileOpen = {})
{
    std::vector<OpenedMenu> opened;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&opened, &whileOpen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        OpenedMenu m{menu->objectName(), {}};
        for (QAction* item : menu->actions())
            if (!item->isSeparator())
                m.items << item->text();
        opened.push_back(m);
        if (whileOpen)
            whileOpen(*menu);
        menu->close();
    });
    closer.start();
    const QPoint global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, global);
    QApplication::sendEvent(widget, &click);
    QApplication::processEvents();
    return opened;
}

// A right click into the middle of `cell` of `grid`; `whileOpen` also sees the cell's
// editor at that moment (nullptr when the cell is closed).
inline std::vector<OpenedMenu> rightClickCell(QAbstractItemView& grid, const QModelIndex& cell,
                                              std::function<void(QMenu&, QWidget* editor)> whileOpen = {})
{
    return rightClick(grid.viewport(), grid.visualRect(cell).center(), [&](QMenu& menu) {
        if (whileOpen)
            whileOpen(menu, grid.indexWidget(cell));
    });
}

// A right click on a cell that starts closed: the menus it opened, the cell's editor while
// the menu was up and the widget the menu was for.
struct CellClick {
    std::vector<OpenedMenu> menus;
    QWidget* editor = nullptr;
    QWidget* menuFor = nullptr;
};
inline CellClick rightClickClosedCell(QAbstractItemView& grid, const QModelIndex& cell)
{
    CellClick click;
    EXPECT_EQ(grid.indexWidget(cell), nullptr) << "the cell starts closed";
    click.menus = rightClickCell(grid, cell, [&](QMenu& menu, QWidget* editor) {
        click.editor = editor;
        click.menuFor = menu.parentWidget();
    });
    return click;
}
// The program's one menu of input fields (`vspl`, with `items`) opened on the cell, the cell
// open while it was up and the menu acting on its editor.
inline void expectInputMenuOnTheOpenCell(const CellClick& click, const QStringList& items)
{
    ASSERT_EQ(click.menus.size(), 1u);
    EXPECT_EQ(click.menus[0].name, QStringLiteral("vspl"));
    EXPECT_EQ(click.menus[0].items, items);
    ASSERT_NE(click.editor, nullptr);
    EXPECT_EQ(click.menuFor, click.editor);
}

}  // namespace testing_support
