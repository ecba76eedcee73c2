#pragma once

// The kinds of personal card the program prints: the ordinary card T-2 and the card of a
// state or municipal servant T-2GS(MS). Both are drawn by one generator; what sets one
// apart is written here as data: its template and output file, the numbered fields only
// it carries, its record sections with their titles and minimum rows, where its last
// page begins and the words of its page marks and dismissal section.

#include "hr_documents/employee_document_facts.h"

#include <QString>

#include <utility>
#include <vector>

namespace hr_documents {

// The record sections a card can print, each from its own working tables.
enum class CardSectionKind {
    Family,         // `semja`
    Hiring,         // the hire and `perev`
    Grades,         // `klass`: qualification grades, class ranks, diplomatic and military ranks
    Attestation,    // `attest`
    Qualification,  // `povkv`
    Retraining,     // `perepod`
    Awards,         // `step`, then `poosh`
    Vacations,      // `otpusk1`
    Benefits,       // `lgo`
    Additional,     // `dopsv`
};

// How a kind of card prints one section: its title (Word's where it breaks otherwise),
// the rows it offers at least in each rendering, and column widths where the kind's
// printed form has its own (empty: the section's usual ones).
struct CardSectionEntry {
    CardSectionKind section;
    QString title;
    QString wordTitle;
    int officeMinimum = 0;
    int wordMinimum = 0;
    std::vector<double> officeShares = {};
    std::vector<double> wordShares = {};
    // A free row after the records whatever their number, where the next grant is written
    // by hand.
    bool freeRowAfterRecords = false;
};

// A text of the gathered facts printed in a numbered field of one kind only.
using OwnField = std::pair<int, QString EmployeeCardFacts::*>;

struct PersonalCardKind {
    QString templateName;  // our template under templates/
    QString outputName;    // shabl/<name>.odt or .docx
    QString documentName;  // how a failure names the document
    QString formName;      // "Т-2": the page marks read "3-я страница формы № Т-2"
    std::vector<OwnField> ownFields;
    std::vector<CardSectionEntry> sections;  // in the order of the printed form
    // The form's third page begins with the section after the family; its fourth with
    // this one.
    size_t lastPageSection = 0;
    QString dismissalTitle;      // the dismissal section's title on one line
    QString dismissalWordTitle;  // and as Word's card breaks it
};

const PersonalCardKind& t2Card();
const PersonalCardKind& t2gsCard();

}  // namespace hr_documents
