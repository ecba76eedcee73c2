#include "card/as_of_date_dialog.h"

#include "ui/date_box.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace card {

AsOfDateDialog::AsOfDateDialog(ui::Prompter& prompter, const QString& employee, const QDate& date, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("vvtedat"));
    setWindowTitle(QStringLiteral("Личная карточка"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* name = new QLabel(employee, this);
    name->setObjectName(QStringLiteral("Label1"));
    date_ = new ui::DateBox(prompter, this);
    date_->setObjectName(QStringLiteral("Text1"));
    date_->setFixedWidth(140);
    date_->setDate(date);
    auto* ok = new QPushButton(QStringLiteral("Далее"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (date_->isValidInput() && date_->date().isValid())
            accept();
    });
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Сотрудник:"), name);
    form->addRow(QStringLiteral("Стаж и сведения на дату:"), date_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setMinimumWidth(360);
}

QDate AsOfDateDialog::date() const
{
    return date_->date();
}

}  // namespace card
