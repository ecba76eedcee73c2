#pragma once

// The pieces every section's description is made of.

#include "sections/section_spec.h"
#include "shell/context.h"
#include "staff/directory_pick.h"

class QWidget;

namespace orders {
struct OrderRun;
}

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
// A pick through one of the program's directory hooks (positions, departments) whose
// chosen name fills `field`.
Pick namePick(const char* field,
              std::function<std::optional<staff::DirectoryPick>(shell::Context&)> shell::ProgramHooks::*hook);
// The refusal of a date written into `field` (the period's start `from` or end `to`) that
// would put the end before the start: `refusal` and the two dates; nothing otherwise.
std::optional<QString> periodRefusal(const data::WorkTable& rows, int recno, const QString& field, const QVariant& value,
                                     const QString& from, const QString& to, const QString& refusal);
// Rows with a period and its count of calendar days, both days counted (a trip, a
// sick-leave certificate, absences): an end before the start is refused with
// `endBeforeStart` and the dates; once both dates are written the count follows them, on
// the server too; a count typed against them is refused.
void countDaysOfPeriod(SectionSpec& section, const char* from, const char* to, const char* days,
                       const char* endBeforeStart);
// A section of `table` with its form, caption and journal text; its list is printed by the
// member `printMember`, the table's own by default.
SectionSpec sectionOf(const char* table, const char* formName, const char* caption, const char* journalText,
                      const char* printMember = nullptr);
// The order button of a section (`actions`): the order `order` makes of the grid's current
// row, registered and printed through the one order run (orders::runOrder); the row is then
// shown as the registration left it, with its number and date.
SectionAction orderButton(const char* caption, const char* objectName,
                          orders::OrderRun (*order)(shell::Context&, data::WorkTable&, int, QWidget*));

}  // namespace sections
