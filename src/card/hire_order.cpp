/*
 * Registers and prints the hire order and the labour contract of the employee on the card. The two
 * run functions describe the order in an OrderRun (where its number and date are kept, what to
 * ask, what to enter, how to print) and hand it to orders::runOrder. The two print functions serve
 * as its print step and can also be called alone. Dialogs and document building may move the
 * employee table, so the print functions put it back on the card's record.
 */
#include "card/hire_order.h"

#include "card/card_dialogs.h"
#include "card/card_document_output.h"
#include "card/card_session.h"
#include "card/full_name_cases_form.h"
#include "card/hire_order_dialogs.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "hr_documents/hire_order_fields.h"
#include "hr_documents/order_documents.h"
#include "hr_documents/labour_contract_fields.h"
#include "orders/order_print.h"
#include "orders/order_run.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/employee_record.h"
#include "ui/field_binder.h"
#include "ui/prompter.h"

namespace card {

namespace {

const QString hireOrderTitle = QStringLiteral("Приказ о приеме работника на работу (Т-1)");
// The labour contract's template, and the document under shabl/ it is written to.
const QString contractTemplate = QStringLiteral("dogovor");

// Reads by record number, so the result does not depend on where the table stands.
QString field(CardSession& s, const char16_t* name)
{
    return s.employee().valueAt(s.record(), QStringView(name)).toString().trimmed();
}

// Names the two fields of the employee's record that keep this order's number and date: `nprtru`
// and `dapri` for the hire order, `ndtru` and `dztk` for the contract.
orders::OrderSource employeeSource(CardSession& s, const char* numberField, const char* dateField)
{
    return {&data::declaredTable(u"vade"), &s.employee(), s.record(), QString::fromLatin1(numberField),
            QString::fromLatin1(dateField)};
}

// The print of one of the card's orders: a registered order is first shown on the card
// (its number and date), then printed.
std::function<void(const orders::OrderAnswer&)> shownThenPrinted(CardSession& s, void (*print)(CardSession&))
{
    // Keeps a reference to the session, which must therefore outlive the run. An answer without
    // registration skips the refresh and goes straight to the print.
    return [&s, print](const orders::OrderAnswer& answer) {
        if (answer.registerOrder)
            s.refresh();
        print(s);
    };
}

}  // namespace

// The checks come first and the facts are gathered after them, so that what was just filled in
// reaches the document. With `pripri` equal to 1 the order is printed without asking for anything.
void printHireOrder(CardSession& s)
{
    shell::Context& ctx = s.ctx;
    if (ctx.g.pripri != 1) {
        // The report prints the hire conditions and the declined name: missing ones are
        // asked for first.
        const bool conditionMissing = field(s, u"hara").isEmpty() || field(s, u"reshim").isEmpty() ||
                                      field(s, u"prodol").isEmpty() || field(s, u"osnov").isEmpty() ||
                                      s.employee().valueAt(s.record(), u"ispit").toInt() == 0;
        // One gap is enough, and a probation of 0 days counts as one even when the four texts are
        // filled. The form is offered, not enforced: printing goes on with whatever is stored when
        // it closes.
        if (conditionMissing)
            openHireConditions(s);
        if (field(s, u"rpad").isEmpty())
            openFullNameCases(s);
        // The forms may have left the table on another record.
        s.employee().go(s.record());
    }
    const hr_documents::HireOrderFacts facts =
        hr_documents::hireOrderFacts(s.employee(), s.record(), orders::currentEmployer(ctx));
    orders::printOrder(ctx, s.window(), hr_documents::hireOrder(facts), orders::ReportRoute::AskTarget);
    s.employee().go(s.record());
}

void runHireOrder(CardSession& s)
{
    // A local object, so the flag is held until this function returns, by whichever path.
    const orders::RunningOrderFlag running(s.ctx.g.j_priem);
    data::WorkTable& vade = s.employee();
    const int recno = s.record();
    orders::OrderRun run(orders::printSourceOf(hr_documents::hireOrder));
    run.title = hireOrderTitle;
    run.person = staff::shortNameJoined(vade, recno);
    run.source = employeeSource(s, "nprtru", "dapri");
    // Builds the entry when the run asks for it, from the values the record holds then; the record
    // number is fixed now, so the entry stays with the employee the run began with.
    run.labourBook = [&s, &vade, recno] {
        orders::LabourBookEntry entry;
        entry.event = orders::LabourEvent::Hire;
        entry.employee = vade.valueAt(recno, u"nfam").toLongLong();
        entry.eventDate = vade.valueAt(recno, u"dattru").toDate();
        entry.department = field(s, u"spod");
        entry.position = field(s, u"doltru");
        entry.text = orders::hireEntryText(entry.department, entry.position);
        entry.secondJob = orders::isSecondJob(field(s, u"tmrtru"));
        return entry;
    };
    run.print = shownThenPrinted(s, printHireOrder);
    orders::runOrder(s.ctx, run);
}

void runLabourContract(CardSession& s)
{
    shell::Context& ctx = s.ctx;
    orders::OrderRun run(orders::OrderPrintSource{contractTemplate, contractTemplate, false});
    run.title = QStringLiteral("Трудовой договор");
    run.person = staff::fullName(s.employee(), s.record());
    run.source = employeeSource(s, "ndtru", "dztk");
    run.series = orders::Series::Contract;
    run.journal = orders::Journal::Contracts;
    run.ask = [&ctx, &s](const orders::OrderQuestion& question) -> std::optional<orders::OrderAnswer> {
        ContractDialog dialog(ctx.prompter, question, s.window());
        // Anything but an accepted dialog gives no answer, which differs from an answer that asks
        // for printing without registration.
        if (ctx.prompter.exec(dialog) != QDialog::Accepted)
            return std::nullopt;
        return dialog.answer();
    };
    // The term goes into the journal row, so it is asked before the contract is
    // registered; the number, the journal row and the series then change together.
    run.beforeRegistration = [&ctx, &s](orders::OrderRequest& request) {
        const QDate stored = s.employee().valueAt(s.record(), u"sdtru").toDate();
        ContractTermDialog termDialog(ctx.prompter, stored, s.window());
        ctx.prompter.exec(termDialog);
        const QDate term = termDialog.term();
        // An unchanged term is not written again. When the write of a new one fails, the step
        // returns false before the request is filled in, so the journal never gets a term the card
        // does not hold.
        if (term != stored && !s.employeeFields().put(QStringLiteral("sdtru"), term))
            return false;
        request.contractPosition = field(s, u"doltru");
        request.contractTerm = term;
        return true;
    };
    run.print = shownThenPrinted(s, printLabourContract);
    orders::runOrder(ctx, run);
}

// Takes the facts from the record as it is now; in a registered run the card was refreshed just
// before.
void printLabourContract(CardSession& s)
{
    data::WorkTable& vade = s.employee();
    const int recno = s.record();
    const hr_documents::LabourContractFacts facts =
        hr_documents::labourContractFacts(vade, recno, orders::currentEmployer(s.ctx));
    // The template and the written document share the name `dogovor`.
    produceCardDocument(s.ctx, contractTemplate, contractTemplate,
                        {hr_documents::labourContractFields(facts)});
    vade.go(recno);
}

}  // namespace card
