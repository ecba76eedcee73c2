#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QTextDocument;
class QWidget;

namespace ui {

class Prompter;

// A list report (the employee list, birthday lists, journals): what to print, built by a
// routine and checked by tests; the renderers below draw it.
struct Report {
    struct Column {
        QString caption;
        int width = 0;  // share of the line in per cent; 0 = equal shares of what is left
        bool right = false;  // numbers are aligned right
    };
    QString objectName;  // the layout's name (`joursot`, `joursotd` …)
    QString title;
    QStringList headerLines;  // under the title: organisation, period …
    std::vector<Column> columns;
    std::vector<QStringList> rows;
    std::vector<bool> marked;  // rows printed in bold (jubilees …); may be empty
    QStringList footerLines;
    bool landscape = false;
};

QString reportHtml(const Report& report);
void fillDocument(QTextDocument& document, const Report& report);
// The print preview, from which the user prints or saves the report as PDF.
void showReport(Prompter& prompter, QWidget* parent, const Report& report);
// Writes the report as a PDF file; false when the file could not be written.
bool saveReportPdf(const Report& report, const QString& file);

}  // namespace ui
