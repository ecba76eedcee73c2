#include "sections/section_print.h"

#include "data/core/error_handler.h"
#include "hr_documents/list_document.h"
#include "hr_documents/list_members.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

namespace sections {

void printSectionList(shell::Context& ctx, const QString& member, bool allEmployees)
{
    const hr_documents::ListMember* list = hr_documents::findListMember(member);
    if (!list) {
        ctx.prompter.message(QStringLiteral("Документ в разработке"), 1.5);
        return;
    }
    hr_documents::ListContext context{ctx.g.progdir, ctx.ws, ctx.g.nomrec, ctx.g.upravl, ctx.g.bal1, ctx.g.norga1};
    const hr_documents::ListScope scope =
        allEmployees ? hr_documents::ListScope::AllEmployees : hr_documents::ListScope::OneEmployee;
    if (const data::Status printed = hr_documents::printSectionList(context, *list, scope, ctx.g.oof); !printed)
        ctx.errors.report(printed);
}

}  // namespace sections
