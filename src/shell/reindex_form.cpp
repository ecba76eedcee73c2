/*
 * Shows a modal dialog whose run button writes a journal entry and sets a flag in the globals,
 * touching no database itself. openReindexForm cleans up first, then runs the dialog through the
 * prompter.
 */
#include "shell/reindex_form.h"

#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

ReindexForm::ReindexForm(Context& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), restore_(new QCheckBox(QStringLiteral("Восстанавливать индексный файл"), this))
{
    setObjectName(QStringLiteral("rein"));
    setWindowTitle(QStringLiteral("Переиндексация база"));
    setModal(true);
    restore_->setObjectName(QStringLiteral("restore"));

    auto* run = new QPushButton(QStringLiteral("Переиндексировать"), this);
    run->setObjectName(QStringLiteral("reindex"));
    // Buttons in a QDialog are auto-default unless told otherwise; switched off on both, Enter in
    // the dialog does not press either of them.
    run->setAutoDefault(false);
    auto* leave = new QPushButton(QStringLiteral("Выход"), this);
    leave->setObjectName(QStringLiteral("exit"));
    leave->setAutoDefault(false);
    // The member-pointer form of connect is needed, as the class has no Q_OBJECT for a slot found
    // by name.
    connect(run, &QPushButton::clicked, this, &ReindexForm::reindex);
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(18);
    layout->addWidget(restore_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(run);
    buttons->addStretch();
    buttons->addWidget(leave);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

void ReindexForm::reindex()
{
    ctx_.journal(QStringLiteral("переиндексация базы"));
    // Set at each press, so the last one counts; leaving without a press keeps the earlier value.
    ctx_.g.chhh = restore_->isChecked() ? 1 : 0;
}

void openReindexForm(Context& ctx)
{
    ctx.cleanUp();
    ReindexForm form(ctx, ctx.mainWindow);
    ctx.prompter.exec(form);
}

}  // namespace shell
