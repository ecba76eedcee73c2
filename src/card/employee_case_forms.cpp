#include "card/employee_case_forms.h"

#include "card/card_session.h"
#include "data/core/error_handler.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "staff/directory_pick.h"
#include "ui/field_binder.h"
#include "ui/prompter.h"

namespace card {

void editEmployeeDirectoryCases(CardSession& session, staff::DirectoryKind kind)
{
    shell::Context& ctx = session.ctx;
    const QString name = staff::currentName(session.employee(), session.record(), kind);
    const QString notFound = kind == staff::DirectoryKind::Departments
                                 ? QStringLiteral("Выберите отдел из справочника")
                                 : QStringLiteral("Выберите должность из справочника");
    if (name.isEmpty()) {
        ctx.prompter.message(notFound, 2);
        return;
    }
    if (const data::Status s = staff::loadDirectory(ctx.db, ctx.ws, kind); !s.ok()) {
        ctx.errors.report(s);
        return;
    }
    data::WorkTable& directory = ctx.ws.table(staff::directoryTraits(kind).table);
    const bool found = directory.locate([&name](const data::WorkTable& t, int recno) {
        return t.valueAt(recno, u"nam").toString().trimmed() == name;
    });
    if (!found) {
        ctx.prompter.message(notFound, 2);
        return;
    }
    const int recno = directory.recno();
    if (ctx.hooks.editDirectoryCases)
        ctx.hooks.editDirectoryCases(ctx, kind, recno);
    const staff::CaseForms cases = staff::pickFromRow(directory, recno).cases;
    const QString values[] = {cases.genitive, cases.dative, cases.accusative, cases.instrumental,
                              cases.prepositional};
    const QStringList& fields = staff::directoryTraits(kind).vadeCases;
    for (int i = 0; i < fields.size() && i < 5; ++i)
        session.employeeFields().put(fields.at(i), values[i]);
    session.formClosed();
}

}  // namespace card
