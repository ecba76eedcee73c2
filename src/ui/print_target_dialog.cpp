/*
 * Asks whether a report goes to the screen or to the printer, and turns the dialog's result into
 * an optional flag. The confirm button records the choice and then accepts; every other way out
 * leaves `choice_` unset, and the caller gets nothing.
 */
#include "ui/print_target_dialog.h"

#include "ui/prompter.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {

PrintTargetDialog::PrintTargetDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("vibprint"));
    setWindowTitle(QStringLiteral("Печать"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* box = new QGroupBox(QStringLiteral("Вывести документ"), this);
    box->setObjectName(QStringLiteral("Optiongroup1"));
    preview_ = new QRadioButton(QStringLiteral("на экран (предварительный просмотр)"), box);
    preview_->setObjectName(QStringLiteral("Option1"));
    printer_ = new QRadioButton(QStringLiteral("на принтер"), box);
    printer_->setObjectName(QStringLiteral("Option2"));
    // One option is checked from the start and the two exclude each other, so there is no state
    // without a choice and reading `printer_` alone is enough later.
    preview_->setChecked(true);
    auto* group = new QButtonGroup(this);
    group->addButton(preview_);
    group->addButton(printer_);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(preview_);
    boxLayout->addWidget(printer_);

    auto* print = new QPushButton(QStringLiteral("Печать"), this);
    print->setObjectName(QStringLiteral("Command1"));
    print->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    connect(print, &QPushButton::clicked, this, [this] {
        // Stored before `accept()`, because the caller reads it as soon as the modal run ends.
        // Confirming without touching the options stores false, the preview.
        choice_ = printer_->isChecked();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(buttons);
    setMinimumWidth(320);
}

std::optional<bool> choosePrintTarget(Prompter& prompter, QWidget* parent)
{
    PrintTargetDialog dialog(parent);
    if (prompter.exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

}  // namespace ui
