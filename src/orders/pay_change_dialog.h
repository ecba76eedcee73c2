#pragma once

#include "orders/post_pay.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;

namespace shell {
struct Context;
}
namespace ui {
class DateBox;
}

namespace orders {

// What a change of post or pay asks besides the new pay.
struct PayChangeQuestion {
    QString objectName;  // vvdop3, vvodokl
    QString title;
    bool withPost = false;    // the new department and position
    QString fromCaption;      // "Дата перевода:", "С даты:"
    QString toCaption;        // "Срок перевода:", "По дату:"
    std::vector<QString> choices;  // switches offered, all on at the start
    PostPay before;
    PostPay offered;  // what the new boxes start with
    QDate from;
};

struct PayChange {
    PostPay after;
    QDate from;
    QDate to;
    std::vector<bool> choices;
};

// The dialog of a transfer (`vvdop3`) and of a salary change (`vvodokl`): the pay before,
// the new pay — each allowance's roubles follow its percent, the salary and the rate as on
// the card, and may be typed over, when its percent follows the typed roubles instead (a
// percent typed later gives the roubles anew); the total follows them all — the period and
// the switches. What is answered is a percent and roubles that agree, as far as a percent
// of two decimals can.
class PayChangeDialog final : public QDialog {
public:
    PayChangeDialog(shell::Context& ctx, const PayChangeQuestion& question, QWidget* parent = nullptr);
    const std::optional<PayChange>& answer() const { return answer_; }

private:
    // The salary or the rate changed: each allowance keeps what was typed last, its roubles
    // or its percent, and the other follows.
    void payBaseChanged();
    void percentTyped(size_t allowance);
    void amountTyped(size_t allowance);
    // The roubles of `allowance` from its percent, or its percent from its roubles.
    void amountFromPercent(size_t allowance);
    void percentFromAmount(size_t allowance);
    void updateTotal();
    void confirm();

    shell::Context& ctx_;
    PostPay before_;
    QLineEdit* department_ = nullptr;
    QLineEdit* position_ = nullptr;
    QDoubleSpinBox* salary_ = nullptr;
    QDoubleSpinBox* rate_ = nullptr;
    QDoubleSpinBox* ktu_ = nullptr;
    std::array<QDoubleSpinBox*, 6> percents_{};
    std::array<QDoubleSpinBox*, 6> amounts_{};
    std::array<bool, 6> amountKept_{};  // the roubles were typed: the percent follows them
    QLabel* total_ = nullptr;
    ui::DateBox* from_ = nullptr;
    ui::DateBox* to_ = nullptr;
    std::vector<QCheckBox*> choices_;
    std::optional<PayChange> answer_;
};

// Opens the dialog; nothing when the user cancelled it.
std::optional<PayChange> askPayChange(shell::Context& ctx, const PayChangeQuestion& question);

}  // namespace orders
