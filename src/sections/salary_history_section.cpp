#include "sections/salary_history_section.h"

#include "data/core/error_handler.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "orders/pay_change_dialog.h"
#include "orders/salary_history.h"
#include "orders/transfer_orders.h"
#include "sections/section_builders.h"
#include "sections/section_form.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

#include <QTableView>

namespace sections {

namespace {

SectionColumn amount(const char* field, const char* caption) { return column(field, caption, 90, ValueKind::Number); }

void beginHistory(shell::Context& ctx)
{
    if (ctx.g.nomrec <= 0 || !ctx.ws.find(u"vade"))
        return;
    const data::Result<bool> begun = orders::beginSalaryHistory(ctx, ctx.g.nomrec);
    if (!begun.ok())
        ctx.errors.report(begun.status);
}

void addSalaryChange(SectionForm& form)
{
    shell::Context& ctx = form.context();
    form.reload(form.currentRecno());
    const data::WorkTable* vade = ctx.ws.find(u"vade");
    if (!vade || ctx.g.nomrec <= 0) {
        ctx.prompter.message(QStringLiteral("Выберите сотрудника"), 2);
        return;
    }
    orders::PayChangeQuestion question;
    question.objectName = QStringLiteral("vvodokl");
    question.title = QStringLiteral("Изменение оклада");
    question.fromCaption = QStringLiteral("С даты:");
    question.toCaption = QStringLiteral("По дату:");
    question.choices = {QStringLiteral("Изменить оклад в карточке сотрудника")};
    question.before = orders::postPayOf(*vade, ctx.g.nomrec);
    question.offered = question.before;
    question.from = QDate::currentDate();
    // A cancelled change leaves no period behind.
    const std::optional<orders::PayChange> change = orders::askPayChange(ctx, question);
    if (!change)
        return;
    const orders::SalaryPeriod period{ctx.g.bal1, change->from, change->to, change->after};
    const data::Result<int> added = orders::addSalaryChange(ctx, period, change->choices.at(0), ctx.g.nomrec);
    if (!added.ok()) {
        ctx.errors.report(added.status);
        return;
    }
    form.showNewRow(added.value);
}

}  // namespace

SectionSpec salaryHistorySection()
{
    SectionSpec s = sectionOf("oklad", "spokl", "Сведения об окладах сотрудника", "оклады сотрудника ");
    s.columns = {
        positionColumn(),
        column("dat1", "С даты", 90, ValueKind::Date),
        column("dat2", "По дату", 90, ValueKind::Date),
        amount("okl", "Оклад"),
        amount("stv", "Ставка"),
        amount("proktu", "Надбавка (%)"),
        // `ktu` of a period is the allowance in roubles, `dop1` below the KTU coefficient.
        amount("ktu", "Надбавка (руб.)"),
        amount("nadpro1", "Доп. надбавка 1 (%)"),
        amount("nadrub1", "Доп. надбавка 1 (руб)"),
        amount("nadpro2", "Доп. надбавка 2 (%)"),
        amount("nadrub2", "Доп. надбавка 2 (руб.)"),
        amount("nadpro3", "Доп. надбавка 3 (%)"),
        amount("nadrub3", "Доп. надбавка 3 (руб.)"),
        amount("nadpro4", "Доп. надбавка 4 (%)"),
        amount("nadrub4", "Доп. надбавка 4 (руб.)"),
        amount("nadpro5", "Доп. надбавка 5 (%)"),
        amount("nadrub5", "Доп. надбавка 5 (руб.)"),
        amount("dop1", "КТУ"),
        column("npri", "№ приказа", 80),
        column("dapri", "Дата приказа", 90, ValueKind::Date),
        fromDirectory("tema", "Тема приказа", 160, "spspokl1"),
        fromDirectory("soder", "Содержание", 200, "spspokl2"),
    };
    s.opening = beginHistory;
    s.addRow = addSalaryChange;
    s.actions = {{QStringLiteral("Печать приказа"), QStringLiteral("Command5"), [](SectionForm& form) {
                      if (const int recno = form.currentRecno(); recno > 0) {
                          orders::runSalaryOrder(form.context(), recno, &form);
                          form.showRow(recno);
                      }
                  }}};
    return s;
}

}  // namespace sections
