/*
 * Offers the employee list, the vacancy list and the birthdays of a month, each started by its own
 * button. The reports work on the same `vade` table that the register shows, so each handler first
 * creates a RegisterViewKeeper, then may change the filter and order, and prints. When the handler
 * ends, by an early return as well, the keeper applies the view named by the globals again and
 * goes back to the remembered record. The two check boxes and the month are read at the moment a
 * button is pressed.
 */
#include "register/reports_form.h"

#include "data/work/index_orders.h"
#include "data/work/workspace.h"
#include "register/list_export.h"
#include "register/register_view.h"
#include "reminders/birthday_report.h"
#include "reminders/birthday_rule.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/report_printer.h"
#include "ui/named_button.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reg {

namespace {

// Puts the register's view and current employee back however the report ended.
class RegisterViewKeeper {
public:
    // Remembers the record number, not the place in the view, since the place changes with filter
    // and order. It has to be taken before a report touches the filter.
    explicit RegisterViewKeeper(shell::Context& ctx) : ctx_(ctx), recno_(ctx.ws.table(u"vade").recno()) {}
    RegisterViewKeeper(const RegisterViewKeeper&) = delete;
    RegisterViewKeeper& operator=(const RegisterViewKeeper&) = delete;
    ~RegisterViewKeeper()
    {
        // applyView ends on the first row, so the move to the remembered record must follow it.
        applyView(ctx_, ctx_.g.nomer);
        // Without a current record there is nothing to return to, and the register stays on the
        // first row.
        if (recno_ > 0)
            ctx_.ws.table(u"vade").go(recno_);
    }

private:
    shell::Context& ctx_;
    int recno_;
};

QPushButton* reportButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = ui::namedButton(name, caption, parent, ui::EnterPresses::WhenFocused);
    b->setMinimumWidth(260);
    return b;
}

}  // namespace

ReportsForm::ReportsForm(shell::Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("otchet"));
    setWindowTitle(QStringLiteral("Отчеты"));
    auto* layout = new QVBoxLayout(this);

    auto* lists = new QGroupBox(QStringLiteral("Списки"), this);
    auto* listsLayout = new QVBoxLayout(lists);
    auto* employees = reportButton("Command1", QStringLiteral("Список сотрудников"), lists);
    auto* vacancies = reportButton("Command2", QStringLiteral("Список вакансий"), lists);
    auto* options = new QHBoxLayout;
    preview_ = new QCheckBox(QStringLiteral("Просмотр"), lists);
    preview_->setObjectName(QStringLiteral("Check1"));
    preview_->setChecked(true);
    toSpreadsheet_ = new QCheckBox(QStringLiteral("в электронную таблицу"), lists);
    toSpreadsheet_->setObjectName(QStringLiteral("Check2"));
    options->addWidget(preview_);
    options->addWidget(toSpreadsheet_);
    options->addStretch();
    listsLayout->addWidget(employees);
    listsLayout->addWidget(vacancies);
    listsLayout->addLayout(options);
    layout->addWidget(lists);

    auto* birthdays = new QGroupBox(QStringLiteral("Дни рождения"), this);
    auto* birthdaysLayout = new QHBoxLayout(birthdays);
    birthdaysLayout->addWidget(new QLabel(QStringLiteral("Месяц"), birthdays));
    month_ = new QComboBox(birthdays);
    month_->setObjectName(QStringLiteral("Combo1"));
    month_->addItems(reminders::monthNames());
    // Months count from 1 and list positions from 0: March, month 3, is position 2. printBirthdays
    // adds the 1 back.
    month_->setCurrentIndex(QDate::currentDate().month() - 1);
    birthdaysLayout->addWidget(month_);
    auto* birthdayList = reportButton("Command3", QStringLiteral("Список именинников"), birthdays);
    // Lifts the minimum of 260 set by reportButton, so that the button takes whatever width the
    // month list leaves in the row.
    birthdayList->setMinimumWidth(0);
    birthdaysLayout->addWidget(birthdayList, 1);
    layout->addWidget(birthdays);

    auto* buttons = new QDialogButtonBox(this);
    // The reject role makes the button box emit `rejected`, which is connected to the dialog's
    // reject().
    auto* close = buttons->addButton(QStringLiteral("Выход"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("Command4"));
    layout->addWidget(buttons);

    connect(employees, &QPushButton::clicked, this, &ReportsForm::printEmployees);
    connect(vacancies, &QPushButton::clicked, this, &ReportsForm::printVacancyList);
    connect(birthdayList, &QPushButton::clicked, this, &ReportsForm::printBirthdays);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ReportsForm::printEmployees()
{
    const RegisterViewKeeper keep(ctx_);
    printEmployeeList(ctx_, ctx_.g.nomer, preview_->isChecked(), toSpreadsheet_->isChecked());
}

void ReportsForm::printVacancyList()
{
    // Must stand before setFilter, or the record remembered would be one of the vacancy view. As a
    // named local it lasts until printing is over.
    const RegisterViewKeeper keep(ctx_);
    data::WorkTable& vade = ctx_.ws.table(u"vade");
    vade.setFilter(vacancyFilter(vade, ctx_.g.upravl));
    vade.first();
    // The view holds just the rows the filter lets through, so empty means no vacancies in this
    // organisation. The keeper still restores the register on this return.
    if (vade.view().empty()) {
        ctx_.prompter.message(QStringLiteral("Вакансий нет"), 2);
        return;
    }
    printVacancies(ctx_, preview_->isChecked(), this);
}

void ReportsForm::printBirthdays()
{
    const RegisterViewKeeper keep(ctx_);
    data::WorkTable& vade = ctx_.ws.table(u"vade");
    const int month = month_->currentIndex() + 1;
    const QString upravl = ctx_.g.upravl;
    // The month and the organisation are captured by value because the table keeps the filter
    // after this statement.
    vade.setFilter([month, upravl](const data::WorkTable& t, int recno) {
        return reminders::isInBirthdayMonth(t, recno, month, upravl);
    });
    vade.setOrder(data::vade_order::kSurname);
    vade.first();
    if (vade.view().empty()) {
        ctx_.prompter.message(QStringLiteral("В этом месяце дней рождения нет"), 2);
        return;
    }
    // Stays empty when the organisation has no name, so the report gets no blank heading line.
    QStringList header;
    if (!ctx_.g.basaooo1.trimmed().isEmpty())
        header << ctx_.g.basaooo1.trimmed();
    shell::printReport(ctx_.prompter, this,
                       reminders::birthdayReport(vade, QStringLiteral("Список именинников за ") + month_->currentText(),
                                             header),
                       preview_->isChecked());
}

}  // namespace reg
