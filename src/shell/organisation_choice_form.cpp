#include "shell/organisation_choice_form.h"

#include "data/rows/statements.h"
#include "data/tables/schema.h"

#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/default_organisation.h"
#include "shell/globals.h"
#include "shell/globals_copy.h"
#include "shell/launchers.h"
#include "shell/organisations.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

OrganisationChoiceForm::OrganisationChoiceForm(const data::WorkTable& chbas, std::vector<int> rows, qint64 currentNn,
                                               QWidget* parent)
    : QDialog(parent), rows_(std::move(rows)), list_(new QListWidget(this))
{
    setObjectName(QStringLiteral("chb1"));
    setWindowTitle(QStringLiteral("Выбор организации"));
    setModal(true);

    list_->setObjectName(QStringLiteral("list"));
    int current = rows_.empty() ? -1 : 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
        const int r = rows_[i];
        const qint64 nn = chbas.valueAt(r, u"nn").toLongLong();
        auto* item = new QListWidgetItem(QStringLiteral("%1. %2").arg(nn).arg(chbas.valueAt(r, u"nam").toString().trimmed()),
                                         list_);
        item->setToolTip(chbas.valueAt(r, u"fulnam").toString().trimmed());
        if (nn == currentNn)
            current = static_cast<int>(i);
    }
    list_->setCurrentRow(current);

    auto* choose = new QPushButton(QStringLiteral("Выбрать"), this);
    choose->setObjectName(QStringLiteral("choose"));
    choose->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, [this] {
        if (chosenRecord() > 0)
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::itemActivated, this, [this] {
        if (chosenRecord() > 0)
            accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Организация, в которой вы будете работать:"), this));
    layout->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(choose);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    resize(520, 360);
}

int OrganisationChoiceForm::chosenRecord() const
{
    const int row = list_->currentRow();
    return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<size_t>(row)] : 0;
}

namespace {

// `lastpodr` of the logged-in user's row, which the login reads to open his organisation.
void rememberUsersOrganisation(Context& ctx, qint64 organisation)
{
    const data::Status saved = data::updateRow(ctx.db, data::declaredTable(u"login"), ctx.g.noum,
                                               {{QStringLiteral("lastpodr"), organisation}});
    if (!saved.ok()) {
        ctx.errors.report(saved);
        return;
    }
    ctx.g.lpp1 = organisation;
}

}  // namespace

namespace {

// The employee register, in either layout, stands open.
bool registerIsOpen(const QWidget* mainWindow)
{
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != mainWindow && w->isVisible()
            && (w->objectName() == u"predssoo" || w->objectName() == u"predssooq"))
            return true;
    return false;
}

}  // namespace

void chooseOrganisation(Context& ctx)
{
    // The form's own tables: an open form elsewhere keeps its copies.
    data::Workspace own;
    for (const char16_t* table : {u"chbas", u"achba"}) {
        if (data::Status s = data::zapros(ctx.db, own, table); !s) {
            ctx.errors.report(s);
            return;
        }
    }
    data::WorkTable& chbas = own.table(u"chbas");
    // A login sets nal to 1; without one (password login off) every organisation is open.
    const bool everyone = ctx.g.nal != 1;
    std::vector<int> rows = allowedOrganisations(chbas, own.table(u"achba"), ctx.g.noum, everyone);
    if (rows.empty()) {
        ctx.prompter.message(QStringLiteral("Нет организаций, доступных для выбора"), 3);
        return;
    }
    OrganisationChoiceForm form(chbas, std::move(rows), ctx.g.basaooo, ctx.mainWindow);
    if (ctx.prompter.exec(form) != QDialog::Accepted)
        return;
    chbas.go(form.chosenRecord());
    copyOrganisation(ctx.g, chbas);
    // The next start opens the organisation chosen now: without a login the default
    // organisation, after one the user's own start organisation.
    if (data::Status s = makeDefaultOrganisation(ctx.db, chbas, form.chosenRecord()); !s)
        ctx.errors.report(s);
    if (ctx.g.nal == 1)
        rememberUsersOrganisation(ctx, chbas.valueAt(form.chosenRecord(), u"nn").toLongLong());
    // An open register shows the organisation it was opened on; a new employee made from it
    // would land in the one chosen now. It opens again on the chosen organisation's staff, as
    // the menu opens it (an employee's history or the dismissed of the old one mean nothing).
    if (registerIsOpen(ctx.mainWindow)) {
        ctx.g.kluu1 = 0;
        ctx.g.kluu2 = 0;
        openRegister(ctx);
    }
}

}  // namespace shell
