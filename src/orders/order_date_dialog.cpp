#include "orders/order_date_dialog.h"

namespace orders {

OrderDateDialog::OrderDateDialog(ui::Prompter& prompter, const QDate& date, QWidget* parent)
    : ui::DateQuestion(prompter, {QStringLiteral("dappr"), QStringLiteral("Дата приказа"), {}, QStringLiteral("Дата приказа:")},
                       date, parent)
{
}

}  // namespace orders
