/*
 * Lets the user write an e-mail and send it to one employee or to a chosen group. Both
 * constructors fill the candidate list and the account, then share one layout routine; only a
 * mailing gets the recipient controls, and their null pointers tell the other methods that the
 * form is for one person. The recipient count and the sending use the same selection method, so
 * the number shown is the number addressed. The open functions collect candidates from `vade` and
 * stop with a message when there is no address to write to.
 */
#include "mail/mail_form.h"

#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/work/workspace.h"
#include "mail/mail_sending.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/mail_password.h"
#include "staff/employee_record.h"
#include "ui/progress_form.h"
#include "ui/prompter.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mail {

namespace {

// Serves as the button ids of the group, so `checkedId` can be compared with these names directly.
// Qt returns -1 when no button is checked, which matches none of them.
enum Scope { Everyone = 1, Department = 2, Ticked = 3 };

QRadioButton* option(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

MailForm::MailForm(shell::Context& ctx, std::vector<MailRecipient> candidates, SmtpAccount account, QWidget* parent)
    : QDialog(parent), ctx_(ctx), candidates_(std::move(candidates)), account_(std::move(account))
{
    setObjectName(QStringLiteral("rassil"));
    setWindowTitle(QStringLiteral("E-mail рассылка по базе"));
    build(true);
}

// The single candidate is the recipient, and its `nfam` is kept in `employee_` so that the job can
// carry it. The mailing constructor leaves `employee_` at its default.
MailForm::MailForm(shell::Context& ctx, MailRecipient employee, SmtpAccount account, QWidget* parent)
    : QDialog(parent), ctx_(ctx), candidates_{employee}, account_(std::move(account)), employee_(employee.nfam)
{
    setObjectName(QStringLiteral("meot1sot"));
    setWindowTitle(QStringLiteral("Сообщение сотруднику"));
    build(false);
}

void MailForm::build(bool mailing)
{
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    if (mailing) {
        // Has to run before the buttons are laid out: it creates `count_`, which is tested there.
        layout->addWidget(recipientChoice());
    } else {
        auto* to = new QLabel(this);
        to->setObjectName(QStringLiteral("Label1"));
        // Keeps Qt from taking angle brackets or other markup in a name or address for rich text.
        to->setTextFormat(Qt::PlainText);
        to->setText(QStringLiteral("Кому: ") + recipientList(candidates_));
        layout->addWidget(to);
    }

    auto* fields = new QFormLayout;
    subject_ = new QLineEdit(this);
    subject_->setObjectName(QStringLiteral("Text1"));
    subject_->setMaxLength(200);
    fields->addRow(QStringLiteral("Тема"), subject_);
    layout->addLayout(fields);
    layout->addWidget(new QLabel(QStringLiteral("Текст сообщения"), this));
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Edit1"));
    // Tab leaves the text for the next control instead of inserting a tab character.
    text_->setTabChangesFocus(true);
    layout->addWidget(text_, 1);

    auto* sendButton = new QPushButton(QStringLiteral("Отправить"), this);
    sendButton->setObjectName(QStringLiteral("Command1"));
    // In a dialog, Enter in the subject line would otherwise press an auto-default button and send
    // the message half written.
    sendButton->setAutoDefault(false);
    auto* exitButton = new QPushButton(QStringLiteral("Выход"), this);
    exitButton->setObjectName(QStringLiteral("Command2"));
    exitButton->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    if (count_)
        buttons->addWidget(count_);
    buttons->addStretch();
    buttons->addWidget(sendButton);
    buttons->addWidget(exitButton);
    layout->addLayout(buttons);
    connect(sendButton, &QPushButton::clicked, this, &MailForm::send);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    resize(ctx_.g.withinLayout(mailing ? QSize(640, 600) : QSize(560, 420)));
    subject_->setFocus();
}

// Builds the three choices with their controls, fills them from `candidates_`, and only then
// connects the signals. Filling the combo box and the list changes their state, and with the
// handlers already connected that would move the choice away from "Все сотрудники".
QWidget* MailForm::recipientChoice()
{
    auto* box = new QGroupBox(QStringLiteral("Получатели"), this);
    auto* grid = new QVBoxLayout(box);
    scope_ = new QButtonGroup(box);
    scope_->setObjectName(QStringLiteral("Optiongroup1"));
    auto* everyone = option(QStringLiteral("Option1"), QStringLiteral("Все сотрудники"), box);
    auto* department = option(QStringLiteral("Option2"), QStringLiteral("Сотрудники отдела"), box);
    auto* ticked = option(QStringLiteral("Option3"), QStringLiteral("Отмеченные в списке"), box);
    scope_->addButton(everyone, Everyone);
    scope_->addButton(department, Department);
    scope_->addButton(ticked, Ticked);
    everyone->setChecked(true);

    department_ = new QComboBox(box);
    department_->setObjectName(QStringLiteral("Combo1"));
    department_->addItems(departmentsOf(candidates_));
    chosen_ = new QListWidget(box);
    chosen_->setObjectName(QStringLiteral("List1"));
    // Row i of the list stands for `candidates_[i]`, and `chosenRecipients` depends on this.
    // Sorting the list or leaving out a candidate would send the message to the wrong people.
    for (const MailRecipient& r : candidates_) {
        QString line = r.name + QStringLiteral("  —  ") + r.address;
        if (!r.department.isEmpty())
            line += QStringLiteral("  (") + r.department + QLatin1Char(')');
        auto* item = new QListWidgetItem(line, chosen_);
        // Replaces the default flags: a row can be ticked but not selected or edited.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }

    auto* departmentRow = new QHBoxLayout;
    departmentRow->addWidget(department);
    departmentRow->addWidget(department_, 1);
    grid->addWidget(everyone);
    grid->addLayout(departmentRow);
    grid->addWidget(ticked);
    grid->addWidget(chosen_, 1);
    auto* note = new QLabel(QStringLiteral("В списке только работающие сотрудники, у которых указан адрес электронной почты."),
                            box);
    note->setWordWrap(true);
    grid->addWidget(note);

    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("Label2"));
    // `idClicked` comes from clicks and not from `setChecked`, so the two handlers below, which
    // switch the button themselves, must call `updateChoice` too.
    connect(scope_, &QButtonGroup::idClicked, this, [this] { updateChoice(); });
    connect(department_, &QComboBox::currentIndexChanged, this, [this] {
        scope_->button(Department)->setChecked(true);
        updateChoice();
    });
    connect(chosen_, &QListWidget::itemChanged, this, [this] {
        // Ticking a name switches the choice to the ticked list, so the tick takes effect without
        // a second click.
        scope_->button(Ticked)->setChecked(true);
        updateChoice();
    });
    updateChoice();
    return box;
}

void MailForm::updateChoice()
{
    if (!count_)
        return;
    // The department box is usable only while its option is chosen and there is a department to
    // pick.
    department_->setEnabled(scope_->checkedId() == Department && department_->count() > 0);
    count_->setText(QStringLiteral("Получателей: %1").arg(chosenRecipients().size()));
}

std::vector<MailRecipient> MailForm::chosenRecipients() const
{
    // No option group means the form for one employee, whose only candidate is the answer.
    if (!scope_)
        return candidates_;
    std::vector<MailRecipient> out;
    for (size_t i = 0; i < candidates_.size(); ++i) {
        const MailRecipient& r = candidates_[i];
        switch (scope_->checkedId()) {
        case Everyone: out.push_back(r); break;
        case Department:
            // The count test matters for an empty box: its current text is empty and would match
            // candidates without a department.
            if (department_->count() > 0 && r.department == department_->currentText())
                out.push_back(r);
            break;
        case Ticked:
            if (chosen_->item(static_cast<int>(i))->checkState() == Qt::Checked)
                out.push_back(r);
            break;
        default: break;
        }
    }
    return out;
}

// Checks run from the cheapest to the final confirmation, and each failure returns with the form
// open and the text kept. The window closes only after every message has gone.
void MailForm::send()
{
    MailJob job;
    job.recipients = chosenRecipients();
    job.subject = subject_->text().trimmed();
    job.text = text_->toPlainText();
    job.employee = employee_;
    if (job.recipients.empty()) {
        ctx_.prompter.message(QStringLiteral("Не выбран ни один получатель"), 2);
        return;
    }
    // One of subject and text is enough. The text is trimmed for this test only; the job keeps its
    // spaces and line breaks.
    if (job.subject.isEmpty() && job.text.trimmed().isEmpty()) {
        ctx_.prompter.message(QStringLiteral("Напишите тему или текст сообщения"), 2);
        subject_->setFocus();
        return;
    }
    if (const QString problem = mailSettingsProblem(ctx_.g); !problem.isEmpty()) {
        ctx_.prompter.error(problem);
        return;
    }
    // Only a mailing asks for confirmation; a message to one employee goes at once.
    if (scope_ && !ctx_.prompter.yesNo(QStringLiteral("Отправка"),
                                       QStringLiteral("Отправить сообщение? Получателей: %1").arg(job.recipients.size()),
                                       true))
        return;

    // Declared outside the block so that the progress window is gone before the outcome is shown.
    MailingResult result;
    {
        ui::ProgressForm progress(this, QStringLiteral("Отправка сообщений"), QStringLiteral("Соединение с сервером…"));
        // One flag shared by the cancel button, which sets it, the sender, which gets its address
        // through `limits`, and the progress callback.
        std::atomic<bool> cancel{false};
        progress.offerCancel([&cancel] { cancel = true; });
        MailingLimits limits;
        limits.cancel = &cancel;
        result = sendMailing(
            ctx_, job, account_,
            [&progress, &cancel](int done, int total) {
                // After a cancel the progress window is left as it is, not overwritten by later
                // counts.
                if (cancel)
                    return;
                progress.setText(QStringLiteral("Отправлено %1 из %2").arg(done).arg(total));
                progress.setValue(done, total);
            },
            limits);
    }
    const QString outcome = mailingOutcomeText(result);
    // Compares messages, not recipients. With 3 of 5 sent the outcome is shown as an error and the
    // form stays open.
    if (result.sent == result.messages) {
        ctx_.prompter.message(outcome, 2);
        accept();
        return;
    }
    ctx_.prompter.error(outcome);
}

SmtpAccount workstationMailAccount(shell::Context& ctx)
{
    QString password;
    // The stored password is read only when `autentif` is 1; otherwise the account is made with an
    // empty one.
    if (ctx.g.autentif == 1) {
        const shell::OpenedPassword opened = shell::readMailPassword(ctx.g.progdir, shell::workstationKey());
        password = opened.password;
    }
    return mailAccount(ctx.g, password);
}

void openMailing(shell::Context& ctx)
{
    // A separate workspace, so loading `vade` here leaves the shared table and its current row
    // alone.
    data::Workspace own;
    if (data::Status s = data::zapros(ctx.db, own, u"vade"); !s) {
        ctx.errors.report(s);
        return;
    }
    // Checked before the form is built, so a mailing form doesn't open with nobody to write to.
    std::vector<MailRecipient> candidates = employeesWithAddress(own.table(u"vade"), ctx.g.upravl);
    if (candidates.empty()) {
        ctx.prompter.message(QStringLiteral("Ни у одного работающего сотрудника не указан адрес электронной почты"), 3);
        return;
    }
    MailForm form(ctx, std::move(candidates), workstationMailAccount(ctx), ctx.mainWindow);
    ctx.prompter.exec(form);
}

void openMailToEmployee(shell::Context& ctx, int recno)
{
    data::WorkTable& vade = ctx.ws.table(u"vade");
    // The field may hold several addresses; the message goes to the one picked here, and an empty
    // result ends the call with a notice.
    const QString address = firstMailAddress(vade.valueAt(recno, u"email").toString());
    if (address.isEmpty()) {
        ctx.prompter.message(QStringLiteral("Адрес электронной почты не указан"), 2);
        return;
    }
    // The order of the values follows the members of `MailRecipient`: number, name, department,
    // address.
    MailRecipient employee{vade.valueAt(recno, u"nfam").toLongLong(), staff::shortName(vade, recno),
                           vade.valueAt(recno, u"spod").toString().trimmed(), address};
    MailForm form(ctx, employee, workstationMailAccount(ctx), ctx.mainWindow);
    ctx.prompter.exec(form);
}

}  // namespace mail
