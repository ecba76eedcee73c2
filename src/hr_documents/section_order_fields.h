#pragma once

#include "documents/engine/field_table.h"
#include "documents/value_forms.h"
#include "hr_documents/employee_document_facts.h"
#include "hr_documents/order_facts.h"
#include "hr_documents/order_report.h"

#include <QDate>
#include <QString>

namespace data {
class WorkTable;
}

namespace hr_documents {

// What the orders of four personal-file sections print, each of one row of the section's
// working table, its employee and the employer: the award order T-11 (`poosh`), the
// penalty order (`vsiska`), the business-trip order T-9 (`koma`) and the order of a second
// job (`spsovmest`, which has no template and prints as its report only).

struct AwardOrderFacts {
    EmployerFacts employer;
    OrderEmployee employee;
    QString number;  // ndoc
    QString date;    // datpoo
    QString motive;  // svpoosh, on one line
    QString kind;    // vidpoosh
    QString amountInWords;  // empty, with the digits, for an award without a sum
    documents::RoublesKopecks amount;
    QString ground;  // osnov
};
AwardOrderFacts awardOrderFacts(const data::WorkTable& poosh, int recno, const OrderEmployee& employee,
                                const EmployerFacts& employer);
// The fields of the T-11 template `t11`.
documents::engine::FieldTable awardOrderFields(const AwardOrderFacts& facts);

struct PenaltyOrderFacts {
    EmployerFacts employer;
    OrderEmployee employee;
    QString number;  // ndoc
    QString date;    // datvsi
    QString title;   // svvsi
    QString kind;    // vidvsi
    QString reason;  // prich and the day of the event
    QString ground;  // osnov and the act
};
PenaltyOrderFacts penaltyOrderFacts(const data::WorkTable& vsiska, int recno, const OrderEmployee& employee,
                                    const EmployerFacts& employer);
// The fields of the template `vzysk`.
documents::engine::FieldTable penaltyOrderFields(const PenaltyOrderFacts& facts);

struct TripOrderFacts {
    EmployerFacts employer;
    OrderEmployee employee;
    QString number;       // prikaz
    QString date;         // dapri
    QString destination;  // kuda and orgas
    qint64 days = 0;      // koldn
    QString period;       // sdat … podat
    QString aim;          // sel
    QString funding;      // za
    QString ground;       // osn
};
TripOrderFacts tripOrderFacts(const data::WorkTable& koma, int recno, const OrderEmployee& employee,
                              const EmployerFacts& employer);
// The fields of the T-9 template `t9`.
documents::engine::FieldTable tripOrderFields(const TripOrderFacts& facts);

struct SecondJobOrderFacts {
    EmployerFacts employer;
    OrderEmployee employee;
    QString number;  // npri
    QString date;    // dapri
    QString kind;    // vid
    QString department;  // spod of the second job
    QString position;    // dol
    QString rate;        // stav, empty for none
    QString period;      // per1 … per2
};
SecondJobOrderFacts secondJobOrderFacts(const data::WorkTable& spsovmest, int recno, const OrderEmployee& employee,
                                        const EmployerFacts& employer);

// The trip's period as the trip order writes it: с "1" марта 2024 года по "3" марта 2024
// года. A missing date leaves its half out; with neither date the phrase is empty.
QString tripPeriodPhrase(const QDate& from, const QDate& to);

// The award, trip and second-job orders as reports: the layouts `t11`, `t9` and
// `prikaz_sovmest`. The second job's report leaves out the lines it has nothing for.
OrderReport awardOrderReport(const AwardOrderFacts& facts);
OrderReport tripOrderReport(const TripOrderFacts& facts);
OrderReport secondJobOrderReport(const SecondJobOrderFacts& facts);

}  // namespace hr_documents
