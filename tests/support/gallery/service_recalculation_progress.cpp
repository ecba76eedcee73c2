#include "gallery.h"

#include "ui/progress_form.h"

// The window that stands while the daily recalculation writes the service texts.
GALLERY_FORM("service_recalculation_progress", [](shell::Context&) {
    auto form = std::make_unique<ui::ProgressForm>(
        nullptr, QStringLiteral("Расчет стажа"),
        QStringLiteral("Выполняется расчет стажа сотрудников на текущую дату..."));
    form->setValue(3501, 10000);
    return form;
});
