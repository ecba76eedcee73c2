/*
 * Gathers the registration values from the given work row under their paired residence field
 * names, then hands them over as one update, so the address is not saved field by field.
 */
#include "card/residence_address.h"

#include "card/passport_page_boxes.h"
#include "data/rows/row_saving.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"

namespace card {

data::Status copyRegistrationToResidence(data::Database& db, data::WorkTable& vade, int recno)
{
    data::FieldValues residence;
    for (const passport_boxes::AddressPair& pair : passport_boxes::addressCopy())
        residence[QString::fromLatin1(pair.residence)] = vade.valueAt(recno, QString::fromLatin1(pair.registration));
    return data::updateRowAndWorkRow(db, data::declaredTable(u"vade"), vade, recno, residence);
}

}  // namespace card
