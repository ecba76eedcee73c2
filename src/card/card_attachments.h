#pragma once

namespace card {

class CardSession;

// The view card's "Открыть" of attachment slot `which` (1 birth certificate, 2 signature,
// 3 to 5 the diplomas): a fresh copy of the stored document is fetched into the
// attachment cache and handed to the viewer or the desktop.
void openAttachment(CardSession& session, int which);

}  // namespace card
