#pragma once

#include "documents/engine/field_table.h"
#include "hr_documents/employee_document_facts.h"
#include "hr_documents/order_report.h"

#include <QDate>
#include <QString>

namespace data {
class WorkTable;
}

namespace hr_documents {

// The days of one vacation as its row stores them after the holiday extension: the first
// day, the end of the main part, the start of the additional part and the end of the
// whole vacation. The end is always the recalculated `okonch`, so a total typed into the
// row that disagrees with its parts never moves it; a row without an additional part ends
// its main part there too.
struct VacationDays {
    QDate first;
    QDate mainEnd;
    QDate additionalStart;
    QDate last;
};
VacationDays vacationDays(const data::WorkTable& otpusk1, int recno);

// с "25" декабря 2023 года по "10" января 2024 года; empty when either date is missing,
// so the order leaves the line for the pen.
QString periodPhrase(const QDate& from, const QDate& to);

// What the order T-6 prints of a vacation row and its employee.
struct VacationOrderFacts {
    EmployerFacts employer;
    QString number;  // plus
    QString date;    // dapri
    QString employee;  // the full name in the dative when the card keeps it
    QString personnelNumber;
    QString department;
    QString position;
    QString workingYear;  // period1 … period2
    QString mainKind;     // empty, with the days and the period, for a vacation without a main part
    QString mainDays;
    QString mainPeriod;
    QString additionalKind;  // likewise for the additional part
    QString additionalDays;
    QString additionalPeriod;
    QString totalDays;
    QString wholePeriod;
};
// `employeeRecno` is the employee's row of `vade`, 0 when the table does not hold it.
VacationOrderFacts vacationOrderFacts(const data::WorkTable& otpusk1, int recno, const data::WorkTable* vade,
                                      int employeeRecno, const QString& fullName, const EmployerFacts& employer);

// The fields of the T-6 template `t6`.
documents::engine::FieldTable vacationOrderFields(const VacationOrderFacts& facts);

// The title the vacation order is journalled under.
QString vacationOrderTitle();
// The vacation order as a report: the layout `t6`; each part's days with the word that
// agrees with their count, a part without days left out.
OrderReport vacationOrderReport(const VacationOrderFacts& facts);

}  // namespace hr_documents
