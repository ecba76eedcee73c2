// The register's filters: the search as the user types, the sex options, "Все записи" and
// the switch between the employee and the vacancy views.

#include "register/register_form.h"

#include "data/work/index_orders.h"
#include "data/work/workspace.h"
#include "register/employee_grid.h"
#include "register/vacancy_grid.h"
#include "shell/context.h"
#include "shell/globals.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace reg {

void RegisterForm::showAllRecords()
{
    showCurrentEmployees(ctx_);
    // showCurrentEmployees changes the table but not this global. applyView builds its filter from
    // `sotsoh`, so a number left from an earlier search would bring the narrowing back.
    ctx_.g.sotsoh = shell::RegisterFilter::All;
    grid_->reload();
    focusGrid(large());
}

// Replaces the filter and keeps the index order in force. The empty search text has no effect, as
// the sex filters do not read it.
void RegisterForm::filterBySex(int sotsoh)
{
    data::WorkTable& vade = ctx_.ws.table(u"vade");
    vade.setFilter(currentFilter(vade, ctx_.g.upravl, sotsoh, {}));
    vade.first();
    ctx_.g.sotsoh = sotsoh;
    grid_->reload();
    focusGrid(large());
}

void RegisterForm::search()
{
    data::WorkTable& vade = ctx_.ws.table(u"vade");
    const int sotsoh = searchField_->currentData().toInt();
    // Text and field number are kept in the globals so that applyView can rebuild the search. With
    // an empty box, a prefix item keeps the rows whose field is filled.
    ctx_.g.vvpos = searchBox_->text().trimmed();
    ctx_.g.sotsoh = sotsoh;
    vade.setFilter(currentFilter(vade, ctx_.g.upravl, sotsoh, ctx_.g.vvpos));
    // Searching by patronymic or position keeps the order in force.
    if (sotsoh != shell::RegisterFilter::ByPatronymic && sotsoh != shell::RegisterFilter::ByPosition)
        vade.setOrder(data::vade_order::kSurname);
    vade.first();
    grid_->reload();
}

void RegisterForm::showVacancies()
{
    ctx_.journal(QStringLiteral("вакансии базы - ") + ctx_.g.basaooo1.trimmed());
    // The vacancy view is recorded here and in no global; applyView can return just the other
    // three views.
    view_ = RegisterView::Vacancies;
    showViewControls();
    data::WorkTable& vade = ctx_.ws.table(u"vade");
    vade.setFilter(vacancyFilter(vade, ctx_.g.upravl));
    vade.setOrder(data::vade_order::kVacancies);
    vade.first();
    vacancyGrid_->bind();
    updateCount();
    vacancyGrid_->setFocus();
}

void RegisterForm::showWorking()
{
    ctx_.journal(QStringLiteral("список сотрудников базы - ") + ctx_.g.basaooo1.trimmed());
    view_ = RegisterView::Current;
    showViewControls();
    grid_->showViewColumns(false, false);
    paintCaption(dismissedToggle_, QStringLiteral("Показать уволенных"), Qt::blue);
    // Both grids share `vade`, so the vacancy filter and order are replaced before the employee
    // grid reloads.
    showCurrentEmployees(ctx_);
    grid_->reload();
    focusGrid(true);
}

}  // namespace reg
