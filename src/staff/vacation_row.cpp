/*
 * Works out which derived columns of a vacation row no longer match its layout on the holiday
 * calendar. All three entry points build the row's parts and hand them to one comparison, which
 * returns just the differing fields. One tries a pending edit, one only reports, and one writes
 * the differences to the server and the row.
 */
#include "staff/vacation_row.h"

#include "data/rows/row_saving.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "staff/vacation_days.h"

namespace staff {

namespace {

// The laid-out fields of row `recno`, were its parts `parts`, that differ from what it holds.
data::FieldValues laidOutChanges(const VacationParts& parts, const HolidayCalendar& calendar,
                                 const data::WorkTable& otpusk1, int recno)
{
    // The stored last day is an input to the layout as well as one of the fields compared below.
    const VacationSpan span = vacationSpan(parts, calendar, otpusk1.valueAt(recno, u"okonch").toDate());
    const data::FieldValues laidOut{{QStringLiteral("vsego"), qint64{span.total}},
                                    {QStringLiteral("okonch"), span.end},
                                    {QStringLiteral("pmm1"), span.mainEnd},
                                    {QStringLiteral("pmm2"), span.extraStart}};
    data::FieldValues changed;
    for (const auto& [field, value] : laidOut) {
        const QVariant present = otpusk1.valueAt(recno, field);
        // Dates are compared as dates and the day total as an integer, so an empty stored date
        // equals an empty computed one, and an empty stored total equals 0.
        const bool same = value.typeId() == QMetaType::QDate ? present.toDate() == value.toDate()
                                                              : present.toLongLong() == value.toLongLong();
        if (!same)
            changed[field] = value;
    }
    return changed;
}

}  // namespace

data::FieldValues vacationRowLayoutWith(const HolidayCalendar& calendar, const data::WorkTable& otpusk1, int recno,
                                        const QString& field, const QVariant& value)
{
    // The edit is applied to this local copy; the working row keeps its old value. If koldn goes
    // from 14 to 20, the layout is computed for 20 while the row still holds 14.
    VacationParts parts = vacationPartsOf(otpusk1, recno);
    if (field == u"nach")
        parts.start = value.toDate();
    else if (field == u"koldn")
        parts.mainDays = static_cast<int>(value.toLongLong());
    else if (field == u"dopot")
        parts.extraDays = static_cast<int>(value.toLongLong());
    else if (field == u"vidot")
        parts.mainType = value.toString();
    else if (field == u"neop")
        parts.mainUnpaid = value.toBool();
    else if (field == u"dop3")
        parts.extraType = value.toString();
    else if (field == u"neop1")
        parts.extraUnpaid = value.toBool();
    else
        return {};
    // The result holds derived fields only, never the edited field itself, so the caller has to
    // write that value along with them.
    return laidOutChanges(parts, calendar, otpusk1, recno);
}

data::FieldValues vacationRowLayoutDifferences(const HolidayCalendar& calendar, const data::WorkTable& otpusk1,
                                               int recno)
{
    return laidOutChanges(vacationPartsOf(otpusk1, recno), calendar, otpusk1, recno);
}

data::Status recalculateVacationRow(data::Database& db, const HolidayCalendar& calendar, data::WorkTable& otpusk1,
                                    int recno)
{
    const data::FieldValues changed = laidOutChanges(vacationPartsOf(otpusk1, recno), calendar, otpusk1, recno);
    if (changed.empty())
        return {};
    return data::updateRowAndWorkRow(db, data::declaredTable(u"otpusk1"), otpusk1, recno, changed);
}

}  // namespace staff
