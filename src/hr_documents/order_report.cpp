/*
 * Prints an amount as one line, where empty roubles alone make it empty.
 */
#include "hr_documents/order_report.h"

namespace hr_documents {

QString amountLine(const documents::RoublesKopecks& amount)
{
    return amount.roubles.isEmpty() ? QString() : QStringLiteral("%1 руб. %2 коп.").arg(amount.roubles, amount.kopecks);
}

}  // namespace hr_documents
