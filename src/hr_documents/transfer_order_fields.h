#pragma once

#include "documents/engine/field_table.h"
#include "documents/value_forms.h"
#include "hr_documents/employee_document_facts.h"
#include "hr_documents/order_report.h"
#include "hr_documents/order_facts.h"

#include <QString>

namespace data {
class WorkTable;
}

namespace hr_documents {

// What the transfer order T-5 prints of a row of `perev` and its employee.
struct TransferOrderFacts {
    EmployerFacts employer;
    QString number;  // npri
    QString date;    // dapri
    QString from;    // dperev
    QString to;      // srokper, a temporary transfer's end
    OrderEmployee employee;
    QString kind;    // vidper
    QString oldDepartment, oldPosition;
    QString reason;  // svperev
    QString newDepartment, newPosition;
    documents::RoublesKopecks salary;     // empty for none
    documents::RoublesKopecks allowance;  // likewise
    QString ground;  // osnov
};
TransferOrderFacts transferOrderFacts(const data::WorkTable& perev, int recno, const OrderEmployee& employee,
                                      const EmployerFacts& employer);
// The fields of the T-5 template `t5`.
documents::engine::FieldTable transferOrderFields(const TransferOrderFacts& facts);

// What the salary-change order prints of a period of `oklad` and its employee.
struct SalaryOrderFacts {
    EmployerFacts employer;
    QString number;  // npri
    QString date;    // dapri
    QString title;   // salaryOrderTitle of `tema`
    OrderEmployee employee;
    QString from, to;  // dat1, dat2
    documents::RoublesKopecks salary;  // empty for none
    QString rate;        // the rate, empty for none
    QString allowances;  // "надбавка 10,00 % — 4 520,08 руб.; доп. надбавка 2 …"
    QString ktu;         // the KTU coefficient, empty for none
    QString content;     // soder
};
SalaryOrderFacts salaryOrderFacts(const data::WorkTable& oklad, int recno, const OrderEmployee& employee,
                                  const EmployerFacts& employer);
// The salary order's title: the period's topic, «Приказ об изменении оклада» for a period
// without one. Its dialog, its journal row and its print all name the order so.
QString salaryOrderTitle(const QString& topic);
// The fields of the template `okl`.
documents::engine::FieldTable salaryOrderFields(const SalaryOrderFacts& facts);

// The transfer order as a report: the layout `t5`.
OrderReport transferOrderReport(const TransferOrderFacts& facts);

}  // namespace hr_documents
