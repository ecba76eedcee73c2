#include "gallery.h"

#include "ui/date_box.h"
#include "ui/shortcut_menu.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>

// A date box as a card shows it, with its shortcut menu drawn below it as it opens on a
// right click (a popup is a window of its own, so it is pictured rather than opened).
GALLERY_FORM("date_box_menu", [](shell::Context& ctx) {
    auto sample = std::make_unique<QWidget>();
    sample->setWindowTitle(QStringLiteral("Дата приема"));
    auto* layout = new QGridLayout(sample.get());
    auto* box = new ui::DateBox(ctx.prompter, sample.get());
    box->setDate(QDate(2024, 3, 5));
    box->setSelection(0, 2);
    layout->addWidget(new QLabel(QStringLiteral("Дата приема:"), sample.get()), 0, 0);
    layout->addWidget(box, 0, 1);
    auto* picture = new QLabel(sample.get());
    {
        std::unique_ptr<QMenu> menu(ui::createShortcutMenu(box));
        menu->adjustSize();
        picture->setPixmap(menu->grab());
    }
    layout->addWidget(picture, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    layout->setColumnStretch(2, 1);
    sample->resize(360, 300);
    return sample;
});
