#pragma once

// The employee summary: one labelled line per value of the employee row (personal data,
// contacts, passports, addresses, education, military registration, employment, pay) under
// seven headings. One table of lines serves the one-page summary of the card's print
// block, the card reports and the summary block of the full report; each document takes
// the lines in its own profile.

#include "documents/engine/document.h"

#include <QString>

#include <vector>

namespace data {
class WorkTable;
}

namespace hr_documents {

// The documents that print the lines. The summary block of the full report has one more
// line (nationality) and a few labels of its own; in either document the office suite's
// rendering and Word's leave blank lines in different places and Word's full report a few
// labels of its own again.
enum class SummaryKind { OnePage, FullReport };

// How a line prints its value.
enum class SummaryValue {
    None,         // a heading: the label alone
    Text,         // the field's text without blanks at either end
    FullName,     // the row's full name (staff::fullName): surname, first name and patronymic
    Date,         // "02.03.2020"; blanks in the places of the digits for none
    Money,        // roubles and kopecks, right-aligned in 10 characters: "  45000,50"
    Amount,       // two decimals, right-aligned in 20 characters
    Coefficient,  // two decimals: "1,05"
    // An education document's series and number, for the number's field `ndipN` the texts
    // of `sdipN` and `ndipN` joined by a blank, each only when there: "102918 0012345".
    SeriesAndNumber,
};

// The parts the headings open; the lines above the first heading are the personal data.
enum class SummaryGroup { Personal, Passport, Registration, Residence, ForeignPassport, Education, Military, Employment };

struct SummaryLine {
    SummaryGroup group = SummaryGroup::Personal;
    bool heading = false;
    QString label;  // with its blanks: most labels end in a colon and three blanks
    QString value;  // in the line's value form; empty for a heading
    int blankLinesAfter = 0;
    QString text() const { return label + value; }
};

// The lines of the employee at `recno` of `vade` (or of a table with its fields) as the
// document `kind` prints them in `format`, in the document's order.
std::vector<SummaryLine> summaryLines(const data::WorkTable& vade, int recno, SummaryKind kind, documents::engine::Format format);

// A value of the row in the form `value`; a full name reads the row's name fields, whatever `field`.
QString summaryValue(const data::WorkTable& vade, int recno, QStringView field, SummaryValue value);

}  // namespace hr_documents
