#pragma once

#include "documents/value_forms.h"
#include "hr_documents/employee_document_facts.h"

#include <QString>

#include <vector>

namespace hr_documents {

// One line of an order printed as a report: the caption and the fact beside it.
struct OrderReportLine {
    QString caption;
    QString fact;
    bool operator==(const OrderReportLine&) const = default;
};

// An order printed as a report of captions and values, when the settings print orders so
// or the order has no template: the layout and title, the employer and the order's number
// and date that head it, and its lines in their order. Every order's lines are made beside
// its template fields (`hireOrderReport`, `awardOrderReport` …); the orders' print lays them
// out under one header and over the signatures.
struct OrderReport {
    QString layout;  // the list-report layout: t1, t8 …
    QString title;
    EmployerFacts employer;
    QString number;
    QString date;
    std::vector<OrderReportLine> lines;
};

// An amount as a report's line prints it, "45 000 руб. 50 коп.", empty for none.
QString amountLine(const documents::RoublesKopecks& amount);

}  // namespace hr_documents
