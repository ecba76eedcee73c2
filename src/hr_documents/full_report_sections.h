#pragma once

// The section tables of the full report of an employee's personal file: each one the list
// of its section (list_member.h) with what the full report prints differently, as data:
// its title, the columns it keeps and how they read, their widths.

#include "hr_documents/list_member.h"

#include <QString>

#include <optional>
#include <vector>

namespace hr_documents {

// A column of the report's table: a column of the list as it is or with some of its
// parts read otherwise, or, where the list has none, a column of the report's own.
struct ReportColumn {
    int listColumn = -1;  // from 0; -1: the report's own column, all its parts given here
    std::optional<QString> officeHeader;
    std::optional<QString> wordHeader;
    CellValue officeValue;  // empty: the list column's
    CellValue wordValue;    // empty: the list column's Word value, or the office value given here
    double wordWidth = 0;   // points; 0: the list column's
};

struct ReportSection {
    QString listId;  // the list member it is built from
    QString officeTitle;
    QString wordTitle;
    // Empty: the list's columns as they are.
    std::vector<ReportColumn> columns;
    // The office table's separator shifts; empty: the list's.
    std::vector<int> separatorShifts;
};

// The 22 sections in the order the report prints them.
const std::vector<ReportSection>& fullReportSections();

// The list member the report prints `section` by: the list's own with the section's
// differences applied, one row per record. Nothing when the list is not known or a column
// names one the list lacks.
std::optional<ListMember> reportMember(const ReportSection& section);

}  // namespace hr_documents
