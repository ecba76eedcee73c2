#pragma once

#include <QDate>
#include <QString>

namespace data {
class WorkTable;
}

namespace documents {

// What the personnel documents of one employee print about the employer: the current
// organisation's row of `chbas`, empty texts when there is none.
struct EmployerFacts {
    QString name;      // the full name, else the short one
    QString okpo;
    QString address;   // city and address
    QString inn;
    QString kpp;
    QString headPosition;
    QString headName;  // "И.О. Фамилия"
    QString headPositionGenitive;
    QString headNameGenitive;  // surname, name, patronymic in the genitive
};
EmployerFacts employerFacts(const data::WorkTable* chbas, qint64 organisation, const QString& shortName);

// A date as the documents print it ("02.03.2020"), empty for none.
QString documentDate(const QVariant& value);
// The same with blanks in the places of the digits for none, "  .  .    ", where a line
// of a document keeps the shape of a date whether it has one or not.
QString documentDateOrBlanks(const QVariant& value);
// An amount with its two decimals after a comma, rounded once in hundredths: 1500.999 →
// "1501,00", 1.05 → "1,05", -2.5 → "-2,50"; no thousands separator.
QString decimalAmount(double amount);
// An amount split into roubles and kopecks, rounded once in kopecks: 950.999 → "951", "00".
struct RoublesKopecks {
    QString roubles;
    QString kopecks;
};
RoublesKopecks roublesKopecks(double amount);

}  // namespace documents
