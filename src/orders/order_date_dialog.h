#pragma once

#include "ui/date_question.h"

#include <optional>

namespace orders {

// `dappr`: the date a printed order carries.
class OrderDateDialog final : public ui::DateQuestion {
    Q_OBJECT
public:
    OrderDateDialog(ui::Prompter& prompter, const QDate& date, QWidget* parent = nullptr);
};

// Asks the order's date, proposed as `proposal`. Nothing when the user closed the dialog
// or left it without a date: the order then stops.
std::optional<QDate> askOrderDate(ui::Prompter& prompter, QWidget* parent, const QDate& proposal);

}  // namespace orders
