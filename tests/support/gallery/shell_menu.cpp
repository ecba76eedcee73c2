#include "gallery.h"

#include "shell/globals.h"
#include "shell/main_window.h"
#include "shell/menus.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace {

// The main window with its menu bar, and the window as it looks with a list of the menu
// open: a popup is a window of its own, so the two pictures are put together.
std::unique_ptr<QWidget> withMenuOpen(shell::Context& ctx, const char* level, const char* menuName)
{
    shell::MainWindow window(ctx.g.v1);
    shell::MenuPrograms programs;
    programs.prompter = &ctx.prompter;
    shell::installMenu(window, QString::fromLatin1(level), ctx.g.v1, programs);
    window.show();
    QApplication::processEvents();
    QPixmap picture = window.grab();
    auto* bar = qobject_cast<QMenuBar*>(window.menuWidget());
    if (menuName && bar) {
        QMenu* service = bar->findChild<QMenu*>(QStringLiteral("service"));
        QPoint at = bar->actionGeometry(service->menuAction()).bottomLeft();
        service->popup(bar->mapToGlobal(at));
        QApplication::processEvents();
        // Drawn where the program puts them: the small offscreen screen would push them aside.
        const QPoint serviceAt = bar->mapTo(&window, at);
        QPainter p(&picture);
        p.drawPixmap(serviceAt, service->grab());
        if (QString::fromLatin1(menuName) == u"reminders") {
            QMenu* reminders = service->findChild<QMenu*>(QStringLiteral("reminders"));
            const QRect entry = service->actionGeometry(reminders->menuAction());
            reminders->popup(service->mapToGlobal(entry.topRight()));
            QApplication::processEvents();
            p.drawPixmap(serviceAt + entry.topRight() - QPoint(2, 0), reminders->grab());
            reminders->close();
        }
        p.end();
        service->close();
    }
    auto shot = std::make_unique<QLabel>();
    shot->setPixmap(picture);
    shot->setWindowTitle(window.windowTitle());
    shot->resize(picture.size());
    return shot;
}

}  // namespace

GALLERY_FORM("menu1", [](shell::Context& ctx) { return withMenuOpen(ctx, "1", nullptr); });
GALLERY_FORM("menu1_service", [](shell::Context& ctx) { return withMenuOpen(ctx, "1", "service"); });
GALLERY_FORM("menu1_reminders", [](shell::Context& ctx) { return withMenuOpen(ctx, "1", "reminders"); });
GALLERY_FORM("m3enu1_service", [](shell::Context& ctx) { return withMenuOpen(ctx, "3", "service"); });
GALLERY_FORM("m2enu1_service", [](shell::Context& ctx) { return withMenuOpen(ctx, "2", "service"); });
