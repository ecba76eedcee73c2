#include "register/card_programs.h"

#include "register/case_forms_form.h"
#include "register/directory_form.h"
#include "register/dismissal_form.h"
#include "register/vacancy_choice.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/directory_rows.h"

namespace reg {

void provideCardPrograms(shell::ProgramHooks& hooks)
{
    hooks.openDirectory = [](shell::Context& ctx, staff::DirectoryKind kind) {
        if (kind == staff::DirectoryKind::Departments)
            openDepartments(ctx);
        else
            openPositions(ctx);
    };
    hooks.editDirectoryCases = [](shell::Context& ctx, staff::DirectoryKind kind, int recno) {
        editCaseForms(ctx, kind, recno);
    };
    hooks.dismissEmployee = [](shell::Context& ctx, int vadeRecno) { runDismissal(ctx, vadeRecno); };
    hooks.pickPosition = [](shell::Context& ctx) { return pickPosition(ctx); };
    hooks.pickDepartment = [](shell::Context& ctx) { return pickDepartment(ctx); };
    hooks.pickVacancy = [](shell::Context& ctx) -> std::optional<int> {
        data::WorkTable* vade = ctx.ws.find(u"vade");
        if (!vade)
            return std::nullopt;
        // The picker shows `vade` in its vacancy view; the caller's view of it comes back.
        const data::WorkTable::Filter filter = vade->filter();
        const QString order = vade->order();
        const int recno = vade->recno();
        const int nomrec = ctx.g.nomrec;
        const std::optional<int> chosen = pickVacancy(ctx, VacancyFor::Transfer);
        vade->setFilter(filter);
        vade->setOrder(order);
        vade->go(recno);
        ctx.g.nomrec = nomrec;
        return chosen;
    };
    hooks.pickVacationType = [](shell::Context& ctx) { return pickVacationType(ctx); };
    hooks.pickFromSmallDirectory = [](shell::Context& ctx, QStringView table) {
        return pickFromSmallDirectory(ctx, table);
    };
}

}  // namespace reg
