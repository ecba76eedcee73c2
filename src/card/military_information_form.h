#pragma once

#include "card/card_dialog_frame.h"

namespace card {

// `voenomer`: when and under which outgoing number the organisation sent the military
// commissariat the information on the citizen's hiring and on his dismissal. Kept in the
// employee's additional record.
class MilitaryInformationForm final : public CardDialogFrame {
public:
    explicit MilitaryInformationForm(CardSession& session);
};

}  // namespace card
