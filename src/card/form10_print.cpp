/*
 * Prints the military-registration form for one employee or for all working ones as a single
 * document. The additional records are loaded first, then the row numbers are chosen, each row
 * becomes one page of field values, and the pages go out together. A failed load is reported and
 * ends the run before anything is produced.
 */
#include "card/form10_print.h"

#include "card/card_document_output.h"
#include "card/card_session.h"
#include "card/full_name_cases_form.h"
#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "hr_documents/form10_fields.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/additional_record.h"
#include "staff/row_kind.h"
#include "ui/prompter.h"

#include <vector>

namespace card {

namespace {

// The employee rows of the batch, in record order.
std::vector<int> workingEmployees(const data::WorkTable& vade, const QString& organisation)
{
    // One classifier serves the whole pass. Record numbers start at 1, so the loop includes
    // recordCount() itself.
    const staff::RowClassifier kinds(vade, organisation);
    std::vector<int> rows;
    for (int r = 1; r <= vade.recordCount(); ++r)
        if (!vade.isDeleted(r) && kinds.working(vade, r))
            rows.push_back(r);
    return rows;
}

}  // namespace

void printForm10(CardSession& s, bool allWorking)
{
    shell::Context& ctx = s.ctx;
    const int cardRecord = s.record();
    // Only a single form stops for the name cases; a batch would otherwise open a dialog for one
    // employee after another. The result is not looked at: printing goes on however the dialog
    // ended.
    if (!allWorking && s.employee().valueAt(cardRecord, u"rpad").toString().trimmed().isEmpty())
        openFullNameCases(s);

    // The military card and the outgoing number are kept in the additional records.
    data::Workspace own;
    // Loaded into a workspace of its own, so the tables of the shared workspace are not replaced.
    // `own` must live until the pages are built, since `sotrdop` refers into it.
    if (data::Status st = data::zapros(ctx.db, own, u"sotrdop"); !st) {
        ctx.errors.report(st);
        return;
    }
    const data::WorkTable& sotrdop = own.table(u"sotrdop");
    data::WorkTable& vade = ctx.ws.table(u"vade");
    // The braces matter: they make a list holding the one record number, where parentheses would
    // make that many zeros.
    const std::vector<int> rows = allWorking ? workingEmployees(vade, ctx.g.upravl) : std::vector<int>{cardRecord};
    // Only the batch can come out empty, and then no document is made.
    if (rows.empty()) {
        s.employee();
        return;
    }
    const hr_documents::EmployerFacts employer =
        hr_documents::employerFacts(ctx.ws.find(u"chbas"), ctx.g.basaooo, ctx.g.basaooo1);

    // The row number in `vade` says nothing about the row in `sotrdop`, so the additional record
    // is looked up by the employee's `nfam`.
    std::vector<documents::engine::FieldTable> pages;
    for (int r : rows)
        pages.push_back(hr_documents::form10Fields(hr_documents::form10Facts(
            vade, r, &sotrdop, staff::additionalRecordOf(sotrdop, vade.valueAt(r, u"nfam").toLongLong()), employer)));
    produceCardDocument(ctx, QStringLiteral("forma10"), QStringLiteral("forma10"), pages);
    s.employee();
}

}  // namespace card
