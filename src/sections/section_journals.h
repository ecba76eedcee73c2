#pragma once

#include "data/core/status.h"
#include "ui/report.h"

#include <QString>

#include <memory>
#include <optional>

class QDialog;
class QWidget;

namespace data {
class WorkTable;
}

namespace shell {
struct Context;
}

namespace sections {

class SectionForm;
enum class BriefingKind;

// The journals of a whole organisation that two sections print: the open medical books and
// the open briefings of every employee of the organisation (dismissed ones included), each
// row under the employee's full name; rows of no such employee are left out.

// "Журнал выдачи ЛМК": the open books of the organisation `organisation` (`basaooo`), by
// name. `rows` holds every employee's book rows, `vade` the employees; `upravl` names the
// organisation in `vade`.
ui::Report medicalBookJournal(const data::WorkTable& rows, const data::WorkTable& vade, qint64 organisation,
                              const QString& upravl, const QString& organisationName);
// "Журнал инструктажа": the open briefings of the kind, by the date held.
ui::Report briefingJournal(const data::WorkTable& rows, const data::WorkTable& vade, const QString& upravl,
                           BriefingKind kind, const QString& organisationName);

// `vibins`: which briefings the journal lists; nothing when the user closed it.
std::optional<BriefingKind> chooseBriefingKind(shell::Context& ctx, QWidget* parent);
std::unique_ptr<QDialog> briefingKindDialog(QWidget* parent);

// The buttons: the section's rows of every employee read from the server, the journal
// shown as a preview or sent to the printer.
void printMedicalBookJournal(SectionForm& form, bool preview);
void printBriefingJournal(SectionForm& form, bool preview);

}  // namespace sections
