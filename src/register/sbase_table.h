#pragma once

#include "register/workbook_reader.h"

#include <QString>

#include <optional>

namespace reg {

// The local table `sbase`: the sheet read by the first stage of the import, kept in the
// program folder until the second stage has loaded it (or the next first stage replaces it).
QString sbaseFile(const QString& programFolder);

// Writes the table whole or not at all; false with the reason when the folder refuses it.
// The table is kept as the reader's answer (register/workbook_reader_answer.h), so that the
// answer a sheet was read from is written as it came.
bool saveSbase(const SheetTable& table, const QString& file, QString* error);
bool saveSbaseAnswer(const QByteArray& answer, const QString& file, QString* error);
// Nothing when the file is missing or is not a table this program wrote.
std::optional<SheetTable> loadSbase(const QString& file);
// True when no table is left behind.
bool removeSbase(const QString& file);

}  // namespace reg
