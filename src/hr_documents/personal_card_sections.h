#pragma once

// The record sections of the personal cards as data: columns, headings, widths,
// minimum rows and the rows of the employee. Both word-processor formats print the same
// sections; where the two renderings of the card differ (minimum rows, widths, sizes,
// the text of a blank cell) a section carries both profiles.

#include "documents/engine/document.h"
#include "hr_documents/employee_document_facts.h"
#include "hr_documents/personal_card_kind.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace data {
class Workspace;
}

namespace hr_documents {

// The two renderings of a card: the office suite's and Word's.
enum class CardProfile { Office, Word };
inline constexpr std::array<CardProfile, 2> cardProfiles = {CardProfile::Office, CardProfile::Word};

struct SectionColumn {
    // The heading over this column and, when `span` is more than 1, over the next columns
    // too; an empty heading lies under the span of a column to its left.
    QString heading;
    // The heading of the second heading row; empty: the heading reaches over both rows.
    QString subheading;
    int span = 1;
    double officeShare = 1;  // proportions of the text width in each rendering
    double wordShare = 1;
    std::optional<documents::engine::Align> align;  // of the data cells; none: the profile's usual
    double wordPointSize = 0;  // data cells in Word; 0: the section's size
};

// What differs between the two renderings of a section.
struct SectionProfile {
    int minimumRows = 0;  // data rows, blank ones added up to it
    double dataPointSize = 8;
    QString blank;        // the text of a cell with nothing to print
};

struct CardSection {
    QString title;      // its own one-cell table above the section's table
    QString wordTitle;  // Word's, where it breaks the title otherwise; empty: `title`
    documents::engine::Align titleAlign = documents::engine::Align::Centre;
    double titlePointSize = 10;
    bool titleBold = true;
    int headingRows = 2;  // 0, 1 or 2; a column-number row follows when there are any
    double numberPointSize = 8;
    bool ruledLines = false;  // a line under every data row and none else
    bool freeRowAfterRows = false;  // at least one blank row after the employee's rows
    std::vector<SectionColumn> columns;
    SectionProfile office, word;
    std::vector<std::vector<QString>> rows;  // the employee's rows, one text per column

    const SectionProfile& profile(CardProfile p) const { return p == CardProfile::Office ? office : word; }
    // Data rows and blank rows together.
    int printedRows(CardProfile p) const;
};

// The sections of a kind of card in the order of its printed form (for the T-2: family,
// hiring and transfers, attestation, qualification upgrades, retraining, awards and
// honorary titles, vacations, social benefits, additional information), with the kind's
// titles and minimum rows. Rows are taken in the working tables' record order, whatever
// filter or order they carry; deleted rows never count.
std::vector<CardSection> personalCardSections(const data::Workspace& ws, const EmployeeCardFacts& facts,
                                              const PersonalCardKind& kind);

// The rows of the vacations section: one for a vacation without an additional part, the
// main and the additional part for one with it (the main part only when it has days).
std::vector<std::vector<QString>> vacationRows(const data::Workspace& ws, qint64 employeeNumber);

}  // namespace hr_documents
