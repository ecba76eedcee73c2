#pragma once

#include "sections/section_spec.h"

#include <QString>
#include <QStringView>

#include <span>
#include <vector>

class QPushButton;
class QWidget;

namespace data {
class WorkTable;
}

namespace card {

class CardSession;

// Builds the description of the form that a section opens in, for the card's employee.
using SectionBuilder = sections::SectionSpec (*)(CardSession& session);

// One section of the employee's personal file: its working table (rows keyed by `nn`),
// the buttons that open it on the two cards, the texts of their captions and the form.
struct Section {
    const char* table;
    const char* viewButton;   // object name on the view card (in a layout's own line, nullptr:
    const char* editButton;   // object name on the edit card   that card's line is another)
    const char* fixed;        // the caption as the card opens (kept when counts are off)
    const char* counted;      // base text of the count shown at activation
    const char* afterMove;    // base text of the count shown after next/previous
    SectionBuilder build = nullptr;  // in sections() only: a layout's own line renames, the form stays
};

// The sections in counting order, as the normal layout's buttons show them (a layout
// may name and caption some otherwise, card_layout.h), each with the form it opens: the
// one list of the personal file's sections.
std::span<const Section> sections();
// The section of `table`, nullptr when it is none.
const Section* sectionOf(QStringView table);
// The sections whose buttons the employment page's grid holds, in counting order: every
// section but the few that another page places beside its own boxes.
std::vector<const Section*> personalFileGridSections();

// How many live rows of `table` belong to the employee `employee`. When some do, the table
// is left filtered to them; otherwise it is left without a filter.
int countSectionRows(data::WorkTable& table, qint64 employee);
// The caption `base` with the count in parentheses, or `base` alone for none.
QString countedCaption(const QString& base, int count);

// Names the card's employee for the form a section or document button opens: `bal1` the
// employee number, `norga1` the full name; leaves `vade` on the employee.
void nameEmployeeForForm(CardSession& session);
// Before the form of section `table` opens: the sections whose orders name the employee in
// the genitive (transfers, awards, trips, combined duties, second jobs) open the case forms
// `padeg` when the genitive is empty, the vacations when the dative is; `vade` is left on
// the employee.
void askCaseFormsFor(CardSession& session, QStringView table);

// The button of one section of the personal file, as a page places it, named and
// captioned by the card's layout. With `loklok` 1 its caption shows the employee's rows of
// the section, recounted at every activation and after every move. A click sets `bal1`
// and `norga1` for the section form and opens it in the card's layout.
QPushButton* sectionButton(CardSession& session, QStringView table, QWidget* parent);

}  // namespace card
