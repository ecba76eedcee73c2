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

}  // namespace testing_support
