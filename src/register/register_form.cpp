#include "register/register_form.h"

#include "data/connection/connection.h"
#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/rows/table_stamps.h"
#include "data/work/workspace.h"
#include "register/daily_recalculation.h"
#include "register/employee_grid.h"
#include "register/vacancy_grid.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/row_kind.h"
#include "ui/stored_colour.h"

#include <QEvent>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace reg {

RegisterForm::RegisterForm(shell::Context& ctx, shell::FormVariant variant, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), variant_(variant)
{
    setObjectName(large() ? QStringLiteral("predssooq") : QStringLiteral("predssoo"));
    setWindowTitle(QStringLiteral("Журнал Сотрудников"));
    build();
    setToggleCaptions();
    view_ = applyView(ctx_, ctx_.g.nomer);
    bindGrids();
}

RegisterForm::~RegisterForm() = default;

void RegisterForm::bindGrids()
{
    grid_->bind();
    // The vacancy grid is bound again when the vacancy view is chosen; until then it shows
    // nothing rather than the employee view of `vade`.
    vacancyGrid_->setModel(nullptr);
}

int departmentColumnWidth(int windowWidth, bool large)
{
    return std::max(160, 260 + (windowWidth - (large ? 1010 : 800)) / 3);
}

bool RegisterForm::event(QEvent* e)
{
    // The department column takes its share of the register's own width, not the screen's:
    // in a window narrower than the screen it would push the columns after it out of sight.
    if (e->type() == QEvent::Resize && width() != sizedForWidth_) {
        sizedForWidth_ = width();
        grid_->setColumnWidth(EmployeeGrid::Department, departmentColumnWidth(width(), large()));
    }
    // Activation after a card or dialog that a command opened is run by the command
    // itself; a window switch by the user arrives here.
    if (e->type() == QEvent::WindowActivate && commandsRunning_ == 0
        && (!lastActivation_.isValid() || lastActivation_.elapsed() > 500))
        activate();
    return QWidget::event(e);
}

void RegisterForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void RegisterForm::activate()
{
    data::WorkTable* vade = ctx_.ws.find(u"vade");
    const qint64 tinni = vade && !vade->eof() ? vade->integer(u"nfam") : 0;
    // The first activation follows the loading step, which has just read `vade` and whose
    // view the constructor applied.
    if (view_ != RegisterView::Vacancies && !justLoaded_) {
        data::Status s;
        {
            data::Connection c = ctx_.db.connect();
            // Read again only when some workstation changed the employees since.
            s = data::refreshTables(c, ctx_.ws, {QStringLiteral("vade")});
        }
        // The grids show the new table under its view before anything else can paint them:
        // the daily check below may show a message or a progress window.
        view_ = applyView(ctx_, ctx_.g.nomer);
        bindGrids();
        if (!s) {
            ctx_.errors.report(s);  // the table of the last activation stays
        } else if (recalculateIfNewDay(ctx_)) {
            view_ = applyView(ctx_, ctx_.g.nomer);
            bindGrids();
        }
    }
    justLoaded_ = false;
    setWindowTitle(QStringLiteral("Журнал сотрудников -  ") + ctx_.g.basaooo1.trimmed());
    toSpreadsheet_->setText(ctx_.g.officeSuite() ? QStringLiteral("в OO Calc") : QStringLiteral("в MS Excel"));
    if (auto* swatch = findChild<QLabel*>(QStringLiteral("Text13"))) {
        QPalette p = swatch->palette();
        p.setColor(QPalette::Window, ui::storedColour(ctx_.g.ccc98));
        swatch->setPalette(p);
    }
    vacancyGrid_->paintDirectoryHeaders();
    // Positioning: the first row after opening, the new employee after "Новый Сотрудник",
    // else the employee that was current before the reload.
    vade = &ctx_.ws.table(u"vade");
    int target = 0;
    const staff::RowClassifier kinds(*vade, ctx_.g.upravl);
    auto employeeRow = [vade, &kinds](qint64 nfam) {
        for (int r : vade->view())
            if (!kinds.history(*vade, r) && kinds.employee(*vade, r) == nfam)
                return r;
        return 0;
    };
    if (ctx_.g.registerJustOpened()) {
        target = vade->view().empty() ? 0 : vade->view().front();
        ctx_.g.pukk = 2;
    } else if (ctx_.g.registerGoesToEmployee()) {
        ctx_.g.newkxu = 0;
        target = employeeRow(ctx_.g.nikkino);
        if (target == 0 && vade->viewPosition(ctx_.g.nomrec) >= 0)
            target = ctx_.g.nomrec;
    } else {
        target = employeeRow(tinni);
    }
    if (target > 0) {
        vade->go(target);
        ctx_.g.nomrec = target;
    }
    grid_->setCurrentRecno(target);
    updateCount();
    // The user's column stays: typing after a card closed edits the cell that was chosen.
    if (view_ == RegisterView::Vacancies)
        vacancyGrid_->setFocus();
    else
        focusGrid(false);
    lastActivation_.start();
}

void RegisterForm::updateCount()
{
    const data::WorkTable* vade = ctx_.ws.find(u"vade");
    if (view_ == RegisterView::Vacancies) {
        count_->setText(vacancyGrid_->countText());
        return;
    }
    const int rows = vade ? vade->viewCount() : 0;
    count_->setText(rowCountText(rows, ctx_.g.historyShown()));
}

void RegisterForm::focusGrid(bool firstColumn)
{
    grid_->setFocus();
    if (firstColumn && grid_->currentIndex().isValid())
        grid_->setCurrentIndex(grid_->model()->index(grid_->currentIndex().row(), 0));
}

void RegisterForm::setToggleCaptions()
{
    const QColor red(Qt::red);
    if (ctx_.g.historyShown())
        paintCaption(historyToggle_, QStringLiteral("Журнал Сотрудников"), red);
    else
        paintCaption(historyToggle_, QStringLiteral("История Сотрудника"), Qt::black);
    if (ctx_.g.dismissedShown())
        paintCaption(dismissedToggle_, QStringLiteral("Показать работающих"), red);
    else
        paintCaption(dismissedToggle_, QStringLiteral("Показать уволенных"), Qt::blue);
    grid_->showViewColumns(ctx_.g.dismissedShown(), ctx_.g.historyShown());
    paintCaption(editToggle_, QStringLiteral("Редактировать"), Qt::blue);
}

void RegisterForm::paintCaption(QPushButton* b, const QString& caption, const QColor& colour)
{
    b->setText(caption);
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, colour);
    b->setPalette(p);
}

void RegisterForm::showViewControls()
{
    const bool vacancies = view_ == RegisterView::Vacancies;
    grid_->setVisible(!vacancies);
    vacancyGrid_->setVisible(vacancies);
    filters_->setVisible(!vacancies);
    searchRow_->setVisible(!vacancies);
    employeeCommands_->setVisible(!vacancies);
    vacancyCommands_->setVisible(vacancies);
    for (QWidget* w : employeeHints_)
        w->setVisible(!vacancies);
}

qint64 RegisterForm::currentEmployeeNumber() const
{
    const int recno = grid_->currentRecno();
    return recno > 0 ? ctx_.ws.table(u"vade").valueAt(recno, u"nfam").toLongLong() : 0;
}

}  // namespace reg
