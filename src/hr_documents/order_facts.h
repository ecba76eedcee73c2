#pragma once

#include "documents/value_forms.h"

#include <QDate>
#include <QString>

namespace hr_documents {

// The employee an order of a personal-file section concerns, as the card opened it.
struct OrderEmployee {
    QString fullName;
    QString personnelNumber;
    QString department;
    QString position;
};

// An order's amount in roubles and kopecks, both empty for none: the order leaves the
// place to be written in rather than print a sum of nothing.
documents::RoublesKopecks amountOrNothing(double amount);

// "\"25\" декабря 2023 года": one day of an order's period.
QString quotedDay(const QDate& day);

}  // namespace hr_documents
