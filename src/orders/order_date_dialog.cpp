#include "orders/order_date_dialog.h"

#include "ui/date_box.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace orders {

OrderDateDialog::OrderDateDialog(ui::Prompter& prompter, const QDate& date, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dappr"));
    setWindowTitle(QStringLiteral("Дата приказа"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    date_ = new ui::DateBox(prompter, this);
    date_->setObjectName(QStringLiteral("Text1"));
    date_->setFixedWidth(140);
    date_->setDate(date);
    auto* ok = new QPushButton(QStringLiteral("Далее"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (date_->isValidInput())
            accept();
    });
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Дата приказа:"), date_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setMinimumWidth(300);
}

QDate OrderDateDialog::date() const
{
    return date_->date();
}

}  // namespace orders
