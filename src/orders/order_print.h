#pragma once

#include "documents/engine/field_table.h"
#include "ui/report.h"

#include <QString>

#include <utility>
#include <vector>

class QWidget;

namespace shell {
struct Context;
}

namespace orders {

// One order as it prints: the lines of its facts (caption, value), from which both the
// numbered fields of our template and the list report are made, so the two never differ.
struct OrderPrint {
    QString templateName;  // t5, okl
    QString baseName;      // the document under shabl/
    QString reportName;    // the list report's layout name
    QString title;         // the list report's title
    QStringList headerLines;
    documents::engine::FieldTable fields;
    std::vector<std::pair<QString, QString>> lines;
    QStringList footerLines;
};

ui::Report orderReport(const OrderPrint& order);

// Prints an order: with `pripri` 1 from our template into the word processor of the
// setting, otherwise as the list report — straight to the preview when
// `straightToPreview`, else to the target the user chooses (nothing when he declines).
void printOrder(shell::Context& ctx, const OrderPrint& order, bool straightToPreview);
// The same for an order whose report is laid out by its own facts.
void printOrder(shell::Context& ctx, const QString& templateName, const QString& baseName,
                const documents::engine::FieldTable& fields, const ui::Report& report, bool straightToPreview,
                QWidget* parent);
// The list-report half of it, for an order that asks for more before its report.
void printOrderReport(shell::Context& ctx, const ui::Report& report, bool straightToPreview, QWidget* parent);

// An amount as an order prints it in roubles and kopecks ("1500", "00").
std::pair<QString, QString> roublesAndKopecks(double amount);

}  // namespace orders
