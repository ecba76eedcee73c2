#include "card/hire_order.h"

#include "card/card_dialogs.h"
#include "card/card_document_output.h"
#include "card/card_session.h"
#include "card/full_name_cases_form.h"
#include "card/hire_order_dialogs.h"
#include "card/hire_order_document.h"
#include "card/labour_contract_document.h"
#include "data/error_handler.h"
#include "data/schema.h"
#include "data/work_table.h"
#include "data/workspace.h"
#include "orders/number_series.h"
#include "orders/order_dialog.h"
#include "orders/order_print.h"
#include "orders/order_registration.h"
#include "orders/order_run.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/employee_record.h"
#include "ui/field_binder.h"
#include "ui/prompter.h"

namespace card {

namespace {

const QString hireOrderTitle = QStringLiteral("Приказ о приеме работника на работу (Т-1)");

QString field(CardSession& s, const char16_t* name)
{
    return s.employee().valueAt(s.record(), QStringView(name)).toString().trimmed();
}

// `j_priem` tells the order dialog that a hire runs; it is off again on every way out.
struct HireRunning {
    explicit HireRunning(shell::Globals& g) : g_(g) { g_.j_priem = 1; }
    ~HireRunning() { g_.j_priem = 0; }
    HireRunning(const HireRunning&) = delete;
    HireRunning& operator=(const HireRunning&) = delete;
    shell::Globals& g_;
};

orders::OrderSource employeeSource(CardSession& s, const char* numberField, const char* dateField)
{
    return {&data::declaredTable(u"vade"), &s.employee(), s.record(), QString::fromLatin1(numberField),
            QString::fromLatin1(dateField)};
}

documents::EmployerFacts currentEmployer(shell::Context& ctx)
{
    return documents::employerFacts(ctx.ws.find(u"chbas"), ctx.g.basaooo, ctx.g.basaooo1);
}

}  // namespace

void printHireOrder(CardSession& s)
{
    shell::Context& ctx = s.ctx;
    if (ctx.g.pripri != 1) {
        // The report prints the hire conditions and the declined name: missing ones are
        // asked for first.
        const bool conditionMissing = field(s, u"hara").isEmpty() || field(s, u"reshim").isEmpty() ||
                                      field(s, u"prodol").isEmpty() || field(s, u"osnov").isEmpty() ||
                                      s.employee().valueAt(s.record(), u"ispit").toInt() == 0;
        if (conditionMissing)
            openHireConditions(s);
        if (field(s, u"rpad").isEmpty())
            openFullNameCases(s);
        s.employee().go(s.record());
    }
    const bool withKtu = s.employee().valueAt(s.record(), u"ktu").toDouble() > 0;
    const HireOrderFacts facts = hireOrderFacts(s.employee(), s.record(), currentEmployer(ctx));
    orders::printOrder(ctx, s.window(),
                       {QStringLiteral("t1"), QStringLiteral("prikaz_t1"), hireOrderFields(facts),
                        hireOrderReport(facts, withKtu)},
                       orders::ReportRoute::AskTarget);
    s.employee().go(s.record());
}

void runHireOrder(CardSession& s)
{
    shell::Context& ctx = s.ctx;
    HireRunning running(ctx.g);
    data::WorkTable& vade = s.employee();
    const int recno = s.record();

    orders::OrderQuestion question;
    question.title = hireOrderTitle;
    question.person = staff::shortNameJoined(vade, recno);
    question.number = field(s, u"nprtru");
    question.date = vade.valueAt(recno, u"dapri").toDate();
    question.offerLabourBook = true;
    question.nextNumber = orders::offeredNumber(ctx, orders::Series::General, question.number);
    const std::optional<orders::OrderAnswer> answer = orders::askOrder(ctx, question);
    if (!answer)
        return;

    if (answer->registerOrder) {
        orders::OrderRequest request;
        request.title = hireOrderTitle;
        request.person = question.person;
        request.number = answer->number;
        request.date = answer->date;
        request.series = orders::Series::General;
        request.journal = orders::Journal::Orders;
        request.automaticNumber = ctx.g.avtoprik;
        request.offeredNumber = question.nextNumber;
        request.source = employeeSource(s, "nprtru", "dapri");
        if (answer->addLabourBookEntry) {
            orders::LabourBookEntry entry;
            entry.event = orders::LabourEvent::Hire;
            entry.employee = vade.valueAt(recno, u"nfam").toLongLong();
            entry.eventDate = vade.valueAt(recno, u"dattru").toDate();
            entry.department = field(s, u"spod");
            entry.position = field(s, u"doltru");
            entry.text = orders::hireEntryText(entry.department, entry.position);
            entry.secondJob = orders::isSecondJob(field(s, u"tmrtru"));
            request.labourBook = entry;
        }
        const data::Result<orders::RegisteredOrder> registered = orders::registerOrder(ctx, request);
        if (!registered.ok()) {
            ctx.errors.report(registered.status);
            return;
        }
        s.refresh();
    }
    printHireOrder(s);
}

void runLabourContract(CardSession& s)
{
    shell::Context& ctx = s.ctx;
    data::WorkTable& vade = s.employee();
    const int recno = s.record();
    const QString person = staff::fullName(vade, recno);
    const std::optional<QString> seriesNumber = orders::offeredNumber(ctx, orders::Series::Contract, field(s, u"ndtru"));
    ContractDialog dialog(ctx.prompter, person, field(s, u"ndtru"), vade.valueAt(recno, u"dztk").toDate(), seriesNumber,
                          s.window());
    if (ctx.prompter.exec(dialog) != QDialog::Accepted || !dialog.answer())
        return;
    const ContractAnswer answer = *dialog.answer();

    if (answer.registerContract) {
        // The term goes into the journal row, so it is asked before the contract is
        // registered; the number, the journal row and the series then change together.
        ContractTermDialog termDialog(ctx.prompter, vade.valueAt(recno, u"sdtru").toDate(), s.window());
        ctx.prompter.exec(termDialog);
        const QDate term = termDialog.term();
        if (term != vade.valueAt(recno, u"sdtru").toDate() && !s.employeeFields().put(QStringLiteral("sdtru"), term))
            return;

        orders::OrderRequest request;
        request.title = QStringLiteral("Трудовой договор");
        request.person = person;
        request.number = answer.number;
        request.date = answer.date;
        request.series = orders::Series::Contract;
        request.journal = orders::Journal::Contracts;
        request.automaticNumber = ctx.g.avtoprik;
        request.offeredNumber = seriesNumber;
        request.source = employeeSource(s, "ndtru", "dztk");
        request.contractPosition = field(s, u"doltru");
        request.contractTerm = term;
        const data::Result<orders::RegisteredOrder> registered = orders::registerOrder(ctx, request);
        if (!registered.ok()) {
            ctx.errors.report(registered.status);
            return;
        }
        s.refresh();
    }
    printLabourContract(s);
}

void printLabourContract(CardSession& s)
{
    data::WorkTable& vade = s.employee();
    const int recno = s.record();
    const LabourContractFacts facts = labourContractFacts(vade, recno, currentEmployer(s.ctx));
    produceCardDocument(s.ctx, QStringLiteral("dogovor"), QStringLiteral("dogovor"), {labourContractFields(facts)});
    vade.go(recno);
}

}  // namespace card
