/*
 * Asks for the details of an employee's dismissal in a modal dialog and passes them on to be
 * written. runDismissal checks the row and runs the dialog, whose constructor builds the boxes and
 * then fills them from `vade`, the stored article and the order number. The boxes hold the user's
 * input until the button is pressed; dismiss() then copies it into a DismissalInput, checks it and
 * calls dismissEmployee. A refused check or a failed write leaves the dialog open with the input
 * in place, and only success sets the flag that runDismissal returns.
 */
#include "register/dismissal_form.h"

#include "data/core/error_handler.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "orders/number_series.h"
#include "register/dismissal.h"
#include "shell/context.h"
#include "shell/dismissal_ground_pick.h"
#include "shell/globals.h"
#include "staff/employee_record.h"
#include "ui/date_box.h"
#include "ui/date_picker.h"
#include "ui/grid_keys.h"
#include "ui/named_button.h"
#include "ui/prompter.h"
#include "ui/shortcut_menu.h"
#include "ui/stored_colour.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace reg {

namespace {


QToolButton* calendarButton(ui::DateBox* box, QWidget* parent, const char* name)
{
    QToolButton* b = ui::calendarButton(box, QString::fromLatin1(name), parent);
    b->setFixedWidth(34);
    return b;
}

}  // namespace

// The layout has to come first: showEmployee() writes into the boxes and looks the name label up
// by its object name.
DismissalForm::DismissalForm(shell::Context& ctx, int vadeRecno, QWidget* parent)
    : QDialog(parent), ctx_(ctx), recno_(vadeRecno)
{
    setObjectName(QStringLiteral("vvspso"));
    setWindowTitle(QStringLiteral("Увольнение сотрудника"));
    buildLayout();
    showEmployee();
}

