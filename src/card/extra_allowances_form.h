#pragma once

#include "card/card_dialog_frame.h"

namespace card {

// `dopnad`: the five further allowances of the employee, each as a percent of the salary
// and as an amount in roubles. A changed percent gives its amount by the pay formula
// (salary × percent / 100 × rate); a changed amount (typed or recomputed) gives the new
// total "Оклад с надбавкой". The salary, the rate and the main allowance are shown only.
class ExtraAllowancesForm final : public CardDialogFrame {
public:
    explicit ExtraAllowancesForm(CardSession& session);

private:
    void recompute(const QString& field);
};

}  // namespace card
