/*
 * Sends a report to the preview or, after the printer dialog is accepted, lays it out as a text
 * document and prints that.
 */
#include "shell/report_printer.h"

#include "ui/prompter.h"

#include <QDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace shell {

void printReport(ui::Prompter& prompter, QWidget* parent, const ui::Report& report, bool preview)
{
    if (preview) {
        ui::showReport(prompter, parent, report);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // Page size, orientation and name are set before the dialog is built on this printer, so it
    // starts from them and the user can still change them.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(report.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(report.title);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setWindowTitle(QStringLiteral("Печать"));
    if (prompter.exec(dialog) != QDialog::Accepted)
        return;
    // Filled only after acceptance, so a cancelled dialog costs no layout work.
    QTextDocument document;
    ui::fillDocument(document, report);
    document.print(&printer);
}

}  // namespace shell
