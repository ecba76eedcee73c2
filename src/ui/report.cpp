/*
 * Renders a `Report` as HTML, loads it into a text document and either previews it or writes it to
 * PDF. Both outputs follow the same path: configure the printer, fill the document, fit it to the
 * printer's page, print. The fitting has to come after the printer is configured, since it reads
 * the page size and margins from it.
 */
#include "ui/report.h"

#include "ui/prompter.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTextDocument>

namespace ui {

namespace {

QString escaped(const QString& s) { return s.toHtmlEscaped(); }

void configure(QPrinter& printer, const Report& report)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(report.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The margins run left, top, right, bottom, with the left one wider. On portrait A4 this
    // leaves 210 - 15 - 12 = 183 mm by 297 - 12 - 12 = 273 mm for the report.
    printer.setPageMargins(QMarginsF(15, 12, 12, 12), QPageLayout::Millimeter);
    printer.setDocName(report.title);
}

}  // namespace

QString reportHtml(const Report& report)
{
    QString html = QStringLiteral("<html><body style=\"font-family:'DejaVu Sans'; font-size:9pt;\">");
    // Titles, captions, cells and extra lines all pass through `escaped`, so a "<" or "&" in the
    // data prints as itself and cannot break the table.
    html += QStringLiteral("<p align=\"center\" style=\"font-size:12pt;\"><b>") + escaped(report.title) + QStringLiteral("</b></p>");
    for (const QString& line : report.headerLines)
        html += QStringLiteral("<p align=\"center\">") + escaped(line) + QStringLiteral("</p>");
    html += QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" style=\"border-collapse:collapse;\"><thead><tr>");
    for (const Report::Column& c : report.columns) {
        html += QStringLiteral("<th bgcolor=\"#e8e8e8\"");
        if (c.width > 0)
            html += QStringLiteral(" width=\"%1%\"").arg(c.width);
        html += QLatin1Char('>') + escaped(c.caption) + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr></thead><tbody>");
    for (size_t r = 0; r < report.rows.size(); ++r) {
        // `marked` may be shorter than `rows`: with one entry and three rows, the last two print
        // plain.
        const bool bold = r < report.marked.size() && report.marked[r];
        html += QStringLiteral("<tr>");
        const QStringList& row = report.rows[r];
        // The columns decide how many cells a row has. With three columns, a row of two texts gets
        // an empty third cell, and a fourth text would be left out.
        for (size_t c = 0; c < report.columns.size(); ++c) {
            const QString cell = static_cast<qsizetype>(c) < row.size() ? row[static_cast<qsizetype>(c)] : QString();
            html += report.columns[c].right ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>");
            html += bold ? QStringLiteral("<b>") + escaped(cell) + QStringLiteral("</b>") : escaped(cell);
            html += QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</tbody></table>");
    for (const QString& line : report.footerLines)
        html += QStringLiteral("<p>") + escaped(line) + QStringLiteral("</p>");
    html += QStringLiteral("</body></html>");
    return html;
}

void fillDocument(QTextDocument& document, const Report& report)
{
    document.setHtml(reportHtml(report));
    // Set after `setHtml`, which replaces the document's content and its title.
    document.setMetaInformation(QTextDocument::DocumentTitle, report.title);
}

namespace {

// Without a page size of its own, printing adds two centimetres of margin on top of the
// printer's; lay the document out on the printer's page, in the units fonts are measured in.
void fitToPage(QTextDocument& document, const QPrinter& printer)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    const QRectF page = printer.pageRect(QPrinter::Inch);
    // The printable area in inches times the dots per inch gives the layout size. At 96 dpi, 183
    // by 273 mm is about 7.20 by 10.75 inches, or 692 by 1032 units.
    document.setPageSize(QSizeF(page.width() * dpi, page.height() * dpi));
    document.setDocumentMargin(0);
}

}  // namespace

void showReport(Prompter& prompter, QWidget* parent, const Report& report)
{
    QPrinter printer(QPrinter::HighResolution);
    configure(printer, report);
    QTextDocument document;
    fillDocument(document, report);
    fitToPage(document, printer);
    // The preview keeps a pointer to the printer and its paint handler refers to the document.
    // Both are declared before it, so they are destroyed after it.
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(report.objectName.isEmpty() ? QStringLiteral("report") : report.objectName);
    preview.setWindowTitle(report.title);
    // Qt's preview opens small, a whole page shrunk to a few centimetres: it opens over the
    // screen with the page at its width, so the list can be read without zooming.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        preview.resize(screen->availableGeometry().size());
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    // Through the dialog's own button, so the tool bar shows the choice.
    if (auto* fitWidth = preview.findChild<QAction*>(QStringLiteral("fitWidthAction")))
        fitWidth->trigger();
    else if (auto* pages = preview.findChild<QPrintPreviewWidget*>())
        pages->setZoomMode(QPrintPreviewWidget::FitToWidth);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&document](QPrinter* p) {
                         // Fitted again at each paint request, because the user can change the
                         // paper or orientation in the preview and the old page size would no
                         // longer match.
                         fitToPage(document, *p);
                         document.print(p);
                     });
    prompter.exec(preview);
}

bool saveReportPdf(const Report& report, const QString& file)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    configure(printer, report);
    QTextDocument document;
    fillDocument(document, report);
    fitToPage(document, printer);
    document.print(&printer);
    // `print` returns no status, so the file itself is checked; a missing or empty one has size 0
    // and gives false.
    return QFileInfo(file).size() > 0;
}

}  // namespace ui
