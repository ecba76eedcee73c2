#pragma once

#include "orders/order_dialog.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;
class QRadioButton;

namespace ui {
class DateBox;
class Prompter;
}  // namespace ui

namespace card {

// `nopet1`: the labour contract, whom it is with (the question's person), its number and
// date. Its answer is the order dialog's: register the contract (number, journal) before
// the document, or make the document only; and the number and date as left in the dialog
// (no labour-book entry).
class ContractDialog final : public QDialog {
    Q_OBJECT
public:
    ContractDialog(ui::Prompter& prompter, const orders::OrderQuestion& question, QWidget* parent = nullptr);
    const std::optional<orders::OrderAnswer>& answer() const { return answer_; }

private:
    void choose(bool registerIt);

    QLineEdit* number_ = nullptr;
    ui::DateBox* date_ = nullptr;
    std::optional<orders::OrderAnswer> answer_;
};

// `redoggi`: the contract's term — open-ended, or fixed until a date.
class ContractTermDialog final : public QDialog {
    Q_OBJECT
public:
    ContractTermDialog(ui::Prompter& prompter, const QDate& term, QWidget* parent = nullptr);
    // An invalid date for an open-ended contract.
    QDate term() const;

private:
    QRadioButton* openEnded_ = nullptr;
    QRadioButton* fixed_ = nullptr;
    ui::DateBox* until_ = nullptr;
};

}  // namespace card
