#include "sections/vacation_order.h"

#include "data/error_handler.h"
#include "data/schema.h"
#include "data/statements.h"
#include "data/work_table.h"
#include "data/workspace.h"
#include "documents/value_forms.h"
#include "hr_documents/employee_document_facts.h"
#include "orders/order_date_dialog.h"
#include "orders/order_journal_lookup.h"
#include "orders/order_print.h"
#include "orders/order_run.h"
#include "orders/vacation_order_report.h"
#include "sections/section_form.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/vacation_days.h"
#include "staff/vacation_row.h"
#include "ui/prompter.h"

namespace sections {

namespace {

const data::TableDef& vacations() { return data::declaredTable(u"otpusk1"); }

// The employee's own row of `vade` (not a history snapshot): the card's record when it is
// that employee, as it is while the vacations form is open; 0 when the table lacks it.
int employeeRecord(shell::Context& ctx, qint64 employee)
{
    const data::WorkTable* vade = ctx.ws.find(u"vade");
    if (!vade)
        return 0;
    auto isEmployee = [&](int recno) {
        return !vade->isDeleted(recno) && vade->valueAt(recno, u"nfam").toLongLong() == employee &&
               !vade->valueAt(recno, u"his").toBool();
    };
    if (ctx.g.nomrec >= 1 && ctx.g.nomrec <= vade->recordCount() && isEmployee(ctx.g.nomrec))
        return ctx.g.nomrec;
    for (int recno = 1; recno <= vade->recordCount(); ++recno)
        if (isEmployee(recno))
            return recno;
    return 0;
}

// A vacation whose number the journal already holds is registered again only when the
// user confirms it. False when it is not to be registered (a failed lookup is told).
bool confirmSecondOrder(SectionForm& form, int recno, const orders::OrderRequest& request)
{
    shell::Context& ctx = form.context();
    const data::Result<std::optional<orders::JournalledOrder>> journalled = orders::findJournalledOrder(
        ctx, orders::Journal::Orders, request.title, form.rows().valueAt(recno, u"plus").toString(), request.person);
    if (!journalled.ok()) {
        ctx.errors.report(journalled.status);
        return false;
    }
    if (!journalled.value)
        return true;
    const QString text = QStringLiteral("Этот отпуск уже оформлен приказом № %1 от %2. Оформить еще один приказ?")
                             .arg(journalled.value->number, documents::documentDate(journalled.value->date));
    return ctx.prompter.yesNo(QStringLiteral("Регистрация приказа"), text, false);
}

// Prints the order of row `recno`. A row without an order date is asked one, proposed as
// `proposal` (the dialog's date, else today), and keeps it.
void printOrder(SectionForm& form, int recno, const QDate& proposal)
{
    shell::Context& ctx = form.context();
    data::WorkTable& rows = form.rows();
    QDate date = rows.valueAt(recno, u"dapri").toDate();
    if (!date.isValid()) {
        const std::optional<QDate> chosen =
            orders::askOrderDate(ctx.prompter, &form, proposal.isValid() ? proposal : QDate::currentDate());
        if (!chosen)
            return;
        if (const data::Status s = data::saveField(ctx.db, vacations(), rows, recno, QStringLiteral("dapri"), *chosen);
            !s) {
            ctx.errors.report(s);
            return;
        }
        date = *chosen;
        form.showRow(recno);
    }
    ctx.g.dapr = date;

    // The order prints the vacation as the holiday calendar lays it out today (a holiday
    // added since the row was entered, an end typed by hand): the row is laid out again and
    // keeps what changed.
    if (rows.valueAt(recno, u"nach").toDate().isValid()) {
        const data::WorkTable* rasp = ctx.ws.find(u"rasp");
        const data::Status laidOut = staff::recalculateVacationRow(
            ctx.db, rasp ? staff::holidayCalendar(*rasp) : staff::HolidayCalendar(), rows, recno);
        if (!laidOut.ok()) {
            ctx.errors.report(laidOut);
            return;
        }
        form.showRow(recno);
    }

    const hr_documents::VacationOrderFacts facts = hr_documents::vacationOrderFacts(
        rows, recno, ctx.ws.find(u"vade"), employeeRecord(ctx, rows.valueAt(recno, u"nn").toLongLong()), ctx.g.norga1,
        orders::currentEmployer(ctx));
    orders::printOrder(ctx, &form,
                       {QStringLiteral("t6"), QStringLiteral("prikaz_t6"), hr_documents::vacationOrderFields(facts),
                        orders::vacationOrderReport(facts)},
                       orders::ReportRoute::AskTarget);
    form.showRow(recno);
}

}  // namespace

void printVacationOrder(SectionForm& form)
{
    shell::Context& ctx = form.context();
    form.finishEdit();
    const int recno = form.currentRecno();
    if (recno <= 0)
        return;
    data::WorkTable& rows = form.rows();
    if (rows.valueAt(recno, u"nn").toLongLong() == 0)
        return;

    orders::OrderRun run;
    run.title = orders::vacationOrderTitle();
    run.person = ctx.g.norga1.trimmed();
    run.source = {&vacations(), &rows, recno, QStringLiteral("plus"), QStringLiteral("dapri")};
    run.beforeRegistration = [&form, recno](const orders::OrderRequest& request) {
        return confirmSecondOrder(form, recno, request);
    };
    run.askDate = [&ctx, &form] { return orders::askOrderDate(ctx.prompter, &form, QDate::currentDate()); };
    run.print = [&form, recno](const orders::OrderAnswer& answer) {
        if (answer.registerOrder)
            form.showRow(recno);
        printOrder(form, recno, answer.date);
    };
    orders::runOrder(ctx, run);
}

}  // namespace sections
