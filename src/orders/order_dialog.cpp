#include "orders/order_dialog.h"

#include "shell/context.h"
#include "shell/globals.h"
#include "ui/date_box.h"
#include "ui/prompter.h"
#include "ui/shortcut_menu.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orders {

OrderDialog::OrderDialog(shell::Context& ctx, const OrderQuestion& question, QWidget* parent)
    : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("nopet"));
    setWindowTitle(QStringLiteral("Регистрация приказа"));

    auto* title = new QLabel(question.title, this);
    title->setObjectName(QStringLiteral("title"));
    title->setWordWrap(true);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    auto* person = new QLabel(question.person, this);
    person->setObjectName(QStringLiteral("person"));
    person->setWordWrap(true);

    number_ = new QLineEdit(question.number, this);
    number_->setObjectName(QStringLiteral("number"));
    number_->setFixedWidth(160);
    ui::installShortcutMenu(number_);
    date_ = new ui::DateBox(ctx.prompter, this);
    date_->setObjectName(QStringLiteral("date"));
    date_->setDate(question.date);
    date_->setFixedWidth(160);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(QStringLiteral("Сотрудник:"), person);
    form->addRow(QStringLiteral("№ приказа:"), number_);
    if (question.nextNumber) {
        auto* hint = new QLabel(QStringLiteral("При регистрации приказ получит номер ") + *question.nextNumber
                                    + QStringLiteral(" из серии организации."),
                                this);
        hint->setObjectName(QStringLiteral("numberHint"));
        hint->setWordWrap(true);
        QPalette p = hint->palette();
        p.setColor(QPalette::WindowText, p.color(QPalette::Disabled, QPalette::WindowText));
        hint->setPalette(p);
        form->addRow(QString(), hint);
    }
    form->addRow(QStringLiteral("Дата приказа:"), date_);

    labourBook_ = new QCheckBox(QStringLiteral("Добавить запись в трудовую книжку"), this);
    labourBook_->setObjectName(QStringLiteral("labourBook"));
    labourBook_->setChecked(true);
    labourBook_->setVisible(question.offerLabourBook);

    auto* registerButton = new QPushButton(QStringLiteral("Зарегистрировать и печатать"), this);
    registerButton->setObjectName(QStringLiteral("register"));
    registerButton->setDefault(true);
    auto* printButton = new QPushButton(QStringLiteral("Только печать"), this);
    printButton->setObjectName(QStringLiteral("printOnly"));
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(registerButton, &QPushButton::clicked, this, [this] { choose(true); });
    connect(printButton, &QPushButton::clicked, this, [this] { choose(false); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(registerButton);
    buttons->addWidget(printButton);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);
    layout->addWidget(title);
    layout->addLayout(form);
    if (question.offerLabourBook)
        layout->addWidget(labourBook_);
    layout->addLayout(buttons);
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
