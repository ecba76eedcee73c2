#pragma once

#include "documents/engine/field_table.h"
#include "documents/value_forms.h"
#include "hr_documents/employee_document_facts.h"
#include "hr_documents/order_documents.h"
#include "hr_documents/order_facts.h"
#include "hr_documents/order_report.h"
#include "data/core/status.h"
#include "ui/report.h"

#include <QString>

#include <optional>

class QWidget;

namespace shell {
struct Context;
}

namespace orders {

// The employee an order of a personal-file section concerns, as the card opened it:
// `bal1` and `norga1`, read in `vade` at `nomrec` (or, should that row no longer be the
// employee's, at the employee's current row).
hr_documents::OrderEmployee orderEmployee(shell::Context& ctx);
// The employer that issues the order: the current organisation (`basaooo`) as its row of
// `chbas` describes it.
hr_documents::EmployerFacts currentEmployer(shell::Context& ctx);

// One order as it prints, made by its row of hr_documents' table of orders.
using OrderPrint = hr_documents::OrderDocument;

// An order laid out as a list report, every order alike: its layout name and title; under
// the title the employer's name and the line of the number and date, each half only when
// there is one and the line only when there is either; the two columns of its lines; under
// them the lines of the head's and the employee's signatures.
ui::Report orderReport(const hr_documents::OrderReport& order);

// How the list report of an order goes out: straight to the preview, or first through
// the choice between preview and printer.
enum class ReportRoute { Preview, AskTarget };

// What an order prints from: our template (empty for an order without one) and whether it
// has a list report, as its row of hr_documents' table of orders says.
struct OrderPrintSource {
    QString templateName;
    QString baseName;
    bool hasReport = false;
};
template <class Facts>
OrderPrintSource printSourceOf(const hr_documents::OrderRecipe<Facts>& recipe)
{
    return {recipe.templateName.toString(), recipe.baseName.toString(), recipe.report != nullptr};
}

// Whether the order can be printed as the settings ask: its template is there when it prints
// from its template (printOrder), else nothing is needed. The failure is the one its print
// would give.
data::Status findOrderTemplate(shell::Context& ctx, const OrderPrintSource& source);

// Prints an order: from our template into the word processor of the user's setting when
// orders print as documents (`pripri` 1) or the order has no report, otherwise (and for an
// order that has no template) as its list report. A document that could not be made is
// told to the user.
void printOrder(shell::Context& ctx, QWidget* parent, const OrderPrint& print, ReportRoute route);

}  // namespace orders
