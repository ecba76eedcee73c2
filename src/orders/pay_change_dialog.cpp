#include "orders/pay_change_dialog.h"

#include "documents/pay_formula.h"
#include "shell/context.h"
#include "ui/choice_button.h"
#include "ui/date_box.h"
#include "ui/prompter.h"
#include "ui/whole_text_on_entry.h"
#include "staff/directory_pick.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orders {

namespace {

const char* const allowanceCaptions[] = {"Надбавка", "Доп. надбавка 1", "Доп. надбавка 2", "Доп. надбавка 3",
                                         "Доп. надбавка 4", "Доп. надбавка 5"};

// With the thousands blank, as the grids show amounts.
QString money(double value) { return QLocale().toString(value, 'f', 2); }

QDoubleSpinBox* numberBox(QWidget* parent, const QString& objectName, double value, int decimals = 2)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(objectName);
    box->setDecimals(decimals);
    box->setRange(0, 99999999999.99);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setGroupSeparatorShown(false);
    box->setValue(value);
    box->setMinimumWidth(110);
    ui::selectWholeOnEntry(box);
    return box;
}

// The widest the «Было» column grows for an old department or position, in pixels.
constexpr int kWasWidth = 260;

QLabel* shown(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("color: palette(mid);"));
    return label;
}

}  // namespace

