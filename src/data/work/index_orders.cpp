/*
 * Gives a working table the sort orders that can later be selected by tag, chosen by the table's
 * name. The fields of a tag are listed by precedence, and a table not named here is left without
 * tags.
 */
#include "data/work/index_orders.h"

namespace data {

void defineIndexOrders(WorkTable& t)
{
    // Lowered so that the comparisons below hold however the table's name is written.
    const QString name = t.name().toLower();
    if (name == QLatin1String("vade")) {
        t.defineTag(vade_order::kSurname, {QStringLiteral("family"), QStringLiteral("name"), QStringLiteral("name1")});
        // The one order of `vade` with a single field.
        t.defineTag(vade_order::kPersonnelNumber, {QStringLiteral("tn")});
        t.defineTag(vade_order::kPosition, {QStringLiteral("doltru"), QStringLiteral("family")});
        t.defineTag(vade_order::kName, {QStringLiteral("name"), QStringLiteral("family")});
        t.defineTag(vade_order::kPatronymic, {QStringLiteral("name1"), QStringLiteral("family")});
        t.defineTag(vade_order::kDepartment, {QStringLiteral("spod"), QStringLiteral("family")});
        t.defineTag(vade_order::kHireDate, {QStringLiteral("dattru"), QStringLiteral("family")});
        // Vacancies are listed by department, then position.
        t.defineTag(vade_order::kVacancies, {QStringLiteral("spod"), QStringLiteral("doltru")});
        t.defineTag(vade_order::kDismissalDate, {QStringLiteral("duvol"), QStringLiteral("family")});
    } else if (name == QLatin1String("login")) {
        // Tags belong to their table: "1" is `userid` here but the surname in `vade`.
        t.defineTag(QStringLiteral("1"), {QStringLiteral("userid")});
    } else if (name == QLatin1String("spdoll")) {
        t.defineTag(QStringLiteral("1"), {QStringLiteral("nam")});
        // Sorts as tag "1" does, so either tag selects the order by name.
        t.defineTag(QStringLiteral("N1"), {QStringLiteral("nam")});
        t.defineTag(QStringLiteral("N2"), {QStringLiteral("nn")});
    } else if (name == QLatin1String("spstpod")) {
        t.defineTag(QStringLiteral("1"), {QStringLiteral("nam")});
    } else if (name == QLatin1String("vidot")) {
        t.defineTag(QStringLiteral("N1"), {QStringLiteral("nn1")});
    }
}

}  // namespace data
