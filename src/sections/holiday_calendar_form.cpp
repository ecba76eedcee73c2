#include "sections/holiday_calendar_form.h"

#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "data/work/work_table_model.h"
#include "data/work/workspace.h"
#include "sections/holiday_dates.h"
#include "shell/context.h"
#include "ui/date_box.h"
#include "ui/grid_date_delegate.h"
#include "ui/grid_keys.h"
#include "ui/grid_model.h"
#include "ui/prompter.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace sections {

namespace {

const QString kTable = QStringLiteral("rasp");

}  // namespace

struct HolidayCalendarForm::Parts {
    explicit Parts(shell::Context& context) : ctx(context) {}
    shell::Context& ctx;
    data::WorkTable* rows = nullptr;
    std::unique_ptr<data::WorkTableModel> model;
    QTableView* grid = nullptr;
    ui::DateBox* newDate = nullptr;

    void report(const data::Status& status) const
    {
        if (!status.ok())
            ctx.errors.report(status);
    }
    void show(const QDate& date)
    {
        model->reload();
        for (int row = 0; row < model->rowCount(); ++row)
            if (rows->valueAt(model->recnoAt(row), u"prdat").toDate() == date) {
                grid->setCurrentIndex(model->index(row, 0));
                grid->scrollTo(model->index(row, 0));
                return;
            }
        if (model->rowCount() > 0)
            grid->setCurrentIndex(model->index(0, 0));
    }
};

HolidayCalendarForm::HolidayCalendarForm(shell::Context& ctx, QWidget* parent)
    : QDialog(parent), parts_(std::make_unique<Parts>(ctx))
{
    Parts& p = *parts_;
    setObjectName(QStringLiteral("rasp"));
    setWindowTitle(QStringLiteral("Праздничные дни"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (!ctx.ws.isOpen(kTable))
        p.report(data::zapros(ctx.db, ctx.ws, kTable));
    if (!ctx.ws.isOpen(kTable))
        ctx.ws.put(data::makeWorkTable(data::declaredTable(kTable)));
    p.rows = &ctx.ws.table(kTable);
    p.rows->defineTag(QStringLiteral("prdat"), {QStringLiteral("prdat")});
    p.rows->setOrder(QStringLiteral("prdat"));
    p.rows->clearFilter();

    p.grid = new QTableView(this);
    p.grid->setObjectName(QStringLiteral("Grid1"));
    p.grid->verticalHeader()->hide();
    p.grid->setSelectionMode(QAbstractItemView::SingleSelection);
    p.grid->setItemDelegateForColumn(0, new ui::GridDateDelegate(ctx.prompter, p.grid));
    // Tab goes along the dates, Ctrl+Tab on to the new date's box, as in every grid of cells.
    ui::giveGridKeys(*p.grid);
    auto model = std::make_unique<data::WorkTableModel>(
        ctx.ws, kTable, std::vector<data::WorkTableModel::Column>{{QStringLiteral("prdat"), QStringLiteral("Дата"), true}});
    model->setCommit([this](data::WorkTable& shown, int recno, const QString&, const QVariant& value) {
        return changeHoliday(parts_->ctx.db, shown, shown.valueAt(recno, u"prdat").toDate(), value.toDate());
    });
    model->setOnError([this](const data::Status& status) {
        if (status.refused())
            parts_->ctx.prompter.error(status.serverText());
        else
            parts_->report(status);
    });
    ui::rebindModel(*p.grid, p.model, std::move(model));
    p.grid->horizontalHeader()->setStretchLastSection(true);

    p.newDate = new ui::DateBox(ctx.prompter, this);
    p.newDate->setObjectName(QStringLiteral("Text1"));
    auto* add = new QPushButton(QStringLiteral("Добавить дату"), this);
    add->setObjectName(QStringLiteral("Command1"));
    auto* remove = new QPushButton(QStringLiteral("Удалить дату"), this);
    remove->setObjectName(QStringLiteral("Command2"));
    auto* close = new QPushButton(QStringLiteral("Выход"), this);
    close->setObjectName(QStringLiteral("Command3"));
    for (QPushButton* b : {add, remove, close})
        b->setAutoDefault(false);

    auto* adding = new QHBoxLayout;
    adding->addWidget(new QLabel(QStringLiteral("Новая дата:"), this));
    adding->addWidget(p.newDate);
    adding->addWidget(add);
    adding->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(remove);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Праздничные дни продлевают оплачиваемые отпуска"), this));
    layout->addWidget(p.grid, 1);
    layout->addLayout(adding);
    layout->addLayout(buttons);
    resize(360, 460);
    p.show(QDate());

    connect(add, &QPushButton::clicked, this, &HolidayCalendarForm::addDate);
    connect(p.newDate, &QLineEdit::returnPressed, this, &HolidayCalendarForm::addDate);
    connect(remove, &QPushButton::clicked, this, &HolidayCalendarForm::deleteDate);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

HolidayCalendarForm::~HolidayCalendarForm() = default;

void HolidayCalendarForm::addDate()
{
    Parts& p = *parts_;
    const QDate date = p.newDate->date();
    if (const data::Status added = addHoliday(p.ctx.db, *p.rows, date); !added) {
        if (!date.isValid() || holidayListed(*p.rows, date)) {
            p.ctx.prompter.error(added.serverText());
            if (date.isValid())
                p.show(date);
        } else {
            p.report(added);
        }
        return;
    }
    p.newDate->setDate(QDate());
    p.show(date);
}

void HolidayCalendarForm::deleteDate()
{
    Parts& p = *parts_;
    const QModelIndex index = p.grid->currentIndex();
    const int recno = index.isValid() ? p.model->recnoAt(index.row()) : 0;
    if (recno <= 0)
        return;
    if (!p.ctx.prompter.yesNo(QStringLiteral("Удаление"), QStringLiteral("Удалить эту запись?"), false))
        return;
    const QDate date = p.rows->valueAt(recno, u"prdat").toDate();
    if (const data::Status removed = removeHoliday(p.ctx.db, *p.rows, date); !removed) {
        p.report(removed);
        return;
    }
    const int row = std::min(index.row(), p.model->rowCount() - 2);
    p.model->reload();
    if (row >= 0 && row < p.model->rowCount())
        p.grid->setCurrentIndex(p.model->index(row, 0));
}

void openHolidayCalendar(shell::Context& ctx)
{
    HolidayCalendarForm form(ctx, ctx.mainWindow);
    ctx.prompter.exec(form);
}

}  // namespace sections
