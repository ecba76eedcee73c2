#pragma once

#include "sections/instruction_journal.h"

class QWidget;

namespace sections {

class SectionForm;

// Each instruction of the employee's post is one file of the employee (its name in the
// additional record, its bytes in the store), attached, opened, removed and registered in
// the organisation's journal of its kind by the same panel.

// The panel of one kind; the briefings form shows it for both.
QWidget* instructionPanel(SectionForm& form, InstructionKind kind);
// Both panels side by side, once the employee's additional record is found or made.
QWidget* instructionPanels(SectionForm& form);

void attachInstruction(SectionForm& form, InstructionKind kind);
void openInstruction(SectionForm& form, InstructionKind kind);
void removeInstruction(SectionForm& form, InstructionKind kind);
// Registers the employee's file in the kind's journal: the row and the copy of the file
// are written together, or neither.
void registerInstruction(SectionForm& form, InstructionKind kind);

}  // namespace sections
