#pragma once

namespace data {
class Database;
class ErrorHandler;
class WorkTable;
}  // namespace data

namespace staff {

// Declines the full name of the employee at `vadeRecno` of the working table `vade` into
// the five case columns `rpad`, `dpad`, `vpadeg`, `tpadeg`, `predfio`, each written by
// the row key on a connection of its own, in that order. A column whose text is already
// the declined one is not sent, so another workstation's change of it stays. Nothing is
// declined while the family name or the first name is empty; a missing patronymic is
// left out of the forms. The gender is the row's sex `pol`, or the patronymic's when the
// sex is empty.
//
// Run after a name part or the sex was changed, never on a mere leave: a form corrected
// by hand stands until the name changes. False when the server refused a write (the
// error is reported and the row keeps the stored value).
bool redeclineEmployee(data::Database& db, data::WorkTable& vade, data::ErrorHandler& errors, int vadeRecno);

}  // namespace staff
