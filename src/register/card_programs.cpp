#include "register/card_programs.h"

#include "register/case_forms_form.h"
#include "register/directory_form.h"
#include "register/dismissal_form.h"
#include "shell/context.h"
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
    hooks.pickVacationType = [](shell::Context& ctx) { return pickVacationType(ctx); };
    hooks.pickFromSmallDirectory = [](shell::Context& ctx, QStringView table) {
        return pickFromSmallDirectory(ctx, table);
    };
}

}  // namespace reg
