#pragma once

// The full report of an employee's personal file: the header with the short name, the
// photo, the summary block and the tables of all 22 sections in their order, in the
// office suite's format or Word's.

#include "data/core/status.h"
#include "documents/document_picture.h"
#include "hr_documents/employee_summary.h"
#include "hr_documents/list_document.h"

#include <QString>

#include <vector>

namespace hr_documents {

// One section as the report prints it: the title and the table of the employee's rows.
struct ReportTable {
    QString title;
    std::vector<QString> headers;
    std::vector<double> widths;  // office: shares of 10000; Word: points
    std::vector<std::vector<QString>> rows;
};

// The employee's photo, 3.5 cm wide on the page.
using ReportPhoto = documents::DocumentPicture;

struct FullReport {
    QString shortName;
    std::vector<SummaryLine> summary;  // the full report's profile of the summary lines
    std::optional<ReportPhoto> photo;
    std::vector<ReportTable> sections;
};

// The tables of the 22 sections of the employee at `context.nomrec` in the cell values of
// `format`, every section also without rows. A failure (a section the program cannot
// print, a field its table lacks) says which.
data::Result<std::vector<ReportTable>> fullReportTables(ListContext& context, documents::engine::Format format);

// The summary block: the lines of the summary, the office suite's in a borderless table
// that opens and ends on an empty row, Word's as plain paragraphs set apart by empty ones.
data::Status summaryBlock(documents::engine::Document& document, const std::vector<SummaryLine>& lines);

// Draws the whole report into `document`, opened from the blank template `spisok`.
data::Status fillFullReport(documents::engine::Document& document, const FullReport& report);

// The report's file under shabl/: one of its own per employee, "kart125".
QString fullReportName(qint64 employeeNumber);

}  // namespace hr_documents
