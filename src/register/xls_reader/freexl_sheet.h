#pragma once

#include "register/workbook_reader_answer.h"

namespace reg {

// Reads the first worksheet of the .xls workbook at `path` (a local file name, as the
// system spells it) with FreeXL: every cell of A to DJ as text, date cells as
// 'dd.mm.yyyy', number cells written with a point. Runs only in the reader process: a
// damaged file may take the library down. Gives the reader's answer, encoded.
QByteArray readWithFreeXL(const char* path);

}  // namespace reg
