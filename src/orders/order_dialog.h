#pragma once

#include <QDate>
#include <QDialog>
#include <QString>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace shell {
struct Context;
}
namespace ui {
class DateBox;
}

namespace orders {

// What an order button hands the order dialog: the order and the row's number and date.
struct OrderQuestion {
    QString title;   // namprik
    QString person;  // imena
    QString number;  // nadd
    QDate date;      // dadd
    // The hire and transfer orders offer the labour-book entry (`j_priem`, `j_perev`).
    bool offerLabourBook = false;
    // With automatic numbering the number the series will issue, shown in the number box.
    std::optional<QString> nextNumber;
    // `avtoprik`: an order registered without a date is dated today; without it the dialog
    // asks for the date.
    bool automaticNumber = false;
};

// The user's answers: go on at all (`daaa`), register before printing (`nopp`), add the
// labour-book entry (`dobav`), and the number and date as left in the dialog.
struct OrderAnswer {
    bool registerOrder = false;
    bool addLabourBookEntry = false;
    QString number;
    QDate date;
};

// The order dialog `nopet`: the order, whom it concerns, its number and date, and the
// choice between registering the order (number, journal, labour book) and printing it only.
class OrderDialog final : public QDialog {
    Q_OBJECT
public:
    OrderDialog(shell::Context& ctx, const OrderQuestion& question, QWidget* parent = nullptr);
    // Set once the user chose "Зарегистрировать" or "Только печать".
    const std::optional<OrderAnswer>& answer() const { return answer_; }

private:
    void choose(bool registerIt);

    shell::Context& ctx_;
    QLineEdit* number_ = nullptr;
    ui::DateBox* date_ = nullptr;
    QCheckBox* labourBook_ = nullptr;
    std::optional<OrderAnswer> answer_;
};

// Opens the dialog; nothing when the user closed it (the order then stops: nothing is
// written or printed). The labour-book offer follows `j_priem` and `j_perev`.
std::optional<OrderAnswer> askOrder(shell::Context& ctx, OrderQuestion question);

}  // namespace orders
