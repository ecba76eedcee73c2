#pragma once

namespace card {

class CardSession;

// The full report button of the view and the edit card, on the employee the card shows:
// the header, the photo, the summary block and the tables of all 22 sections of the
// personal file, read fresh from the server, in the format of the setting `oof`; written
// whole to shabl/kart<number>.odt|.docx and opened only when written. Any failure,
// the photo's among them, is told and leaves no document. `vade`'s view (filter, order)
// and its record are put back as they were.
void printFullReport(CardSession& session);

}  // namespace card