void DismissalForm::buildLayout()
{
    // Tab goes through the boxes in the order they are made: the order the form shows them.
    duvol_ = new ui::DateBox(ctx_.prompter, this);
    duvol_->setObjectName(QStringLiteral("duvol"));
    osuvol_ = new QLineEdit(this);
    osuvol_->setObjectName(QStringLiteral("osuvol"));
    statuvol_ = new QLineEdit(this);
    statuvol_->setObjectName(QStringLiteral("statuvol"));
    punkt_ = new QLineEdit(this);
    punkt_->setObjectName(QStringLiteral("punkt"));
    npruvol_ = new QLineEdit(this);
    npruvol_->setObjectName(QStringLiteral("npruvol"));
    dapruv_ = new ui::DateBox(ctx_.prompter, this);
    dapruv_->setObjectName(QStringLiteral("dapruv"));
    for (ui::DateBox* box : {duvol_, dapruv_})
        box->setFixedWidth(160);
    for (QLineEdit* box : {osuvol_, statuvol_, punkt_, npruvol_})
        ui::installShortcutMenu(box);

    const QString pickHint = QStringLiteral("Двойной щелчок или F4 — выбор из списка оснований");
    // These three boxes are filled together from one list entry, so they share the event filter,
    // the hint and the background colour.
    for (QLineEdit* box : {osuvol_, statuvol_, punkt_}) {
        box->installEventFilter(this);
        box->setToolTip(pickHint);
        QPalette p = box->palette();
        p.setColor(QPalette::Base, ui::storedColour(ctx_.g.ccc98));
        box->setPalette(p);
    }
    osuvol_->setMinimumWidth(520);
    // A ground runs longer than the box: the whole text shows on hovering.
    connect(osuvol_, &QLineEdit::textChanged, this, [this, pickHint](const QString& text) {
        // Connected before showEmployee() sets the text, so a ground already stored has its full
        // tooltip as soon as the form opens.
        osuvol_->setToolTip(text.isEmpty() ? pickHint : text + QStringLiteral("\n\n") + pickHint);
    });
    statuvol_->setMaximumWidth(110);
    punkt_->setMaximumWidth(110);
    npruvol_->setMaximumWidth(200);

    QToolButton* duvolPick = calendarButton(duvol_, this, "duvolCalendar");
    QToolButton* dapruvPick = calendarButton(dapruv_, this, "dapruvCalendar");
    connect(duvolPick, &QToolButton::clicked, this, [this] { pickDate(duvol_); });
    connect(dapruvPick, &QToolButton::clicked, this, [this] { pickDate(dapruv_); });

    vacancy_ = new QCheckBox(QStringLiteral("Создать вакансию"), this);
    vacancy_->setObjectName(QStringLiteral("vacancy"));
    vacancy_->setChecked(true);
    labourBook_ = new QCheckBox(QStringLiteral("Добавить запись в трудовую книжку"), this);
    labourBook_->setObjectName(QStringLiteral("labourBook"));
    labourBook_->setChecked(true);

    dismiss_ = new QPushButton(QStringLiteral("Уволить"), this);
    dismiss_->setObjectName(QStringLiteral("dismiss"));
    // QDialog presses an auto-default button when Enter is hit in a line edit; without this, Enter
    // while typing could dismiss the employee.
    dismiss_->setAutoDefault(false);
    dismiss_->setMinimumWidth(140);
    connect(dismiss_, &QPushButton::clicked, this, &DismissalForm::dismiss);

    auto* employee = new QLabel(this);
    employee->setObjectName(QStringLiteral("employee"));
    QFont bold = employee->font();
    bold.setBold(true);
    employee->setFont(bold);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    int row = 0;
    // Puts the caption in column 0 of the current row and leaves `row` alone; whoever adds the
    // last widget of that row advances it.
    auto label = [&](const QString& text) {
        auto* l = new QLabel(text, this);
        grid->addWidget(l, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    // The caption must be placed before `row++`, or it would land one row below its box.
    auto dateRow = [&](const QString& text, ui::DateBox* box, QToolButton* pick) {
        label(text)->setBuddy(box);
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        line->addWidget(box);
        line->addWidget(pick);
        line->addStretch();
        grid->addLayout(line, row++, 1, 1, 3);
    };
    dateRow(QStringLiteral("Дата увольнения"), duvol_, duvolPick);
    label(QStringLiteral("Основание увольнения"))->setBuddy(osuvol_);
    grid->addWidget(osuvol_, row++, 1, 1, 3);
    label(QStringLiteral("Статья"))->setBuddy(statuvol_);
    // `row` is not advanced here because the clause goes on the same grid row, in columns 2 and 3.
    grid->addWidget(statuvol_, row, 1);
    auto* clauseLabel = new QLabel(QStringLiteral("Пункт"), this);
    clauseLabel->setBuddy(punkt_);
    auto* articleLine = new QHBoxLayout;
    // A nested line takes no spacing of the grid, whose two spacings differ.
    articleLine->setSpacing(10);
    articleLine->addWidget(clauseLabel);
    articleLine->addWidget(punkt_);
    articleLine->addStretch();
    grid->addLayout(articleLine, row++, 2, 1, 2);
    label(QStringLiteral("№ приказа на увольнение"))->setBuddy(npruvol_);
    grid->addWidget(npruvol_, row++, 1, 1, 3, Qt::AlignLeft);
    dateRow(QStringLiteral("Дата приказа на увольн."), dapruv_, dapruvPick);
    // The last column takes the spare width, so widening the dialog does not pull the article and
    // clause boxes apart.
    grid->setColumnStretch(3, 1);

    auto* checks = new QVBoxLayout;
    checks->addWidget(vacancy_);
    checks->addWidget(labourBook_);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(checks);
    bottom->addStretch();
    bottom->addWidget(dismiss_, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(12);
    layout->addWidget(employee);
    layout->addLayout(grid);
    layout->addLayout(bottom);
}

// Fills the boxes from the employee's row. It moves the current record of `vade` to that row but
// writes no field.
void DismissalForm::showEmployee()
{
    data::WorkTable& vade = ctx_.ws.table(u"vade");
    vade.go(recno_);
    nfam_ = vade.valueAt(recno_, u"nfam").toLongLong();
    findChild<QLabel*>(QStringLiteral("employee"))
        ->setText(staff::fullName(vade, recno_) + QStringLiteral(", ")
                  + vade.valueAt(recno_, u"doltru").toString().trimmed());

    // The article and clause of the companion row as the server holds them.
    if (const data::Result<StoredArticle> stored = storedArticle(ctx_.db, nfam_); !stored.ok()) {
        // A failed read is reported and leaves both boxes empty; the rest of the form is still
        // filled.
        ctx_.errors.report(stored.status);
    } else {
        statuvol_->setText(stored.value.article);
        punkt_->setText(stored.value.clause);
    }

    // With automatic numbering the offer is kept apart from the box, so it survives the user's
    // edits and can be handed on beside the number typed. With hand numbering offeredNumber_ stays
    // without a value and the box shows the number already in the row.
    if (ctx_.g.avtoprik) {
        offeredNumber_ = orders::offeredNumber(ctx_, orders::Series::General);
        npruvol_->setText(*offeredNumber_);
    } else {
        npruvol_->setText(vade.valueAt(recno_, u"npruvol").toString().trimmed());
    }

    const QDate today = QDate::currentDate();
    const QDate dismissal = vade.valueAt(recno_, u"duvol").toDate();
    const QDate order = vade.valueAt(recno_, u"dapruv").toDate();
    // A date already in the row wins and today only fills a gap: a stored 5 March is shown as 5
    // March, an empty field as the current date.
    duvol_->setDate(dismissal.isValid() ? dismissal : today);
    dapruv_->setDate(order.isValid() ? order : today);
    osuvol_->setText(vade.valueAt(recno_, u"osuvol").toString().trimmed());
    // setText leaves the cursor at the end, which would scroll a long ground to its tail; position
    // 0 shows its beginning.
    osuvol_->setCursorPosition(0);
}

bool DismissalForm::eventFilter(QObject* watched, QEvent* event)
{
    // The grounds' boxes have no «…»: a double click or F4, as in the card's directory
    // boxes, opens the list.
    if ((watched == osuvol_ || watched == statuvol_ || watched == punkt_) && ui::asksForDirectory(*event)) {
        pickGround();
        // Consuming the event keeps the line edit from also acting on it, for example by selecting
        // the double-clicked word.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void DismissalForm::pickGround()
{
    // Without a choice the three boxes keep what they hold; a choice replaces all three, so
    // article and clause match the ground.
    if (const auto ground = shell::pickDismissalGround(ctx_.prompter, this)) {
        osuvol_->setText(ground->text);
        osuvol_->setCursorPosition(0);
        statuvol_->setText(ground->article);
        punkt_->setText(ground->clause);
    }
}

void DismissalForm::pickDate(ui::DateBox* box)
{
    if (const auto chosen = ui::pickDate(ctx_.prompter, this, box->date()))
        box->setDate(*chosen);
}

// Each check returns before anything is written, so the user can correct the box and press the
// button again.
void DismissalForm::dismiss()
{
    DismissalInput input;
    input.dismissalDate = duvol_->date();
    input.ground = osuvol_->text();
    input.article = statuvol_->text();
    input.clause = punkt_->text();
    input.orderNumber = npruvol_->text();
    input.orderDate = dapruv_->date();
    input.createVacancy = vacancy_->isChecked();
    input.addLabourBookEntry = labourBook_->isChecked();
    input.offeredNumber = offeredNumber_;
    if (!isComplete(input)) {
        ctx_.prompter.message(QStringLiteral("Заполните ВСЕ поля!"), 3);
        return;
    }
    // isComplete() does not ask for the order date, so a mistyped one has to be caught separately
    // here.
    if (!dapruv_->isValidInput()) {
        ctx_.prompter.message(QStringLiteral("Дата приказа введена неверно."), 3);
        return;
    }
    // Automatic numbering dates a dateless order today; a hand-numbered one is not
    // registered without its date, and that is the user's to put right, not a failure.
    if (!ctx_.g.avtoprik && !dapruv_->date().isValid()) {
        ctx_.prompter.message(QStringLiteral("Впишите дату: документ без даты не регистрируется."), 3);
        dapruv_->setFocus();
        return;
    }
    auto done = dismissEmployee(ctx_, recno_, input);
    // On failure the error is reported and the dialog stays open with dismissed_ still false, so
    // another attempt can start from the same input.
    if (!done.ok()) {
        ctx_.errors.report(done.status);
        return;
    }
    orders::tellIssuedNumber(ctx_, offeredNumber_, done.value.taken, QStringLiteral("Приказ"));
    // Set before accept() ends the dialog, because runDismissal() reads this flag and not the
    // dialog's result code.
    dismissed_ = true;
    accept();
}

// Record numbers start at 1: with 12 records, 0 and 13 are refused. A table that is not open or a
// deleted row is refused too, and false is returned without showing a form.
bool runDismissal(shell::Context& ctx, int vadeRecno)
{
    const data::WorkTable* vade = ctx.ws.find(u"vade");
    if (!vade || vadeRecno < 1 || vadeRecno > vade->recordCount() || vade->isDeleted(vadeRecno))
        return false;
    // Set before the form is built and not put back here afterwards, even when the user cancels.
    ctx.g.nomrec = vadeRecno;
    DismissalForm form(ctx, vadeRecno, ctx.mainWindow);
    ctx.prompter.exec(form);
    return form.dismissed();
}

}  // namespace reg
