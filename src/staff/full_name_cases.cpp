#include "staff/full_name_cases.h"

#include "data/core/error_handler.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "staff/employee_record.h"

namespace staff {

bool redeclineEmployee(data::Database& db, data::WorkTable& vade, data::ErrorHandler& errors, int vadeRecno)
{
    if (vadeRecno <= 0)
        return true;
    if (vade.valueAt(vadeRecno, u"family").toString().trimmed().isEmpty()
        || vade.valueAt(vadeRecno, u"name").toString().trimmed().isEmpty())
        return true;
    const std::array<QString, 5> forms = nameCaseForms(vade, vadeRecno);
    const data::TableDef& table = data::declaredTable(u"vade");
    bool allTaken = true;
    for (size_t k = 0; k < forms.size(); ++k) {
        const data::Status s =
            data::saveField(db, table, vade, vadeRecno, QString::fromUtf16(nameCaseFields()[k]), forms[k]);
        if (!s) {
            errors.report(s);
            allTaken = false;
        }
    }
    return allTaken;
}

}  // namespace staff
