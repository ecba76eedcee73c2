/*
 * Rebuilds the five case forms of an employee's full name from the name parts and sex in the
 * `vade` row and saves each to its own field.
 */
#include "register/full_name_cases.h"

#include "data/error_handler.h"
#include "data/schema.h"
#include "data/statements.h"
#include "data/work_table.h"
#include "data/workspace.h"
#include "documents/name_declension.h"
#include "register/employee_record.h"
#include "shell/context.h"

namespace reg {

bool redeclineEmployee(shell::Context& ctx, int vadeRecno)
{
    data::WorkTable& vade = ctx.ws.table(u"vade");
    if (vadeRecno <= 0)
        return true;
    const QString family = vade.valueAt(vadeRecno, u"family").toString().trimmed();
    const QString name = vade.valueAt(vadeRecno, u"name").toString().trimmed();
    const QString patronymic = vade.valueAt(vadeRecno, u"name1").toString().trimmed();
    // Without a surname or first name nothing is declined: the stored forms stay and the result is
    // true.
    if (family.isEmpty() || name.isEmpty())
        return true;
    const documents::Gender gender = documents::genderFromSex(vade.valueAt(vadeRecno, u"pol").toString(), patronymic);
    const std::array<QString, 5> forms = documents::declineFullName(family, name, patronymic, gender).list();
    const data::TableDef& table = data::declaredTable(u"vade");
    bool allTaken = true;
    // forms[k] goes to the field nameCaseFields()[k], so both must keep one order. A failed save
    // is reported and the rest are still tried; the result is then false.
    for (size_t k = 0; k < forms.size(); ++k) {
        const data::Status s =
            data::saveField(ctx.db, table, vade, vadeRecno, QString::fromUtf16(nameCaseFields()[k]), forms[k]);
        if (!s) {
            ctx.errors.report(s);
            allTaken = false;
        }
    }
    return allTaken;
}

}  // namespace reg
