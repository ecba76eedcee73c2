#pragma once

#include "card/card_dialog_frame.h"

namespace card {

// `aa1` (`aa1ifa` in link mode, where the same text is kept): the job description of the
// employee, the duties `objaz`, with the employee's position and department above it. The
// duties kept for the position in the positions directory can be taken over.
class JobDescriptionForm final : public CardDialogFrame {
public:
    explicit JobDescriptionForm(CardSession& session);

    // "Из справочника должностей".
    void takeFromDirectory();
};

}  // namespace card
