#pragma once

#include "card/card_dialog_frame.h"

class QLineEdit;

namespace card {

// `vvdop`: the conditions of hire that the hire order and the personal card print: the
// character of the work, the work regime (chosen from the regimes directory, whose days
// the vacations use), the duration, the probation in days and the ground of the hiring.
class HireConditionsForm final : public CardDialogFrame {
public:
    // The view card shows the conditions (`vvdopp`) unless they are to be filled (`editable`).
    HireConditionsForm(CardSession& session, bool editable);

    // The regimes directory; a choice is written into `reshim` at once.
    void pickRegime();

private:
    QLineEdit* reshim_;
};

}  // namespace card
