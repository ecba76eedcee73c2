#include "card/personal_card_print.h"

#include "card/as_of_date_dialog.h"
#include "card/card_document_output.h"
#include "card/card_session.h"
#include "card/section_buttons.h"
#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "hr_documents/personal_card_document.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace card {

namespace {

// `znap1`: what to check before a personal card is printed.
class PersonalCardNotice final : public QDialog {
public:
    explicit PersonalCardNotice(QWidget* parent) : QDialog(parent)
    {
        setObjectName(QStringLiteral("znap1"));
        setWindowTitle(QStringLiteral("Внимание"));
        setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
        auto* text = new QLabel(
            QStringLiteral("Личная карточка заполняется по сведениям карточки сотрудника и его разделов.\n"
                           "Проверьте, что стаж, образование, семья, переводы и отпуска внесены полностью."),
            this);
        text->setWordWrap(true);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("Command1"));
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(text);
        layout->addWidget(ok, 0, Qt::AlignRight);
    }
};

bool noticeSwitchedOff(const data::Workspace& ws)
{
    const data::WorkTable* znap1 = ws.find(u"znap1");
    if (!znap1 || !znap1->hasField(u"nn"))
        return false;
    for (int r = 1; r <= znap1->recordCount(); ++r)
        if (!znap1->isDeleted(r))
            return znap1->valueAt(r, u"nn").toBool();
    return false;
}

}  // namespace

hr_documents::OrganisationDetails organisationDetails(const shell::Globals& g)
{
    hr_documents::OrganisationDetails o;
    o.city = g.gpgorod.trimmed();
    o.fullName = g.gpfulorg.trimmed();
    o.address = g.gpadorg.trimmed();
    o.inn = g.gpinnorg.trimmed();
    o.kpp = g.gpkpporg.trimmed();
    o.okpo = g.gpokpo.trimmed();
    o.phone = g.gptelorg.trimmed();
    o.account = g.gprsorg.trimmed();
    o.bank = g.gpbankorg.trimmed();
    o.correspondentAccount = g.gpksorg.trimmed();
    o.bik = g.gpbikorg.trimmed();
    o.headPosition = g.gpdol.trimmed();
    o.headPositionGenitive = g.gpdolrod.trimmed();
    o.headFullName = g.gpfam.trimmed();
    o.headFullNameGenitive = g.gpfamrod.trimmed();
    o.headSurname = g.gpf1.trimmed();
    o.headFirstName = g.gpf2.trimmed();
    o.headPatronymic = g.gpf3.trimmed();
    o.personnelOfficer = g.kakad.trimmed();
    o.personnelOfficerPosition = g.kakad1.trimmed();
    o.approval = g.grifon.trimmed();
    return o;
}

void printPersonalCard(CardSession& session, const hr_documents::PersonalCardKind& kind)
{
    shell::Context& ctx = session.ctx;
    data::WorkTable& vade = session.employee();
    const int recno = session.record();
    nameEmployeeForForm(session);
    const QDate hired = vade.valueAt(recno, u"dattru").toDate();
    AsOfDateDialog dialog(ctx.prompter, ctx.g.norga1, hired.isValid() ? hired : QDate::currentDate(), session.window());
    const bool confirmed = ctx.prompter.exec(dialog) == QDialog::Accepted;
    session.formClosed();
    if (!confirmed)
        return;
    const QDate asOf = dialog.date();
    if (!noticeSwitchedOff(ctx.ws)) {
        PersonalCardNotice notice(session.window());
        ctx.prompter.exec(notice);
    }
    // Section VIII lays out a vacation whose part boundaries were never stored on the
    // holiday calendar, as the vacations form would.
    if (!ctx.ws.isOpen(u"rasp"))
        if (const data::Status loaded = data::zapros(ctx.db, ctx.ws, u"rasp"); !loaded.ok())
            ctx.errors.report(loaded);
    const hr_documents::EmployeeCardFacts facts =
        hr_documents::gatherEmployeeCardFacts(ctx.ws, recno, asOf, organisationDetails(ctx.g));
    produceCardDocument(ctx, kind.templateName, kind.outputName, [&](documents::engine::Document& document) {
        return hr_documents::fillPersonalCard(document, ctx.ws, facts, kind, ctx.g.dapr);
    });
    session.employee();
    session.formClosed();
}

}  // namespace card
