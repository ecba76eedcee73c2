#pragma once

// The pieces every section's description is made of.

#include "sections/section_spec.h"

namespace sections {

SectionColumn column(const char* field, const char* caption, int width, ValueKind kind = ValueKind::Text);
// "№пп", the place of the row in the employee's list, given by the add.
SectionColumn positionColumn();
// The switch "Закрыто" of a reminded row.
SectionColumn closedColumn(const char* field);
// A column whose wording is chosen in the small directory kept in `directory` (`sprodd` …),
// or typed.
SectionColumn fromDirectory(const char* field, const char* caption, int width, const char* directory);
// A column filled from a directory by the pick given.
SectionColumn pickedColumn(const char* field, const char* caption, int width, Pick pick);
// A section of `table` with its form, caption and journal text; its list is printed by the
// member `printMember`, the table's own by default.
SectionSpec sectionOf(const char* table, const char* formName, const char* caption, const char* journalText,
                      const char* printMember = nullptr);

}  // namespace sections
