/*
 * Gives a table its named sort orders, picked by the table's name: each tag stands for a list of
 * columns, the leading one first. A table with no branch here leaves without any tag and without
 * an error.
 */
#include "data/index_orders.h"

namespace data {

void defineIndexOrders(WorkTable& t)
{
    // The literals below are lower case and compared exactly, so a table named "VADE" matches only
    // because of this step.
    const QString name = t.name().toLower();
    if (name == QLatin1String("vade")) {
        t.defineTag(QStringLiteral("1"), {QStringLiteral("family"), QStringLiteral("name"), QStringLiteral("name1")});
        t.defineTag(QStringLiteral("2"), {QStringLiteral("tn")});
        // family comes second to order the rows that share one doltru value; tags 4 to 7 and 9 use
        // it the same way.
        t.defineTag(QStringLiteral("3"), {QStringLiteral("doltru"), QStringLiteral("family")});
        t.defineTag(QStringLiteral("4"), {QStringLiteral("name"), QStringLiteral("family")});
        t.defineTag(QStringLiteral("5"), {QStringLiteral("name1"), QStringLiteral("family")});
        t.defineTag(QStringLiteral("6"), {QStringLiteral("spod"), QStringLiteral("family")});
        t.defineTag(QStringLiteral("7"), {QStringLiteral("dattru"), QStringLiteral("family")});
        // Vacancies are listed by department, then position.
        t.defineTag(QStringLiteral("8"), {QStringLiteral("spod"), QStringLiteral("doltru")});
        t.defineTag(QStringLiteral("9"), {QStringLiteral("duvol"), QStringLiteral("family")});
    } else if (name == QLatin1String("login")) {
        t.defineTag(QStringLiteral("1"), {QStringLiteral("userid")});
    } else if (name == QLatin1String("spdoll")) {
        t.defineTag(QStringLiteral("1"), {QStringLiteral("nam")});
        // Same column as tag 1, so either tag gives the nam order.
        t.defineTag(QStringLiteral("N1"), {QStringLiteral("nam")});
        t.defineTag(QStringLiteral("N2"), {QStringLiteral("nn")});
    } else if (name == QLatin1String("spstpod")) {
        t.defineTag(QStringLiteral("1"), {QStringLiteral("nam")});
    } else if (name == QLatin1String("vidot")) {
        // There is no tag 1 for this table, unlike the others here.
        t.defineTag(QStringLiteral("N1"), {QStringLiteral("nn1")});
    }
}

}  // namespace data
