#include "gallery.h"

#include "register/import_step_form.h"
#include "register/workbook_import.h"
#include "register/workbook_loading.h"
#include "ui/progress_form.h"

// The program folder as an HR officer's workstation has it, not the gallery's scratch folder.
GALLERY_FORM("zagkl", [](shell::Context&) {
    auto form = std::make_unique<reg::ImportStepForm>(reg::ImportStepForm::Step::ReadWorkbook);
    form->setWorkbook(reg::defaultWorkbook(QStringLiteral("/home/kadry/Штатория")));
    return form;
});
GALLERY_FORM("zagkl2", [](shell::Context&) {
    return std::make_unique<reg::ImportStepForm>(reg::ImportStepForm::Step::LoadRows);
});
GALLERY_FORM("zzagkl3", [](shell::Context&) {
    return std::make_unique<reg::ImportStepForm>(reg::ImportStepForm::Step::Done);
});
GALLERY_FORM("import_progress", [](shell::Context&) {
    auto form = std::make_unique<ui::ProgressForm>(nullptr, QStringLiteral("Загрузка сотрудников"), reg::remainingText(37));
    form->setValue(63, 100);
    return form;
});
