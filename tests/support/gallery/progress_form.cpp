#include "gallery.h"

#include "shell/database_restore.h"
#include "ui/progress_form.h"

GALLERY_FORM("progress_form", [](shell::Context&) {
    auto form = std::make_unique<ui::ProgressForm>(nullptr, QStringLiteral("Загрузка списка сотрудников"),
                                                   QStringLiteral("Идет импорт данных"));
    form->setValue(17, 40);
    return form;
});

// A mailing waiting on the server: the job can stop at any moment.
GALLERY_FORM("progress_form_cancel", [](shell::Context&) {
    auto form = std::make_unique<ui::ProgressForm>(nullptr, QStringLiteral("Отправка сообщений"),
                                                   QStringLiteral("Отправлено 1 из 3"));
    form->setValue(1, 3);
    form->offerCancel([] {});
    return form;
});

// A restore from an archive, at the employees' table.
GALLERY_FORM("restore_progress", [](shell::Context&) {
    auto form = std::make_unique<ui::ProgressForm>(nullptr, QStringLiteral("Загрузка из архива"),
                                                   shell::restoreProgressText(QStringLiteral("vade"), 6000, 10000));
    form->setValue(6000, 10000);
    return form;
});

// The check of an archive before the question, at the employees' table.
GALLERY_FORM("restore_check_progress", [](shell::Context&) {
    auto form = std::make_unique<ui::ProgressForm>(nullptr, QStringLiteral("Загрузка из архива"),
                                                   shell::checkProgressText(QStringLiteral("vade")));
    form->setValue(3000, 10000);
    return form;
});
