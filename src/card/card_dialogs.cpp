#include "card/card_dialogs.h"

#include "card/card_session.h"
#include "card/extra_allowances_form.h"
#include "card/extra_documents_form.h"
#include "card/hire_conditions_form.h"
#include "card/job_description_form.h"
#include "card/military_information_form.h"
#include "card/service_calculation_form.h"
#include "data/work/work_table.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/employee_record.h"
#include "ui/prompter.h"

namespace card {

namespace {

// The employee whose form opens, for the forms that read the card context.
void nameTheEmployee(CardSession& session)
{
    data::WorkTable& vade = session.employee();
    session.ctx.g.norga1 = staff::fullName(vade, session.record());
    session.ctx.g.bal1 = vade.integer(u"nfam");
}

// The dialog modally over the card; afterwards the card shows what it wrote and the
// employee's row is current again.
template <class Form, class... Args>
void run(CardSession& session, Args... args)
{
    {
        Form form(session, args...);
        session.ctx.prompter.exec(form);
    }
    session.employee();
    session.refresh();
    session.formClosed();
}

}  // namespace

void openHireConditions(CardSession& session)
{
    nameTheEmployee(session);
    run<HireConditionsForm>(session, session.editing());
}

void openHireConditionsToFill(CardSession& session)
{
    nameTheEmployee(session);
    run<HireConditionsForm>(session, true);
}

void openExtraAllowances(CardSession& session)
{
    run<ExtraAllowancesForm>(session);
}

void openJobDescription(CardSession& session)
{
    run<JobDescriptionForm>(session);
}

void openExtraDocuments(CardSession& session)
{
    run<ExtraDocumentsForm>(session);
}

void openServiceCalculation(CardSession& session)
{
    nameTheEmployee(session);
    run<ServiceCalculationForm>(session);
}

void openMilitaryInformation(CardSession& session)
{
    run<MilitaryInformationForm>(session);
}

}  // namespace card
