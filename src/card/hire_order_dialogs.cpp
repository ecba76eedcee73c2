/*
 * Builds two dialogs for a labour contract: one takes its number and date together with the choice
 * whether to register it, the other its term. Each accepts only when the date it needs can be
 * used, so the caller reads the result after acceptance. The first dialog lays out boxes made by
 * the shared registration helper and keeps pointers to two of them; the second makes its own.
 */
#include "card/hire_order_dialogs.h"

#include "orders/registration_boxes.h"
#include "ui/date_box.h"
#include "ui/prompter.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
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

ContractDialog::ContractDialog(ui::Prompter& prompter, const orders::OrderQuestion& question, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("nopet1"));
    setWindowTitle(QStringLiteral("Регистрация трудового договора"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Both ways of finishing come back through one callback, which differs only in the flag it
    // passes on to choose().
    const orders::RegistrationBoxes boxes = orders::makeRegistrationBoxes(
        *this, prompter,
        {QStringLiteral("Трудовой договор"), question.person, question.number, question.date,
         QStringLiteral("№ договора:"), QStringLiteral("Дата договора:"), question.nextNumber,
         question.automaticNumber},
        [this](bool registerIt) { choose(registerIt); });
    number_ = boxes.number;
    date_ = boxes.date;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(boxes.title);
    layout->addLayout(boxes.form);
    layout->addSpacing(6);
    layout->addLayout(boxes.buttons);
    setMinimumWidth(460);
}

// Stores the answer before closing, so answer() stays empty if the dialog is dismissed any other
// way.
void ContractDialog::choose(bool registerIt)
{
    // An unreadable date leaves the dialog open with no answer set, and the user can correct it.
    if (!date_->isValidInput())
        return;
    answer_ = orders::OrderAnswer{.registerOrder = registerIt, .number = number_->text().trimmed(), .date = date_->date()};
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
    // The group is exclusive, so choosing either option toggles the fixed one too, and that one
    // signal is enough to drive the date box.
    auto* group = new QButtonGroup(this);
    group->addButton(openEnded_);
    group->addButton(fixed_);
    (term.isValid() ? fixed_ : openEnded_)->setChecked(true);
    // The starting choice is made before the signal is connected, so the date box has to be set to
    // match it by hand.
    until_->setEnabled(term.isValid());
    connect(fixed_, &QRadioButton::toggled, until_, &QWidget::setEnabled);

    auto* ok = new QPushButton(QStringLiteral("Далее"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        // A fixed term needs a real date: term() reports an open-ended contract as an invalid
        // date, so a fixed one accepted without a date would be read as open-ended.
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

// The option decides, not the box: a date left in the disabled box after switching to open-ended
// is ignored.
QDate ContractTermDialog::term() const
{
    return fixed_->isChecked() ? until_->date() : QDate();
}

}  // namespace card
