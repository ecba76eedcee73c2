#include "gallery.h"

#include "card/as_of_date_dialog.h"

#include <QDate>

GALLERY_FORM("vvtedat", [](shell::Context& ctx) {
    return std::make_unique<card::AsOfDateDialog>(ctx.prompter, QStringLiteral("Кравцова Мария Олеговна"),
                                                  QDate(2015, 3, 2));
});
