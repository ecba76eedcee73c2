// The commands of the register form that act on the current row or switch the view.

#include "register/register_form.h"

#include "data/core/error_handler.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table_model.h"
#include "data/work/workspace.h"
#include "register/dismissal_form.h"
#include "register/employee_grid.h"
#include "register/list_export.h"
#include "register/new_employee.h"
#include "register/register_card_opening.h"
#include "register/reports_form.h"
#include "register/vacancies.h"
#include "register/vacancy_grid.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/employee_record.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>


namespace reg {

namespace {

const QString chooseEmployee = QStringLiteral("Выберите сотрудника");

// Marks a command as running for as long as it lives.
class CommandRun {
public:
    explicit CommandRun(int& running) : running_(running) { ++running_; }
    ~CommandRun() { --running_; }
    CommandRun(const CommandRun&) = delete;
    CommandRun& operator=(const CommandRun&) = delete;

private:
    int& running_;
};


}  // namespace

void RegisterForm::openCard(int recno, bool editCard)
{
    const CommandRun run(commandsRunning_);
    openEmployeeCard(ctx_, recno, editCard, variant_);
    activate();
}

void RegisterForm::viewCard()
{
    const int recno = grid_->currentRecno();
    if (currentEmployeeNumber() == 0) {
        ctx_.prompter.message(chooseEmployee, 2);
        return;
    }
    data::WorkTable& vade = ctx_.ws.table(u"vade");
    ctx_.journal(QStringLiteral("просмотр карточки сотрудника ") + staff::shortName(vade, recno)
                 + QStringLiteral(" база ") + ctx_.g.basaooo1.trimmed());
    openCard(recno, false);
}

void RegisterForm::editCard()
{
    const int recno = grid_->currentRecno();
    if (currentEmployeeNumber() == 0) {
        ctx_.prompter.message(chooseEmployee, 2);
        return;
    }
    data::WorkTable& vade = ctx_.ws.table(u"vade");
    if (vade.valueAt(recno, u"his").toBool()) {
        ctx_.prompter.message(QStringLiteral("Историю не изменить!"), 3);
        return;
    }
    ctx_.journal(QStringLiteral("редактирование карточки сотрудника ") + staff::shortName(vade, recno)
                 + QStringLiteral(" база ") + ctx_.g.basaooo1.trimmed());
    openCard(recno, true);
}

void RegisterForm::newEmployee()
{
    const CommandRun run(commandsRunning_);
    ctx_.g.newkxu = 1;
    const int recno = fromVacancy_->isChecked() ? runNewEmployeeFromVacancy(ctx_) : runNewEmployee(ctx_, 0);
    if (recno > 0)
        openCard(recno, true);
    else
        activate();
}

void RegisterForm::dismiss()
{
    const CommandRun run(commandsRunning_);
    const int recno = grid_->currentRecno();
    if (currentEmployeeNumber() == 0) {
        ctx_.prompter.message(chooseEmployee, 2);
        return;
    }
    if (ctx_.ws.table(u"vade").valueAt(recno, u"duvol").toDate().isValid()) {
        ctx_.prompter.message(QStringLiteral("Сотрудник уже уволен!!!"), 2);
        return;
    }
    ctx_.g.nomrec = recno;
    runDismissal(ctx_, recno);
    activate();
}

void RegisterForm::deleteEmployee()
{
    const CommandRun run(commandsRunning_);
    const int recno = grid_->currentRecno();
    if (currentEmployeeNumber() == 0) {
        ctx_.prompter.message(chooseEmployee, 2);
        return;
    }
    data::WorkTable& vade = ctx_.ws.table(u"vade");
    if (!ctx_.prompter.yesNo(QStringLiteral("Удаление"), QStringLiteral("Удалить эту запись?"), false)) {
        // Answered No the list steps on all the same, so that a run of No answers walks it;
        // the last row stays current.
        const std::vector<int> view = vade.view();
        const auto place = std::find(view.begin(), view.end(), recno);
        if (place != view.end() && place + 1 != view.end())
            vade.go(*(place + 1));
        grid_->setCurrentRecno(vade.recno());
        grid_->setFocus();
        return;
    }
    const QString famer = staff::shortName(vade, recno);
    const bool snapshot = vade.valueAt(recno, u"his").toBool();
    const qint64 nfam = vade.valueAt(recno, u"nfam").toLongLong();
    // The server first: a refused deletion leaves the list as it was.
    const data::Status s = data::deleteRow(ctx_.db, *data::findTable(u"vade"), vade.valueAt(recno, u"nono"));
    if (!s) {
        ctx_.errors.report(s);
        return;
    }
    // The row that follows in the view becomes current, or the one before the last.
    const std::vector<int> before = vade.view();
    const auto place = std::find(before.begin(), before.end(), recno);
    int next = 0;
    if (place != before.end()) {
        if (place + 1 != before.end())
            next = *(place + 1);
        else if (place != before.begin())
            next = *(place - 1);
    }
    vade.removeAt(recno);
    if (!snapshot) {
        // The employee's history rows leave the list with it; on the server they stay.
        for (int r = 1; r <= vade.recordCount(); ++r)
            if (!vade.isDeleted(r) && vade.valueAt(r, u"nfam").toLongLong() == nfam)
                vade.removeAt(r);
        ctx_.journal(QStringLiteral("удаление сотрудника ") + famer);
    } else {
        ctx_.journal(QStringLiteral("удаление истории сотрудника ") + famer);
    }
    if (next > 0 && !vade.isDeleted(next))
        vade.go(next);
    else
        vade.first();
    grid_->reload();
    grid_->setFocus();
}

void RegisterForm::toggleHistory()
{
    data::WorkTable& vade = ctx_.ws.table(u"vade");
    const int recno = grid_->currentRecno();
    ctx_.g.kluu2 = 2;
    ctx_.g.nomer = currentEmployeeNumber();
    const QString famer = recno > 0 ? staff::shortName(vade, recno) : QString();
    if (historyToggle_->text() == QStringLiteral("История Сотрудника")) {
        ctx_.g.kluu1 = 1;
        view_ = applyView(ctx_, ctx_.g.nomer);
        paintCaption(historyToggle_, QStringLiteral("Журнал Сотрудников"), Qt::red);
        grid_->setColumnHidden(EmployeeGrid::ChangedAt, false);
        grid_->setColumnHidden(EmployeeGrid::ChangedBy, false);
    } else {
        showCurrentEmployees(ctx_);
        view_ = RegisterView::Current;
        ctx_.g.kluu1 = 2;
        ctx_.journal(QStringLiteral("история сотрудника ") + famer);
        paintCaption(historyToggle_, QStringLiteral("История Сотрудника"), Qt::black);
        grid_->setColumnHidden(EmployeeGrid::ChangedAt, true);
        grid_->setColumnHidden(EmployeeGrid::ChangedBy, true);
    }
    grid_->reload();
    focusGrid(true);
}

void RegisterForm::toggleDismissed()
{
    ctx_.g.kluu1 = 2;
    ctx_.g.nomer = currentEmployeeNumber();
    if (dismissedToggle_->text() == QStringLiteral("Показать уволенных")) {
        ctx_.g.kluu2 = 1;
        view_ = applyView(ctx_, ctx_.g.nomer);
        grid_->setColumnHidden(EmployeeGrid::DismissalDate, false);
        paintCaption(dismissedToggle_, QStringLiteral("Показать работающих"), Qt::red);
    } else {
        ctx_.journal(QStringLiteral("уволенные сотрудники базы - ") + ctx_.g.basaooo1.trimmed());
        showCurrentEmployees(ctx_);
        view_ = RegisterView::Current;
        ctx_.g.kluu2 = 2;
        grid_->setColumnHidden(EmployeeGrid::DismissalDate, true);
        paintCaption(dismissedToggle_, QStringLiteral("Показать уволенных"), Qt::blue);
    }
    grid_->reload();
    focusGrid(true);
}

void RegisterForm::toggleEditMode()
{
    if (!grid_->editMode()) {
        grid_->setEditMode(true);
        ctx_.journal(QStringLiteral("редактирование списка сотрудников базы - ") + ctx_.g.basaooo1.trimmed());
        paintCaption(editToggle_, QStringLiteral("Сохранить"), Qt::red);
    } else {
        grid_->setEditMode(false);
        paintCaption(editToggle_, QStringLiteral("Редактировать"), Qt::blue);
    }
    focusGrid(true);
}

void RegisterForm::addVacancyRow()
{
    const CommandRun run(commandsRunning_);
    addVacancy(ctx_);
    vacancyGrid_->reload();
    updateCount();
    vacancyGrid_->setFocus();
}

void RegisterForm::deleteVacancyRow()
{
    const CommandRun run(commandsRunning_);
    deleteVacancy(ctx_, vacancyGrid_->currentRecno());
    vacancyGrid_->reload();
    updateCount();
    vacancyGrid_->setFocus();
}

void RegisterForm::printList()
{
    const CommandRun run(commandsRunning_);
    printEmployeeList(ctx_, ctx_.g.nomer, preview_->isChecked(), toSpreadsheet_->isChecked());
    grid_->reload();
    grid_->setFocus();
}

void RegisterForm::openReports()
{
    const CommandRun run(commandsRunning_);
    ReportsForm form(ctx_, this);
    ctx_.prompter.exec(form);
    grid_->reload();
    grid_->setFocus();
}

void RegisterForm::printVacancyList()
{
    const CommandRun run(commandsRunning_);
    printVacancies(ctx_, vacancyPreview_->isChecked());
    vacancyGrid_->reload();
    vacancyGrid_->setFocus();
}

}  // namespace reg
