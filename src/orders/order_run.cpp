#include "orders/order_run.h"

#include "data/core/error_handler.h"
#include "data/work/work_table.h"
#include "orders/order_dialog.h"
#include "shell/context.h"
#include "ui/prompter.h"
#include "shell/globals.h"

namespace orders {

namespace {

OrderRequest requestFor(shell::Context& ctx, const OrderRun& run, const OrderQuestion& question,
                        const OrderAnswer& answer)
{
    OrderRequest request;
    request.title = run.title;
    request.person = run.person;
    request.number = answer.number;
    request.date = answer.date;
    request.series = run.series;
    request.journal = run.journal;
    request.automaticNumber = ctx.g.avtoprik;
    request.offeredNumber = question.nextNumber;
    request.source = run.source;
    if (run.labourBook && answer.addLabourBookEntry)
        request.labourBook = run.labourBook();
    return request;
}

// The registration as the user asked it, with the order's own steps before it. False when
// nothing was registered: a step stopped the order or the registration failed (told).
bool registerAsked(shell::Context& ctx, const OrderRun& run, const OrderQuestion& question, const OrderAnswer& answer)
{
    OrderRequest request = requestFor(ctx, run, question, answer);
    if (run.beforeRegistration && !run.beforeRegistration(request))
        return false;
    const data::Result<RegisteredOrder> registered = registerOrder(ctx, request);
    if (!registered.ok()) {
        ctx.errors.report(registered.status);
        return false;
    }
    tellIssuedNumber(ctx, request.offeredNumber, registered.value.taken,
                     request.journal == Journal::Contracts ? QStringLiteral("Договор") : QStringLiteral("Приказ"));
    return true;
}

}  // namespace

bool runOrder(shell::Context& ctx, const OrderRun& run)
{
    const OrderSource& src = run.source;
    if (!src.table || !src.rows || src.recno <= 0 || src.recno > src.rows->recordCount())
        return false;
    // Found before anything is asked or numbered: an order that cannot be printed would take
    // a number of its series and a journal row for nothing.
    if (const data::Status found = findOrderTemplate(ctx, run.printsFrom); !found) {
        ctx.prompter.error(found.message());
        return false;
    }

    OrderQuestion question;
    question.title = run.title;
    question.person = run.person;
    question.number = src.rows->valueAt(src.recno, src.numberField).toString().trimmed();
    question.date = src.rows->valueAt(src.recno, src.dateField).toDate();
    question.nextNumber = offeredNumber(ctx, run.series);
    question.automaticNumber = ctx.g.avtoprik;
    question.offerLabourBook = static_cast<bool>(run.labourBook);
    const std::optional<OrderAnswer> answer = run.ask ? run.ask(question) : askOrder(ctx, question);
    if (!answer)
        return false;
    if (answer->registerOrder && !registerAsked(ctx, run, question, *answer))
        return false;
    if (run.print)
        run.print(*answer);
    return true;
}

}  // namespace orders
