#pragma once

class QWidget;

namespace card {

class CardSession;

// The military card's name, series, number, date of issue and issuer, from the employee's
// additional record, in boxes that write each field when it is left. The name and the
// issuer are also picked from their directories (double click), the date from the
// calendar. Unless `editable` they only show.
QWidget* militaryCardBoxes(CardSession& session, bool editable, QWidget* parent);

}  // namespace card
