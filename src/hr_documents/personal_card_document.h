#pragma once

// A personal card (T-2 or T-2GS(MS), by its kind) as a document: the kind's template with
// its numbered fields, then the blocks of pages 2 to 4 (the record sections, passport, address, military
// registration, page markers, dismissal and signatures) drawn as tables, the same ones in
// the office suite's ODF and in Word's format, each in its own rendering profile.

#include "data/core/status.h"
#include "documents/engine/grid_table.h"
#include "hr_documents/employee_document_facts.h"
#include "hr_documents/personal_card_sections.h"

#include <QString>

#include <vector>

namespace data {
class Workspace;
}

namespace hr_documents {

// One part of the card after the template's page: a table, or a paragraph between tables.
struct CardBlock {
    documents::engine::GridTable table;
    bool paragraph = false;  // an empty paragraph of `paragraphSize` points in place of a table
    double paragraphSize = 6;
    bool pageBreak = false;  // and the paragraph starts a new page
};

// The table of one record section in `profile`: its heading rows, the column numbers, the
// employee's rows and blank rows up to the section's minimum.
documents::engine::GridTable sectionTable(const CardSection& section, CardProfile profile);

// Every block of the card after the template's page, in the order of the printed form.
std::vector<CardBlock> personalCardBlocks(const std::vector<CardSection>& sections, const EmployeeCardFacts& facts,
                                          const PersonalCardKind& kind, CardProfile profile);

// The whole card of `kind` in the document's format, from the kind's template; the
// failure that stopped it.
data::Status fillPersonalCard(documents::engine::Document& document, const data::Workspace& ws, const EmployeeCardFacts& facts,
                              const PersonalCardKind& kind, const QDate& sharedDate);

// Writes the card of the employee to shabl/<the kind's output name>.odt (`oof` 1) or
// .docx under `programFolder` and opens it; nothing is written or opened when a step fails.
data::Status producePersonalCard(const QString& programFolder, int oof, const data::Workspace& ws,
                                 const EmployeeCardFacts& facts, const PersonalCardKind& kind, const QDate& sharedDate);

}  // namespace hr_documents