PayChangeDialog::PayChangeDialog(shell::Context& ctx, const PayChangeQuestion& q, QWidget* parent)
    : QDialog(parent), ctx_(ctx), before_(q.before)
{
    setObjectName(q.objectName);
    setWindowTitle(q.title);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The dates stand above the pay and are made first: Tab goes in the order shown.
    from_ = new ui::DateBox(ctx.prompter, this);
    from_->setObjectName(QStringLiteral("from"));
    from_->setDate(q.from);
    to_ = new ui::DateBox(ctx.prompter, this);
    to_->setObjectName(QStringLiteral("to"));
    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel(q.fromCaption, this));
    dates->addWidget(from_);
    dates->addSpacing(16);
    dates->addWidget(new QLabel(q.toCaption, this));
    dates->addWidget(to_);
    dates->addStretch(1);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->addWidget(new QLabel(QStringLiteral("<b>Было</b>"), this), 0, 1, 1, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("<b>Стало</b>"), this), 0, 3, 1, 2, Qt::AlignCenter);
    int row = 1;
    if (q.withPost) {
        department_ = new QLineEdit(q.offered.department, this);
        department_->setObjectName(QStringLiteral("newotd"));
        position_ = new QLineEdit(q.offered.position, this);
        position_->setObjectName(QStringLiteral("newdol"));
        for (QLineEdit* box : {department_, position_}) {
            ui::selectWholeOnEntry(box);
            // A long name shows from its beginning, not cut at its left edge.
            box->setCursorPosition(0);
        }
        QToolButton* pick = ui::choiceButton(QStringLiteral("pickPosition"),
                                             QStringLiteral("Выбрать из справочника должностей (F4)"), this);
        ui::pressOnF4(position_, pick);
        connect(pick, &QToolButton::clicked, this, [this] {
            if (!ctx_.hooks.pickPosition)
                return;
            if (const std::optional<staff::DirectoryPick> chosen = ctx_.hooks.pickPosition(ctx_))
                position_->setText(chosen->name.trimmed());
        });
        const auto postRow = [&](const QString& caption, const QString& old, QLineEdit* box, QWidget* extra) {
            grid->addWidget(new QLabel(caption, this), row, 0);
            auto* was = new QLabel(old, this);
            // The old name on one line as far as the column can give it room; a longer one
            // wraps between its words with every line shown.
            was->setWordWrap(true);
            was->setMinimumWidth(std::min(was->fontMetrics().horizontalAdvance(old) + 2, kWasWidth));
            was->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
            grid->addWidget(was, row, 1, 1, 2);
            auto* place = new QHBoxLayout;
            place->addWidget(box, 1);
            if (extra)
                place->addWidget(extra);
            grid->addLayout(place, row, 3, 1, 2);
            ++row;
        };
        postRow(QStringLiteral("Отдел"), q.before.department, department_, nullptr);
        postRow(QStringLiteral("Должность"), q.before.position, position_, pick);
    }
    grid->addWidget(new QLabel(QStringLiteral("%"), this), row, 1, Qt::AlignRight);
    grid->addWidget(new QLabel(QStringLiteral("руб."), this), row, 2, Qt::AlignRight);
    grid->addWidget(new QLabel(QStringLiteral("%"), this), row, 3, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("руб."), this), row, 4, Qt::AlignCenter);
    ++row;
    salary_ = numberBox(this, QStringLiteral("okl"), q.offered.salary);
    grid->addWidget(new QLabel(QStringLiteral("Оклад"), this), row, 0);
    grid->addWidget(shown(this, money(q.before.salary)), row, 2);
    grid->addWidget(salary_, row, 4);
    ++row;
    rate_ = numberBox(this, QStringLiteral("stv"), q.offered.rate, 3);
    grid->addWidget(new QLabel(QStringLiteral("Ставка"), this), row, 0);
    grid->addWidget(shown(this, QLocale().toString(q.before.rate, 'f', 3)), row, 2);
    grid->addWidget(rate_, row, 4);
    ++row;
    for (size_t i = 0; i < 6; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf8(allowanceCaptions[i]), this), row, 0);
        grid->addWidget(shown(this, money(q.before.percents[i])), row, 1);
        grid->addWidget(shown(this, money(q.before.amounts[i])), row, 2);
        percents_[i] = numberBox(this, QStringLiteral("percent%1").arg(i), q.offered.percents[i]);
        amounts_[i] = numberBox(this, QStringLiteral("amount%1").arg(i), q.offered.amounts[i]);
        grid->addWidget(percents_[i], row, 3);
        grid->addWidget(amounts_[i], row, 4);
        ++row;
    }
    ktu_ = numberBox(this, QStringLiteral("ktu"), q.offered.ktu);
    grid->addWidget(new QLabel(QStringLiteral("КТУ"), this), row, 0);
    grid->addWidget(shown(this, money(q.before.ktu)), row, 2);
    grid->addWidget(ktu_, row, 4);
    ++row;
    total_ = new QLabel(this);
    total_->setObjectName(QStringLiteral("itogo"));
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(new QLabel(QStringLiteral("<b>Итого</b>"), this), row, 0);
    grid->addWidget(shown(this, money(q.before.total)), row, 2);
    grid->addWidget(total_, row, 4);
    ++row;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addLayout(grid);
    for (size_t i = 0; i < q.choices.size(); ++i) {
        auto* choice = new QCheckBox(q.choices[i], this);
        choice->setObjectName(QStringLiteral("choice%1").arg(i));
        choice->setChecked(true);
        choices_.push_back(choice);
        layout->addWidget(choice);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("Записать"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &PayChangeDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // A typed percent gives its roubles, typed roubles their percent; a changed salary or
    // rate moves what follows in each row, never what was typed.
    for (QDoubleSpinBox* box : {salary_, rate_})
        connect(box, &QDoubleSpinBox::valueChanged, this, &PayChangeDialog::payBaseChanged);
    for (size_t i = 0; i < 6; ++i) {
        connect(percents_[i], &QDoubleSpinBox::valueChanged, this, [this, i] { percentTyped(i); });
        connect(amounts_[i], &QDoubleSpinBox::valueChanged, this, [this, i] { amountTyped(i); });
    }
    updateTotal();
    // The change is filled first, the dates offered above it only looked at: the dialog opens
    // in the new post, or the new salary, and Tab comes round to the dates after the buttons.
    (department_ ? static_cast<QWidget*>(department_) : salary_)->setFocus(Qt::OtherFocusReason);
}

void PayChangeDialog::payBaseChanged()
{
    for (size_t i = 0; i < 6; ++i) {
        if (amountKept_[i])
            percentFromAmount(i);
        else
            amountFromPercent(i);
    }
    updateTotal();
}

void PayChangeDialog::percentTyped(size_t allowance)
{
    amountKept_[allowance] = false;
    amountFromPercent(allowance);
    updateTotal();
}

void PayChangeDialog::amountTyped(size_t allowance)
{
    amountKept_[allowance] = true;
    percentFromAmount(allowance);
    updateTotal();
}

void PayChangeDialog::amountFromPercent(size_t allowance)
{
    std::array<double, 6> percents{};
    percents[allowance] = percents_[allowance]->value();
    const documents::Pay pay = documents::computePay(salary_->value(), percents, rate_->value());
    const QSignalBlocker quiet(amounts_[allowance]);
    amounts_[allowance]->setValue(kopecks(pay.amounts[allowance]));
}

void PayChangeDialog::percentFromAmount(size_t allowance)
{
    // With no salary there is nothing the roubles are a percent of: the percent stays.
    const double base = salary_->value() * rate_->value();
    if (base <= 0)
        return;
    const QSignalBlocker quiet(percents_[allowance]);
    percents_[allowance]->setValue(amounts_[allowance]->value() / base * 100.0);
}

void PayChangeDialog::updateTotal()
{
    std::array<double, 6> amounts{};
    for (size_t i = 0; i < 6; ++i)
        amounts[i] = amounts_[i]->value();
    total_->setText(money(kopecks(documents::payTotal(salary_->value(), rate_->value(), amounts))));
}

void PayChangeDialog::confirm()
{
    if (!from_->isValidInput() || !to_->isValidInput()) {
        ctx_.prompter.message(QStringLiteral("Дата введена неверно."), 3);
        return;
    }
    if (from_->date().isValid() && to_->date().isValid() && to_->date() < from_->date()) {
        ctx_.prompter.message(QStringLiteral("Окончание периода раньше его начала."), 3);
        return;
    }
    // A salary typed wrong by one key is ten times the old one: the change is shown whole,
    // the old amount beside the new, before anything is recorded.
    if (kopecks(salary_->value()) != kopecks(before_.salary)
        && !ctx_.prompter.yesNo(windowTitle(),
                                QStringLiteral("Оклад: было %1 руб., станет %2 руб.\nЗаписать?")
                                    .arg(money(before_.salary), money(salary_->value())),
                                true)) {
        salary_->setFocus();
        return;
    }
    PayChange c;
    c.from = from_->date();
    c.to = to_->date();
    if (department_)
        c.after.department = department_->text().trimmed();
    if (position_)
        c.after.position = position_->text().trimmed();
    c.after.salary = salary_->value();
    c.after.rate = rate_->value();
    c.after.ktu = ktu_->value();
    for (size_t i = 0; i < 6; ++i) {
        c.after.percents[i] = percents_[i]->value();
        c.after.amounts[i] = amounts_[i]->value();
    }
    c.after.total = kopecks(documents::payTotal(c.after.salary, c.after.rate, c.after.amounts));
    for (QCheckBox* choice : choices_)
        c.choices.push_back(choice->isChecked());
    answer_ = c;
    accept();
}

std::optional<PayChange> askPayChange(shell::Context& ctx, const PayChangeQuestion& question)
{
    PayChangeDialog dialog(ctx, question, ctx.mainWindow);
    if (ctx.prompter.exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.answer();
}

}  // namespace orders
