#pragma once

#include "ui/date_question.h"

namespace orders {

// `dappr`: the date a printed order carries.
class OrderDateDialog final : public ui::DateQuestion {
    Q_OBJECT
public:
    OrderDateDialog(ui::Prompter& prompter, const QDate& date, QWidget* parent = nullptr);
};

}  // namespace orders
