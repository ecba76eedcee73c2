/*
 * Registers the forms of a staff import from a workbook: its three step forms, the progress window
 * and the confirmation question, each filled with fixed sample values.
 */
#include "gallery.h"

#include "register/import_step_form.h"
#include "register/workbook_import.h"
#include "register/workbook_loading.h"
#include "ui/progress_form.h"

#include <QMessageBox>
#include <QPushButton>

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
    auto form = std::make_unique<reg::ImportStepForm>(reg::ImportStepForm::Step::Done);
    // The same 1000 and 2 go into the confirmation question below, so the two pictures agree.
    form->setLoaded(reg::loadedText(1000, 2));
    return form;
});
GALLERY_FORM("import_progress", [](shell::Context&) {
    auto form = std::make_unique<ui::ProgressForm>(nullptr, QStringLiteral("Загрузка сотрудников"), reg::remainingText(37));
    // 63 done out of 100 leaves the 37 given to remainingText above.
    form->setValue(63, 100);
    return form;
});
// The question before the second stage writes, as the program's prompter builds it.
GALLERY_FORM("import_confirmation", [](shell::Context&) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("Загрузка сотрудников"),
                                             reg::loadQuestion(1000, 2), QMessageBox::NoButton);
    // The box is created with NoButton, so both Russian captions are added by hand; addButton
    // returns the new button, which lets «Да» become the default at once.
    box->setDefaultButton(box->addButton(QStringLiteral("Да"), QMessageBox::YesRole));
    box->addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    return box;
});
