/*
 * Builds the modal journal window over its own loaded copy of `syslog` and keeps the list in step
 * with the two dates and the search text. A change in any of these boxes runs refresh(), which
 * filters the table, reloads the model and then updates the count. Printing takes the same table
 * and the same selection, so the report follows the list on screen.
 */
#include "shell/journal_viewer_form.h"

#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "data/work/work_table_model.h"
#include "shell/context.h"
#include "ui/date_box.h"
#include "ui/date_picker.h"
#include "ui/prompter.h"
#include "ui/read_only_list.h"
#include "ui/report.h"
#include "ui/search_line.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace shell {

namespace {

ui::DateBox* dateBox(Context& ctx, QWidget* parent, const QString& objectName, const QDate& date)
{
    auto* box = new ui::DateBox(ctx.prompter, parent);
    box->setObjectName(objectName);
    box->setDate(date);
    return box;
}

}  // namespace

JournalViewerForm::JournalViewerForm(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("sysl"));
    setWindowTitle(QStringLiteral("Журнал системных событий"));
    setModal(true);

    // After a failed load is reported, a newly made table with the declared structure of `syslog`
    // takes its place, so the window still opens and the code below has a table to work on.
    if (data::Status s = data::zapros(ctx_.db, own_, u"syslog"); !s) {
        ctx_.errors.report(s);
        own_.put(data::makeWorkTable(*data::findTable(u"syslog")));
    }
    // The pointer is taken only once the loaded or substituted table is in `own_`; the other
    // methods use it without a null check.
    syslog_ = &own_.table(u"syslog");

    const QDate today = QDate::currentDate();
    // The period starts as the past month. addMonths() falls back to the last day of a shorter
    // month: opened on 31 March of a common year, the window shows 28 February to 31 March.
    from_ = dateBox(ctx_, this, QStringLiteral("from"), today.addMonths(-1));
    QToolButton* pickFrom = ui::calendarButton(from_, QStringLiteral("pickFrom"), this);
    to_ = dateBox(ctx_, this, QStringLiteral("to"), today);
    QToolButton* pickTo = ui::calendarButton(to_, QStringLiteral("pickTo"), this);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("search"));
    search_->setPlaceholderText(QStringLiteral("пользователь или событие"));
    search_->setClearButtonEnabled(true);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("count"));

    // selection() reads both date boxes and the search line, so this call has to stay below their
    // creation.
    applyJournalSelection(*syslog_, selection());
    model_ = new data::WorkTableModel(own_, u"syslog",
                                      {{QStringLiteral("dtime"), QStringLiteral("Дата и время")},
                                       {QStringLiteral("usr"), QStringLiteral("Пользователь")},
                                       {QStringLiteral("inout"), QStringLiteral("Событие")}},
                                      this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("Grid1"));
    grid_->setModel(model_);
    ui::makeReadOnlyList(*grid_);
    ui::downIntoList(search_, grid_);
    grid_->setColumnWidth(0, 150);
    grid_->setColumnWidth(1, 150);

    auto* printButton = new QPushButton(QStringLiteral("Печать"), this);
    printButton->setObjectName(QStringLiteral("print"));
    // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter in the
    // search line could press one and print or close the window.
    printButton->setAutoDefault(false);
    auto* exitButton = new QPushButton(QStringLiteral("Выход"), this);
    exitButton->setObjectName(QStringLiteral("exit"));
    exitButton->setAutoDefault(false);

    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("С даты"), this));
    filters->addWidget(from_);
    filters->addWidget(pickFrom);
    filters->addSpacing(6);
    filters->addWidget(new QLabel(QStringLiteral("по дату"), this));
    filters->addWidget(to_);
    filters->addWidget(pickTo);
    filters->addSpacing(16);
    filters->addWidget(new QLabel(QStringLiteral("Поиск"), this));
    filters->addWidget(search_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(count_);
    bottom->addStretch();
    bottom->addWidget(printButton);
    bottom->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(grid_, 1);
    layout->addLayout(bottom);

    // The signals are connected after the starting dates are set and the model and the label
    // exist: refresh() uses both and would meet null pointers if it ran earlier.
    for (ui::DateBox* box : {from_, to_})
        connect(box, &QLineEdit::textChanged, this, &JournalViewerForm::refresh);
    connect(pickFrom, &QToolButton::clicked, this, [this] { pickInto(from_); });
    connect(pickTo, &QToolButton::clicked, this, [this] { pickInto(to_); });
    connect(search_, &QLineEdit::textChanged, this, &JournalViewerForm::refresh);
    connect(printButton, &QPushButton::clicked, this, &JournalViewerForm::print);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    refresh();
    resize(780, 500);
}

JournalSelection JournalViewerForm::selection() const { return {from_->date(), to_->date(), search_->text()}; }

void JournalViewerForm::refresh()
{
    // The filter is set before the model reloads, so that the grid and the count both come from
    // the new view.
    applyJournalSelection(*syslog_, selection());
    model_->reload();
    count_->setText(QStringLiteral("Записей: %1").arg(syslog_->viewCount()));
}

void JournalViewerForm::pickInto(ui::DateBox* box)
{
    // Without a chosen date the box keeps its content. A new date reaches the list through the
    // box's textChanged signal, which is why refresh() is not called here.
    if (const std::optional<QDate> chosen = ui::pickDate(ctx_.prompter, this, box->date()))
        box->setDate(*chosen);
}

void JournalViewerForm::print() { ui::showReport(ctx_.prompter, this, journalReport(*syslog_, selection())); }

void openJournalViewer(Context& ctx)
{
    // The form lives on the stack, so it and its copy of the journal last exactly until exec()
    // returns.
    JournalViewerForm form(ctx, ctx.mainWindow);
    ctx.prompter.exec(form);
}

}  // namespace shell
