#pragma once

#include "data/connection/connection.h"
#include "data/core/status.h"
#include "sections/row_file.h"

#include <QString>

class QWidget;

namespace sections {

class SectionForm;

// Where a file source of "Добавить файл" looks: pictures, Word, Excel or PDF files.
enum class FileSource { Picture, Word, Excel, Pdf, Scanner };

// The files of the additional information: the choice of the source, "Добавить файл",
// "Просмотр файла" and the preview of the current item's picture or PDF. An item's file is
// stored under its stored name (in link mode the path the user chose in the file dialog is
// kept instead); only documents and pictures are ever handed to other programs.
QWidget* additionalFilesPanel(SectionForm& form);
void previewAdditionalFile(SectionForm& form, int recno);
// "Фото в OO Writer" / "Фото в MS Word": every file of the employee's items as a picture,
// one under another, in one document (`shabl/dokst<employee>`); a file that is no picture
// is named in its place.
void putPicturesIntoDocument(SectionForm& form);

void addAdditionalFile(SectionForm& form, FileSource source);
void viewAdditionalFile(SectionForm& form);
data::Status deleteAdditionalFile(SectionForm& form, data::Connection& connection, int recno);

// A value of the "Файл" cell that names a stored copy (as opposed to a linked path).
bool isStoredValue(const QString& value);

}  // namespace sections
