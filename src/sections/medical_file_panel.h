#pragma once

#include "data/connection/connection.h"
#include "data/core/status.h"

class QWidget;

namespace sections {

class SectionForm;

// The one file of each medical examination: the box "Файл" with the current row's file name,
// "Вставить" (attach or replace), "Открыть" and the button that removes the file. The file's
// name and its bytes change together in one transaction, and a replaced or removed file
// leaves neither a row of the file table nor a cached copy behind.
QWidget* medicalFilePanel(SectionForm& form);
// The box follows the grid's current row.
void showMedicalFileOf(SectionForm& form, int recno);

void attachMedicalFile(SectionForm& form);
void openMedicalFile(SectionForm& form);
void removeMedicalFile(SectionForm& form);
// What goes with a deleted examination: its file.
data::Status deleteMedicalFile(SectionForm& form, data::Connection& connection, int recno);

}  // namespace sections
