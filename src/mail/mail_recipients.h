#pragma once

#include "data/work/work_table.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace mail {

// An employee a message can go to.
struct MailRecipient {
    qint64 nfam = 0;
    QString name;        // short name, "Иванов И. И."
    QString department;  // `spod`, trimmed
    QString address;
};

// The address to write to from an e-mail field, which people fill with one address or
// several separated by commas, semicolons or blanks: the first well-formed one, or an
// empty text when there is none.
QString firstMailAddress(const QString& field);

// The organisation's working employees (not dismissed, no history snapshot, no vacancy)
// with an address to write to, in the order of their names.
std::vector<MailRecipient> employeesWithAddress(const data::WorkTable& vade, const QString& upravl);

// The departments of the recipients, each once, in alphabetical order.
QStringList departmentsOf(const std::vector<MailRecipient>& recipients);

// "Иванов И. И. <ivanov@example.ru>, Петрова А. С. <petrova@example.ru>": how the archive
// and the form list the recipients.
QString recipientList(const std::vector<MailRecipient>& recipients);

}  // namespace mail
