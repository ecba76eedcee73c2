#include "card/hire_order_dialogs.h"

#include "ui/date_box.h"
#include "ui/prompter.h"
#include "ui/shortcut_menu.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace card {

namespace {

QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

}  // namespace

ContractDialog::ContractDialog(ui::Prompter& prompter, const QString& person, const QString& number,
                               const QDate& date, const std::optional<QString>& nextNumber, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("nopet1"));
    setWindowTitle(QStringLiteral("Регистрация трудового договора"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* title = boldLabel(QStringLiteral("Трудовой договор"), this);
    title->setObjectName(QStringLiteral("title"));
    auto* who = new QLabel(person, this);
    who->setObjectName(QStringLiteral("person"));
    who->setWordWrap(true);
    number_ = new QLineEdit(number, this);
    number_->setObjectName(QStringLiteral("number"));
    number_->setFixedWidth(160);
    ui::installShortcutMenu(number_);
    date_ = new ui::DateBox(prompter, this);
    date_->setObjectName(QStringLiteral("date"));
    date_->setDate(date);
    date_->setFixedWidth(160);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(QStringLiteral("Сотрудник:"), who);
    form->addRow(QStringLiteral("№ договора:"), number_);
    if (nextNumber) {
        auto* hint = new QLabel(QStringLiteral("При регистрации договор получит номер ") + *nextNumber
                                    + QStringLiteral(" из серии организации."),
                                this);
        hint->setObjectName(QStringLiteral("numberHint"));
        hint->setWordWrap(true);
        QPalette p = hint->palette();
        p.setColor(QPalette::WindowText, p.color(QPalette::Disabled, QPalette::WindowText));
        hint->setPalette(p);
        form->addRow(QString(), hint);
    }
    form->addRow(QStringLiteral("Дата договора:"), date_);

    auto* registerButton = new QPushButton(QStringLiteral("Зарегистрировать и печатать"), this);
    registerButton->setObjectName(QStringLiteral("register"));
    registerButton->setDefault(true);
    auto* printOnly = new QPushButton(QStringLiteral("Только печать"), this);
    printOnly->setObjectName(QStringLiteral("printOnly"));
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(registerButton, &QPushButton::clicked, this, [this] { choose(true); });
    connect(printOnly, &QPushButton::clicked, this, [this] { choose(false); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(registerButton);
    buttons->addWidget(printOnly);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    setMinimumWidth(460);
}

void ContractDialog::choose(bool registerIt)
{
    if (!date_->isValidInput())
        return;
    answer_ = ContractAnswer{registerIt, number_->text().trimmed(), date_->date()};
    accept();
}

ContractTermDialog::ContractTermDialog(ui::Prompter& prompter, const QDate& term, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("redoggi"));
    setWindowTitle(QStringLiteral("Срок трудового договора"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    openEnded_ = new QRadioButton(QStringLiteral("на неопределенный срок"), this);
    openEnded_->setObjectName(QStringLiteral("Option1"));
    fixed_ = new QRadioButton(QStringLiteral("срочный, по"), this);
    fixed_->setObjectName(QStringLiteral("Option2"));
    until_ = new ui::DateBox(prompter, this);
    until_->setObjectName(QStringLiteral("Text1"));
    until_->setFixedWidth(140);
    until_->setDate(term);
    auto* group = new QButtonGroup(this);
    group->addButton(openEnded_);
    group->addButton(fixed_);
    (term.isValid() ? fixed_ : openEnded_)->setChecked(true);
    until_->setEnabled(term.isValid());
    connect(fixed_, &QRadioButton::toggled, until_, &QWidget::setEnabled);

    auto* ok = new QPushButton(QStringLiteral("Далее"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (fixed_->isChecked() && (!until_->isValidInput() || !until_->date().isValid()))
            return;
        accept();
    });

    auto* fixedRow = new QHBoxLayout;
    fixedRow->addWidget(fixed_);
    fixedRow->addWidget(until_);
    fixedRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(boldLabel(QStringLiteral("Трудовой договор заключен"), this));
    layout->addWidget(openEnded_);
    layout->addLayout(fixedRow);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    setMinimumWidth(360);
}

QDate ContractTermDialog::term() const
{
    return fixed_->isChecked() ? until_->date() : QDate();
}

}  // namespace card
