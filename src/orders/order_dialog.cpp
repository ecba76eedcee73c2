#include "orders/order_dialog.h"

#include "orders/registration_boxes.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/date_box.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orders {

OrderDialog::OrderDialog(shell::Context& ctx, const OrderQuestion& question, QWidget* parent)
    : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("nopet"));
    setWindowTitle(QStringLiteral("Регистрация приказа"));

    const RegistrationBoxes boxes = makeRegistrationBoxes(
        *this, ctx.prompter,
        {question.title, question.person, question.number, question.date, QStringLiteral("№ приказа:"),
         QStringLiteral("Дата приказа:"), question.nextNumber, question.automaticNumber},
        [this](bool registerIt) { choose(registerIt); });
    number_ = boxes.number;
    date_ = boxes.date;

    labourBook_ = new QCheckBox(QStringLiteral("Добавить запись в трудовую книжку"), this);
    labourBook_->setObjectName(QStringLiteral("labourBook"));
    labourBook_->setChecked(true);
    labourBook_->setVisible(question.offerLabourBook);
    // Shown under the date and above the buttons, which were made before it: Tab goes in
    // the order shown, so a Space after the date's Tab ticks it and never prints alone.
    QWidget::setTabOrder(date_, labourBook_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);
    layout->addWidget(boxes.title);
    layout->addLayout(boxes.form);
    if (question.offerLabourBook)
        layout->addWidget(labourBook_);
    layout->addLayout(boxes.buttons);
    setMinimumWidth(520);
}

void OrderDialog::choose(bool registerIt)
{
    if (!date_->isValidInput()) {
        ctx_.prompter.message(QStringLiteral("Дата приказа введена неверно."), 3);
        return;
    }
    OrderAnswer a;
    a.registerOrder = registerIt;
    a.addLabourBookEntry = registerIt && labourBook_->isVisibleTo(this) && labourBook_->isChecked();
    a.number = number_->text().trimmed();
    a.date = date_->date();
    answer_ = a;
    accept();
}

std::optional<OrderAnswer> askOrder(shell::Context& ctx, OrderQuestion question)
{
    question.offerLabourBook = question.offerLabourBook || ctx.g.j_priem == 1 || ctx.g.j_perev == 1;
    OrderDialog dialog(ctx, question, ctx.mainWindow);
    if (ctx.prompter.exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.answer();
}

}  // namespace orders
