#include "sections/vacation_order.h"

#include "data/error_handler.h"
#include "data/schema.h"
#include "data/statements.h"
#include "data/work_table.h"
#include "data/workspace.h"
#include "documents/document_output.h"
#include "documents/value_forms.h"
#include "hr_documents/employee_document_facts.h"
#include "orders/number_series.h"
#include "orders/order_date_dialog.h"
#include "orders/order_dialog.h"
#include "orders/order_journal_lookup.h"
#include "orders/order_registration.h"
#include "orders/vacation_order_document.h"
#include "sections/section_form.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/report_printer.h"
#include "staff/vacation_days.h"
#include "staff/vacation_row.h"
#include "ui/print_target_dialog.h"
#include "ui/prompter.h"

namespace sections {

namespace {

const data::TableDef& vacations() { return data::declaredTable(u"otpusk1"); }

// `dappr`: the date the order carries, proposed as `proposal`. Nothing when the user
// closed the dialog: the order then is neither registered nor printed.
std::optional<QDate> askOrderDate(shell::Context& ctx, QWidget* parent, const QDate& proposal)
{
    orders::OrderDateDialog dialog(ctx.prompter, proposal, parent);
    if (ctx.prompter.exec(dialog) != QDialog::Accepted || !dialog.date().isValid())
        return std::nullopt;
    return dialog.date();
}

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

// Registers the order of row `recno` as the dialog answered. A vacation whose number the
// journal already holds is registered again only when the user confirms it; an order
// registered without automatic numbering and without a date is asked its date first, so
// that the row and the journal carry the same one. False when nothing was registered.
bool registerVacationOrder(SectionForm& form, int recno, const QString& person,
                           const orders::OrderQuestion& question, const orders::OrderAnswer& answer)
{
    shell::Context& ctx = form.context();
    data::WorkTable& rows = form.rows();
    const data::Result<std::optional<orders::JournalledOrder>> journalled = orders::findJournalledOrder(
        ctx, orders::Journal::Orders, question.title, rows.valueAt(recno, u"plus").toString(), person);
    if (!journalled.ok()) {
        ctx.errors.report(journalled.status);
        return false;
    }
    if (journalled.value) {
        const QString text = QStringLiteral("Этот отпуск уже оформлен приказом № %1 от %2. Оформить еще один приказ?")
                                 .arg(journalled.value->number, documents::documentDate(journalled.value->date));
        if (!ctx.prompter.yesNo(QStringLiteral("Регистрация приказа"), text, false))
            return false;
    }

    QDate date = answer.date;
    if (!ctx.g.avtoprik && !date.isValid()) {
        const std::optional<QDate> chosen = askOrderDate(ctx, &form, QDate::currentDate());
        if (!chosen)
            return false;
        date = *chosen;
    }

    orders::OrderRequest request;
    request.title = question.title;
    request.person = person;
    request.number = answer.number;
    request.date = date;
    request.series = orders::Series::General;
    request.journal = orders::Journal::Orders;
    request.automaticNumber = ctx.g.avtoprik;
    request.offeredNumber = question.nextNumber;
    request.source = {&vacations(), &rows, recno, QStringLiteral("plus"), QStringLiteral("dapri")};
    const data::Result<orders::RegisteredOrder> registered = orders::registerOrder(ctx, request);
    if (!registered.ok()) {
        ctx.errors.report(registered.status);
        return false;
    }
    form.showRow(recno);
    return true;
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
            askOrderDate(ctx, &form, proposal.isValid() ? proposal : QDate::currentDate());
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

    const documents::EmployerFacts employer =
        documents::employerFacts(ctx.ws.find(u"chbas"), ctx.g.basaooo, ctx.g.basaooo1);
    const orders::VacationOrderFacts facts = orders::vacationOrderFacts(
        rows, recno, ctx.ws.find(u"vade"), employeeRecord(ctx, rows.valueAt(recno, u"nn").toLongLong()), ctx.g.norga1,
        employer);
    if (ctx.g.pripri == 1) {
        const data::Status made = documents::produceDocument(ctx.g.progdir, ctx.g.oof, QStringLiteral("t6"),
                                                             QStringLiteral("prikaz_t6"),
                                                             {orders::vacationOrderFields(facts)});
        if (!made)
            ctx.prompter.error(made.message());
    } else if (const std::optional<bool> printer = ui::choosePrintTarget(ctx.prompter, &form)) {
        shell::printReport(ctx.prompter, &form, orders::vacationOrderReport(facts), !*printer);
    }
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

    const QString person = ctx.g.norga1.trimmed();
    orders::OrderQuestion question;
    question.title = orders::vacationOrderTitle();
    question.person = person;
    question.number = rows.valueAt(recno, u"plus").toString().trimmed();
    question.date = rows.valueAt(recno, u"dapri").toDate();
    question.nextNumber = orders::offeredNumber(ctx, orders::Series::General, question.number);
    const std::optional<orders::OrderAnswer> answer = orders::askOrder(ctx, question);
    if (!answer)
        return;
    if (answer->registerOrder && !registerVacationOrder(form, recno, person, question, *answer))
        return;
    printOrder(form, recno, answer->date);
}

}  // namespace sections
