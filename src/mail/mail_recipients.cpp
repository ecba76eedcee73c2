/*
 * Turns the employee table into a list of people a message can go to, and derives department names
 * and a printable text from such a list. employeesWithAddress() reads the table, filters and
 * sorts; departmentsOf() and recipientList() work on whatever list they are given and do not touch
 * the table.
 */
#include "mail/mail_recipients.h"

#include "mail/mail_message.h"
#include "staff/employee_record.h"
#include "staff/row_kind.h"

#include <QCollator>
#include <QRegularExpression>

#include <algorithm>

namespace mail {

namespace {

// Gives Russian alphabetical order whatever the system's locale. Comparing by character code would
// put "Ё" before "А".
QCollator russianCollator()
{
    QCollator collator{QLocale(QLocale::Russian, QLocale::Russia)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

}  // namespace

QString firstMailAddress(const QString& field)
{
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    for (const QString& part : field.split(separators, Qt::SkipEmptyParts))
        if (isMailAddress(part))
            return part;
    return {};
}

std::vector<MailRecipient> employeesWithAddress(const data::WorkTable& vade, const QString& upravl)
{
    std::vector<MailRecipient> out;
    const staff::RowClassifier rows(vade, upravl);
    // Records are numbered from 1, so recordCount() itself is the last one.
    for (int recno = 1; recno <= vade.recordCount(); ++recno) {
        if (vade.isDeleted(recno) || !rows.working(vade, recno))
            continue;
        const QString address = firstMailAddress(vade.valueAt(recno, u"email").toString());
        if (address.isEmpty())
            continue;
        out.push_back({vade.valueAt(recno, u"nfam").toLongLong(), staff::shortName(vade, recno),
                       vade.valueAt(recno, u"spod").toString().trimmed(), address});
    }
    const QCollator collator = russianCollator();
    // Stable, so employees with equal names keep their order in the table.
    std::stable_sort(out.begin(), out.end(), [&](const MailRecipient& a, const MailRecipient& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return out;
}

QStringList departmentsOf(const std::vector<MailRecipient>& recipients)
{
    QStringList out;
    // Duplicates are found by exact comparison, case included, although the sorting below ignores
    // case.
    for (const MailRecipient& r : recipients)
        if (!r.department.isEmpty() && !out.contains(r.department))
            out << r.department;
    const QCollator collator = russianCollator();
    std::sort(out.begin(), out.end(), [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return out;
}

QString recipientList(const std::vector<MailRecipient>& recipients)
{
    QStringList parts;
    for (const MailRecipient& r : recipients)
        parts << QStringLiteral("%1 <%2>").arg(r.name, r.address);
    return parts.join(QStringLiteral(", "));
}

}  // namespace mail
