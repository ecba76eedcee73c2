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
// Who signs for the employer in a contract's preamble: "генерального директора Сидорова
// Петра Ильича" when the organisation keeps the genitive forms, else the head as written,
// "руководителя" when neither is known.
QString employerSignatory(const EmployerFacts& employer);
// "паспорт 4510 123456 выдан ОВД … 01.06.2010" from the passport of a `vade` row; empty
// when the row holds none.
QString passportText(const data::WorkTable& vade, int recno);

// A date as the documents print it ("02.03.2020"), empty for none.
QString documentDate(const QVariant& value);
// An amount split into roubles and kopecks, rounded once in kopecks: 950.999 → "951", "00".
struct RoublesKopecks {
    QString roubles;
    QString kopecks;
};
RoublesKopecks roublesKopecks(double amount);

}  // namespace documents
