#pragma once

#include "ui/date_question.h"

namespace card {

// `vvtedat`: the date a personal card is drawn up on, offered for the employee named in
// its caption.
class AsOfDateDialog final : public ui::DateQuestion {
    Q_OBJECT
public:
    AsOfDateDialog(ui::Prompter& prompter, const QString& employee, const QDate& date, QWidget* parent = nullptr);
};

}  // namespace card
