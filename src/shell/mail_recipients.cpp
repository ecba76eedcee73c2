/*
 * Picks the employees who can be written to and prepares them for the mailing.
 * `employeesWithAddress` walks the card table, keeps the working staff of one organisation and
 * takes the first valid address of each. The other functions work on its result: the department
 * names for a choice, and the recipients as one line of text. Names and departments are sorted by
 * the same Russian collation.
 */
#include "shell/mail_recipients.h"

#include "shell/employee_names.h"
#include "shell/mail_message.h"

#include <QCollator>
#include <QRegularExpression>

#include <algorithm>

namespace shell {

namespace {

// A record counts when it is not deleted, has a non-zero `nfam`, is not marked `his`, holds no
// valid `duvol` date and its `nfil` equals `upravl`, blanks at the ends aside.
bool isWorkingEmployee(const data::WorkTable& vade, int recno, const QString& upravl)
{
    return !vade.isDeleted(recno) && vade.valueAt(recno, u"nfam").toLongLong() != 0
           && !vade.valueAt(recno, u"his").toBool() && !vade.valueAt(recno, u"duvol").toDate().isValid()
           && vade.valueAt(recno, u"nfil").toString().trimmed() == upravl.trimmed();
}

QCollator russianCollator()
{
    QCollator collator{QLocale(QLocale::Russian, QLocale::Russia)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

}  // namespace

QString firstMailAddress(const QString& field)
{
    // A run of separators counts as one, so a comma followed by a blank makes no empty part.
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    for (const QString& part : field.split(separators, Qt::SkipEmptyParts))
        if (isMailAddress(part))
            return part;
    return {};
}

std::vector<MailRecipient> employeesWithAddress(const data::WorkTable& vade, const QString& upravl)
{
    std::vector<MailRecipient> out;
    // Records are numbered from 1, up to and including the count.
    for (int recno = 1; recno <= vade.recordCount(); ++recno) {
        if (!isWorkingEmployee(vade, recno, upravl))
            continue;
        const QString address = firstMailAddress(vade.valueAt(recno, u"email").toString());
        // An employee without a usable address is left out silently.
        if (address.isEmpty())
            continue;
        out.push_back({vade.valueAt(recno, u"nfam").toLongLong(), shortName(vade, recno),
                       vade.valueAt(recno, u"spod").toString().trimmed(), address});
    }
    const QCollator collator = russianCollator();
    // Stable, so employees whose names compare equal stay in record order.
    std::stable_sort(out.begin(), out.end(), [&](const MailRecipient& a, const MailRecipient& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return out;
}

QStringList departmentsOf(const std::vector<MailRecipient>& recipients)
{
    QStringList out;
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
    // Both places are filled in a single `arg` call, so a name that itself contains "%2" is not
    // filled in again.
    for (const MailRecipient& r : recipients)
        parts << QStringLiteral("%1 <%2>").arg(r.name, r.address);
    return parts.join(QStringLiteral(", "));
}

}  // namespace shell
