#pragma once

// A section's list document described as data: what the one list generator needs to print
// the rows of one personal-file section (family, positions held, attestations …) for one
// employee or for every working employee.

#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "documents/engine/document.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

namespace hr_documents {

// One record of a section table as the cell values of a list read it. A field the table
// lacks reads as empty and is remembered, so that the generator refuses the list instead of
// printing a column of blanks.
class ListRecord {
public:
    // `rowsBefore`: how many table rows the employee's earlier records printed; `workspace`:
    // where the list runs, for a value that needs another table.
    ListRecord(const data::WorkTable& table, int recno, QString* missingField, int rowsBefore = 0,
               const data::Workspace* workspace = nullptr)
        : table_(table), recno_(recno), missing_(missingField), rowsBefore_(rowsBefore), workspace_(workspace) {}

    // The text without leading and trailing blanks, or as the table holds it.
    QString trimmed(QStringView field) const { return stored(field).trimmed(); }
    QString stored(QStringView field) const;
    // dd.mm.yyyy; an empty date is the same picture with blanks for the digits.
    QString date(QStringView field) const;
    // Rounded to a whole number, halves away from zero.
    QString whole(QStringView field) const;
    // The place in the employee's table, from 1, of the record's row `line`.
    int tableRow(int line) const { return rowsBefore_ + line + 1; }
    const data::WorkTable& table() const { return table_; }
    int recno() const { return recno_; }
    const data::Workspace* workspace() const { return workspace_; }

private:
    QVariant value(QStringView field) const;

    const data::WorkTable& table_;
    int recno_;
    QString* missing_;
    int rowsBefore_;
    const data::Workspace* workspace_;
};

// The text of one cell: `line` counts the rows a record prints from 0 (members with one
// row per record never see anything but 0).
using CellValue = std::function<QString(const ListRecord& record, int line)>;

CellValue trimmedText(QString field);
CellValue storedText(QString field);
CellValue dateText(QString field);
CellValue wholeNumber(QString field);
// The running number of the printed row in the employee's table (1, 2, 3 …), for lists
// whose records print more than one row.
CellValue tableRowNumber();
// dd.mm.yyyy, and nothing at all for an empty date.
CellValue filledDate(QString field);
// The parts that print something, joined by `separator`: no separator stands alone
// beside an empty part.
CellValue joinedFilled(std::vector<CellValue> parts, QString separator);

struct ListColumn {
    QString officeHeader;
    QString wordHeader;  // empty: the office header
    CellValue officeValue;
    CellValue wordValue;  // empty: the office value
    double wordWidth = 0;  // points
    QString wordAllEmployeesHeader = {};  // Word's list of all employees, where it is shorter

    const QString& header(documents::engine::Format format, bool allEmployees = false) const;
    const CellValue& value(documents::engine::Format format) const;
};

// Where the office document puts the employee's name: the middle row of a three-row table,
// or the only cell of a one-row table after a line break.
enum class HeadingShape { MiddleOfThree, OneCellAfterBreak };

struct ListMember {
    QString id;            // what the section form names its list by
    QString sectionTable;  // working table of the section rows; `nn` is the employee number
    QString heading;       // put before the employee's full name
    std::vector<ListColumn> columns;
    // Added to the column separators of the office table, from the left; the table's width
    // counts 10000 and starts as equal columns.
    std::vector<int> separatorShifts;
    QString outputName;  // base name of the document under shabl/
    HeadingShape oneEmployeeHeading = HeadingShape::MiddleOfThree;
    HeadingShape allEmployeesHeading = HeadingShape::MiddleOfThree;
    // How many rows a record prints; none given: one.
    std::function<int(const ListRecord&)> rowsPerRecord;
    // The Word data rows' size (the header row keeps 8 points).
    int wordBodyPointSize = 8;
    // The first Word header of the all-employees list, when it reads otherwise.
    QString wordAllEmployeesFirstHeader;
};

// The columns most lists are made of.
// The first column of every list: the row's place in the employee's list (`nn1`).
ListColumn ordinalColumn();
// A text column printed trimmed in the office document and as stored in Word.
ListColumn textColumn(const QString& header, const QString& field, double wordWidth, const QString& wordHeader = {});
ListColumn dateColumn(const QString& header, const QString& field, double wordWidth);
// "с <from> по <to>".
CellValue period(QString from, QString to);
// "<kind>, номер <number>, дата <date>".
CellValue documentOf(QString kind, QString number, QString date);

// The office table's column widths in its units of 10000: the separators of equal columns
// moved by the member's shifts. A column the shifts leave without width comes out 0 or
// less, which the engine refuses.
std::vector<double> officeColumnShares(const ListMember& member);
std::vector<double> wordColumnWidths(const ListMember& member);
// `widths` in points, fitted to `textWidth`, the room between the page's margins (not
// known: their own total), so that each of `headings` (printed at `headingPointSize`)
// wraps only between words: as they are when they fit and every heading's longest word has
// room in its column; otherwise a column whose heading would break inside a word keeps the
// room of that word and the others share what is left in proportion. Where the words alone
// are wider than the page, every column is narrowed in proportion.
std::vector<double> fittedWidths(std::vector<double> widths, std::optional<double> textWidth,
                                 const std::vector<QString>& headings = {}, double headingPointSize = 8);

}  // namespace hr_documents
