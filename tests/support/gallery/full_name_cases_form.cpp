/*
 * Opens the name cases form on one seeded man. The row goes to the database first, is then loaded
 * into ctx.ws, and its record number is given to both the global and the form.
 */
#include "gallery.h"

#include "card/full_name_cases_form.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "register/creation_template.h"
#include "shell/globals.h"
#include "staff/employee_record.h"

namespace {

// A man whose genitive was corrected by hand; the other cases are empty, so the form
// declines them as it opens and shows its hint.
std::unique_ptr<QWidget> casesForm(shell::Context& ctx)
{
    ctx.g.upravl = QStringLiteral("1");
    // A separate workspace for the count, which leaves ctx.ws untouched. The man is inserted only
    // when the load succeeds and vade has no rows at all.
    data::Workspace own;
    if (data::zapros(ctx.db, own, u"vade").ok() && own.table(u"vade").recordCount() == 0) {
        data::FieldValues row = reg::creationTemplate(ctx.g, reg::RowKind::Employee, 951, 951, QStringLiteral("12"));
        row[QStringLiteral("family")] = QStringLiteral("Петров-Водкин");
        row[QStringLiteral("name")] = QStringLiteral("Кузьма");
        row[QStringLiteral("name1")] = QStringLiteral("Сергеевич");
        // The only case given a value here; the template and these lines name no other.
        row[QStringLiteral("rpad")] = QStringLiteral("Петрова-Водкина Кузьмы Сергеевича");
        (void)data::insertRow(ctx.db, data::declaredTable(u"vade"), row);
    }
    (void)data::zapros(ctx.db, ctx.ws, u"vade");
    data::WorkTable& vade = ctx.ws.table(u"vade");
    vade.locate([](const data::WorkTable& v, int r) { return v.valueAt(r, u"nono").toLongLong() == 951; });
    ctx.g.nomrec = vade.recno();
    return std::make_unique<card::FullNameCasesForm>(ctx, vade.recno());
}

}  // namespace

// The function already has the maker's signature, so it is registered directly, without a lambda.
GALLERY_FORM("padeg", casesForm);
