#include "orders/order_date_dialog.h"

#include "ui/prompter.h"

namespace orders {

OrderDateDialog::OrderDateDialog(ui::Prompter& prompter, const QDate& date, QWidget* parent)
    : ui::DateQuestion(prompter, {QStringLiteral("dappr"), QStringLiteral("Дата приказа"), {}, QStringLiteral("Дата приказа:")},
                       date, parent)
{
}

std::optional<QDate> askOrderDate(ui::Prompter& prompter, QWidget* parent, const QDate& proposal)
{
    OrderDateDialog dialog(prompter, proposal, parent);
    if (prompter.exec(dialog) != QDialog::Accepted || !dialog.date().isValid())
        return std::nullopt;
    return dialog.date();
}

}  // namespace orders
