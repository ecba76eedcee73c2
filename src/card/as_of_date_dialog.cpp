#include "card/as_of_date_dialog.h"

namespace card {

AsOfDateDialog::AsOfDateDialog(ui::Prompter& prompter, const QString& employee, const QDate& date, QWidget* parent)
    : ui::DateQuestion(prompter,
                       {QStringLiteral("vvtedat"),
                        QStringLiteral("Личная карточка"),
                        {{QStringLiteral("Сотрудник:"), employee}},
                        QStringLiteral("Стаж и сведения на дату:"),
                        false,
                        true,
                        360},
                       date, parent)
{
}

}  // namespace card
