#include "staff/vacation_row.h"

#include "data/row_saving.h"
#include "data/schema.h"
#include "data/statements.h"
#include "data/work_table.h"
#include "staff/vacation_days.h"

namespace staff {

data::Status recalculateVacationRow(data::Database& db, const HolidayCalendar& calendar, data::WorkTable& otpusk1,
                                    int recno)
{
    const VacationSpan span =
        vacationSpan(vacationPartsOf(otpusk1, recno), calendar, otpusk1.valueAt(recno, u"okonch").toDate());
    const data::FieldValues laidOut{{QStringLiteral("vsego"), qint64{span.total}},
                                    {QStringLiteral("okonch"), span.end},
                                    {QStringLiteral("pmm1"), span.mainEnd},
                                    {QStringLiteral("pmm2"), span.extraStart}};
    data::FieldValues changed;
    for (const auto& [field, value] : laidOut) {
        const QVariant present = otpusk1.valueAt(recno, field);
        const bool same = value.typeId() == QMetaType::QDate ? present.toDate() == value.toDate()
                                                              : present.toLongLong() == value.toLongLong();
        if (!same)
            changed[field] = value;
    }
    if (changed.empty())
        return {};
    return data::updateRowAndWorkRow(db, data::declaredTable(u"otpusk1"), otpusk1, recno, changed);
}

}  // namespace staff
