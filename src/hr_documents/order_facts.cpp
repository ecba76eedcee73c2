/*
 * Puts an order's amounts and days into the form its text needs.
 */
#include "hr_documents/order_facts.h"

#include <cmath>

namespace hr_documents {

documents::RoublesKopecks amountOrNothing(double amount)
{
    // Rounding to kopecks comes first, so 0.004 counts as none and 0.01 is printed.
    return std::llround(amount * 100) == 0 ? documents::RoublesKopecks{} : documents::roublesKopecks(amount);
}

QString quotedDay(const QDate& day)
{
    return QStringLiteral("\"%1\" %2 %3 года").arg(QString::number(day.day()), documents::monthGenitive(day),
                                                  QString::number(day.year()));
}

}  // namespace hr_documents
