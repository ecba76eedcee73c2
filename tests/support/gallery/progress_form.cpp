#include "gallery.h"

#include "ui/progress_form.h"

GALLERY_FORM("progress_form", [](shell::Context&) {
    auto form = std::make_unique<ui::ProgressForm>(nullptr, QStringLiteral("Загрузка списка сотрудников"),
                                                   QStringLiteral("Идет импорт данных"));
    form->setValue(17, 40);
    return form;
});
