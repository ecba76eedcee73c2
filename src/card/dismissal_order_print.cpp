/*
 * Prints the dismissal order of the card's employee after collecting what the document still
 * lacks. Unless `pripri` is 1, the user is asked for a date and, when `rpad` is blank, taken
 * through the full-name cases form. The facts are gathered only after that, so they are read from
 * the row as that form left it.
 */
#include "card/dismissal_order_print.h"

#include "card/card_session.h"
#include "card/full_name_cases_form.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "documents/value_forms.h"
#include "hr_documents/dismissal_order_fields.h"
#include "hr_documents/order_documents.h"
#include "orders/order_date_dialog.h"
#include "orders/order_print.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

namespace card {

void printDismissalOrder(CardSession& s)
{
    shell::Context& ctx = s.ctx;
    const hr_documents::EmployerFacts employer = orders::currentEmployer(ctx);
    QDate printedDate;
    if (ctx.g.pripri != 1) {
        // The dialog starts on the date in `dapruv`, or on today's when the row holds no valid
        // one.
        const QDate stored = s.employee().valueAt(s.record(), u"dapruv").toDate();
        orders::OrderDateDialog dateDialog(ctx.prompter, stored.isValid() ? stored : QDate::currentDate(), s.window());
        ctx.prompter.exec(dateDialog);
        printedDate = dateDialog.date();
        if (s.employee().valueAt(s.record(), u"rpad").toString().trimmed().isEmpty())
            openFullNameCases(s);
    }
    hr_documents::DismissalOrderFacts facts = hr_documents::dismissalOrderFacts(s.employee(), s.record(), employer);
    // With `pripri` 1 no date was asked for, so the one already in the facts stands.
    if (printedDate.isValid())
        facts.date = documents::documentDate(printedDate);
    orders::printOrder(ctx, s.window(), hr_documents::dismissalOrder(facts), orders::ReportRoute::AskTarget);
    s.employee().go(s.record());
}

}  // namespace card
