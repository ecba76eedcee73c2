#include "card/employee_summary_print.h"

#include "card/card_document_output.h"
#include "card/card_session.h"
#include "card/section_buttons.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "hr_documents/employee_document_facts.h"
#include "hr_documents/employee_summary_document.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/report_printer.h"
#include "staff/employee_record.h"
#include "ui/print_target_dialog.h"

namespace card {

void printEmployeeSummary(CardSession& session, CardReport report, bool toWordProcessor)
{
    shell::Context& ctx = session.ctx;
    nameEmployeeForForm(session);
    const data::WorkTable& vade = session.employee();
    const int recno = session.record();
    if (toWordProcessor) {
        const documents::engine::Format format = documents::engine::formatForSetting(ctx.g.oof);
        const std::vector<hr_documents::SummaryLine> lines =
            hr_documents::summaryLines(vade, recno, hr_documents::SummaryKind::OnePage, format);
        const QString shortName = staff::shortName(vade, recno);
        produceCardDocument(ctx, QStringLiteral("spisok"), QStringLiteral("kart"),
                            [&](documents::engine::Document& document) {
                                return hr_documents::fillEmployeeSummary(document, shortName, lines);
                            });
    } else {
        const hr_documents::EmployerFacts employer =
            hr_documents::employerFacts(ctx.ws.find(u"chbas"), ctx.g.basaooo, ctx.g.basaooo1);
        const ui::Report printed = employeeCardReport(vade, recno, report, employer.name);
        if (const std::optional<bool> printer = ui::choosePrintTarget(ctx.prompter, session.window()))
            shell::printReport(ctx.prompter, session.window(), printed, !*printer);
    }
    session.employee();
    session.formClosed();
}

}  // namespace card
