/*
 * Runs the birthday window in its two modes, the list of a chosen month and the list of birthdays
 * coming within some days. The constructor first settles the month or the number of days, then
 * filters the shared working table, marks the jubilees and builds the controls around the grid.
 * After that, choosing a month or closing the edit card goes through the same pair of steps:
 * applyFilter narrows the table and refresh brings the grid in line with it. The table's current
 * record and the grid's current cell are kept together, since the cards and the refresh work by
 * record number. Printing and export start from one button, with a check box choosing between
 * them.
 */
#include "reminders/birthday_list.h"

#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/rows/row_saving.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/index_orders.h"
#include "data/work/values.h"
#include "data/work/workspace.h"
#include "reminders/birthday_export.h"
#include "reminders/birthday_grid.h"
#include "reminders/birthday_reminder_setting.h"
#include "reminders/birthday_report.h"
#include "reminders/birthday_rule.h"
#include "shell/card_opening.h"
#include "shell/context.h"
#include "shell/form_look.h"
#include "shell/form_variant.h"
#include "shell/globals.h"
#include "shell/button_picture.h"
#include "shell/print_icon.h"
#include "shell/report_printer.h"
#include "ui/named_button.h"
#include "ui/prompter.h"
#include "ui/report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace reminders {

namespace {

// Left to itself a label guesses whether its text is rich text; the fixed format shows the
// characters as they are.
QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QSize formSize(shell::FormVariant variant, BirthdayList::Mode mode)
{
    const bool month = mode == BirthdayList::Mode::Month;
    switch (variant) {
    case shell::FormVariant::Plain: return month ? QSize(770, 500) : QSize(700, 440);
    case shell::FormVariant::Q: return month ? QSize(960, 640) : QSize(880, 580);
    case shell::FormVariant::Z: return month ? QSize(1140, 820) : QSize(1040, 740);
    }
    // Reached only by a value outside the three cases, which then gets the size of the plain month
    // list.
    return {770, 500};
}

}  // namespace

// The widgets belong to their Qt parents and the two tables to the workspace, so nothing here is
// deleted by hand. monthBox and exportBox stay null in the coming list and have to be tested
// before use in code that both modes share.
struct BirthdayList::Parts {
    data::WorkTable* vade = nullptr;
    data::WorkTable* nap = nullptr;
    shell::FormVariant variant = shell::FormVariant::Plain;
    // Taken once when the window opens, so the filter, the jubilee marks and the report heading
    // agree even if the window stays open past midnight.
    QDate today;
    int znn1 = 0;  // the month shown, 1 to 12
    int nnp = 0;  // days ahead of the coming list, fixed when it opens
    FileOpener opener;

    QVBoxLayout* layout = nullptr;
    QComboBox* monthBox = nullptr;
    QTableView* grid = nullptr;
    BirthdayGridModel* model = nullptr;
    BirthdayReminderSetting* reminder = nullptr;
    QToolButton* printButton = nullptr;
    QCheckBox* preview = nullptr;
    QCheckBox* exportBox = nullptr;
    QPushButton* cardButton = nullptr;
    QPushButton* exitButton = nullptr;

    // Gives 0 when no cell is current, as in an empty list.
    int currentRecord() const
    {
        const QModelIndex i = grid->currentIndex();
        return i.isValid() ? model->recnoAt(i.row()) : 0;
    }
};

BirthdayList::BirthdayList(shell::Context& ctx, Mode mode, QWidget* parent)
    : QDialog(parent), ctx_(ctx), mode_(mode), parts_(std::make_unique<Parts>())
{
    Parts& p = *parts_;
    p.variant = shell::formVariant(ctx.g.v1);
    p.today = QDate::currentDate();
    p.vade = &ctx.ws.table(u"vade");
    p.nap = &ctx.ws.table(u"nap");
    p.opener = [](const QString& file) { return QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
    setObjectName(mode == Mode::Month ? QStringLiteral("dniro") : shell::variantName(QStringLiteral("dniron"), p.variant));
    setWindowTitle(QStringLiteral("Напоминание по дням рождения"));

    const QString journalPhrase = QStringLiteral("напоминание по дням рождения по базе ") + ctx.g.basaooo1.trimmed();
    if (mode == Mode::Month) {
        // The month last chosen, by anyone: the current month when none is stored.
        if (data::Status s = data::zapros(ctx.db, ctx.ws, u"dnrol"); !s)
            ctx.errors.report(s);
        ctx.journal(journalPhrase);
        // The current month stands unless the stored text names a month; monthNumber gives 0 for
        // other texts, and the assignment below is then skipped.
        p.znn1 = p.today.month();
        if (const data::WorkTable* dnrol = ctx.ws.find(u"dnrol"); dnrol && !dnrol->view().empty())
            if (const int stored = monthNumber(dnrol->valueAt(dnrol->view().front(), u"mes").toString()))
                p.znn1 = stored;
    }
    if (mode == Mode::Coming) {
        // Its days stand above the list and fix the list; the month list's reminder is made
        // under the list, where it stands.
        p.reminder = new BirthdayReminderSetting(ctx, *p.nap, this);
        ctx.journal(journalPhrase);
        // Fixed for this list: a changed number of days counts from the next start-up.
        p.nnp = p.reminder->storedDays();
        ctx.g.nnp = p.nnp;
    }
    // The month or the number of days must be settled by now, because the filter takes a copy of
    // it. The jubilee marks follow before the grid exists, so its first painting already finds
    // them.
    applyFilter();
    p.vade->first();
    markJubilees(*p.vade, p.today.year());

    shell::applyVariantType(this, p.variant);
    p.layout = new QVBoxLayout(this);
    p.layout->setContentsMargins(12, 10, 12, 10);
    p.layout->setSpacing(8);
    if (mode == Mode::Month)
        buildMonthControls();
    else
        buildComingControls();

    p.grid = new QTableView(this);
    p.grid->setObjectName(QStringLiteral("grid"));
    // Setting the model gives the view a new selection model, so the connection to currentChanged
    // below has to come after this call.
    p.model = setUpBirthdayGrid(*p.grid, ctx, mode == Mode::Month);
    if (mode == Mode::Month)
        connect(p.grid, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { openViewCard(i.row()); });
    // Moves the table's record along with the grid's cell; refresh later reads that record to find
    // the row again.
    connect(p.grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        if (i.isValid())
            parts_->vade->go(parts_->model->recnoAt(i.row()));
    });
    p.layout->addWidget(p.grid, 1);
    if (mode == Mode::Month) {
        auto* hints = new QHBoxLayout;
        hints->setSpacing(0);
        hints->addWidget(plainLabel(QStringLiteral("\"Двойной щелчок\" на запись вызывает карточку"), this));
        hints->addWidget(plainLabel(QStringLiteral(" -  доступ к журналам только из карточки"), this));
        hints->addStretch(1);
        p.layout->addLayout(hints);
    }
    buildBottom();
    resize(formSize(p.variant, mode));
    // Comes after the connections, so that making a row current here also moves the table to that
    // record.
    refresh();
    p.grid->setFocus();
}

// Defined here, where Parts is a complete type, as the unique_ptr needs that to delete it.
BirthdayList::~BirthdayList() = default;

namespace {

// A disabled line box serves as the colour sample. Its red is the one BirthdayGridModel paints
// jubilee rows with, so the two have to change together. The returned layout has no parent until
// the caller adds it to its own.
QHBoxLayout* legend(const QString& caption, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("legendBox"));
    box->setEnabled(false);
    box->setFixedSize(34, 18);
    box->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(255, 0, 0); border: 1px solid rgb(120, 120, 120); }"));
    row->addWidget(box);
    row->addWidget(plainLabel(caption, parent));
    return row;
}

}  // namespace

void BirthdayList::buildMonthControls()
{
    Parts& p = *parts_;
    auto* top = new QHBoxLayout;
    top->addWidget(plainLabel(QStringLiteral("Список именинников за"), this));
    p.monthBox = new QComboBox(this);
    p.monthBox->setObjectName(QStringLiteral("monthBox"));
    p.monthBox->addItems(monthNames());
    p.monthBox->setMinimumContentsLength(10);
    p.monthBox->setMaxVisibleItems(12);
    // A stored text that is no month name leaves the box empty over this month's list.
    const data::WorkTable* dnrol = ctx_.ws.find(u"dnrol");
    const bool stored = dnrol && !dnrol->view().empty()
                        && monthNumber(dnrol->valueAt(dnrol->view().front(), u"mes").toString()) > 0;
    // The box counts from 0 and months from 1, so March, month 3, is entry 2; -1 selects nothing.
    p.monthBox->setCurrentIndex(stored ? p.znn1 - 1 : -1);
    // `activated` comes from a choice by the user and not from setCurrentIndex, so filling the box
    // above does not store a month.
    connect(p.monthBox, &QComboBox::activated, this, &BirthdayList::chooseMonth);
    top->addWidget(p.monthBox);
    top->addStretch(1);
    top->addLayout(legend(QStringLiteral("- Юбиляры "), this));
    p.layout->addLayout(top);
}

void BirthdayList::buildComingControls()
{
    Parts& p = *parts_;
    auto* top = new QHBoxLayout;
    top->addWidget(plainLabel(QStringLiteral("Лица, до чьих дней рождений осталось менее"), this));
    // The switch is put into no layout in this mode, so it is hidden and the days box is used
    // alone.
    p.reminder->switchBox()->hide();
    top->addWidget(p.reminder->daysBox());
    top->addWidget(plainLabel(QStringLiteral("дней"), this));
    top->addStretch(1);
    top->addLayout(legend(QStringLiteral("- Юбиляры"), this));
    p.layout->addLayout(top);
}

void BirthdayList::buildBottom()
{
    Parts& p = *parts_;
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(10);
    if (mode_ == Mode::Month) {
        auto* reminder = new QGroupBox(QStringLiteral("Напоминание при входе в программу"), this);
        // The month list makes its setting only now, with the group box as parent; until this
        // point p.reminder is null in that mode.
        p.reminder = new BirthdayReminderSetting(ctx_, *p.nap, reminder);
        auto* r = new QHBoxLayout(reminder);
        r->addWidget(p.reminder->switchBox());
        r->addSpacing(12);
        r->addWidget(plainLabel(QStringLiteral("Напоминать за "), reminder));
        r->addWidget(p.reminder->daysBox());
        r->addWidget(plainLabel(QStringLiteral("дней"), reminder));
        bottom->addWidget(reminder);
    }
    bottom->addStretch(1);

    p.printButton = new QToolButton(this);
    p.printButton->setObjectName(QStringLiteral("printButton"));
    shell::showPictureOnly(*p.printButton, shell::printIcon, QStringLiteral("Печать списка"), 32);
    connect(p.printButton, &QToolButton::clicked, this, &BirthdayList::print);
    bottom->addWidget(p.printButton);
    auto* options = new QVBoxLayout;
    options->setSpacing(2);
    p.preview = new QCheckBox(QStringLiteral("Просмотр"), this);
    p.preview->setObjectName(QStringLiteral("preview"));
    p.preview->setChecked(true);
    options->addWidget(p.preview);
    if (mode_ == Mode::Month) {
        p.exportBox = new QCheckBox(this);
        p.exportBox->setObjectName(QStringLiteral("exportBox"));
        p.exportBox->setText(ctx_.g.officeSuite() ? QStringLiteral("в OO Calc") : QStringLiteral("в MS Excel"));
        // An export does not look at the preview choice, so the box is greyed while export is on.
        connect(p.exportBox, &QCheckBox::toggled, this, [this](bool on) { parts_->preview->setEnabled(!on); });
        options->addWidget(p.exportBox);
    }
    bottom->addLayout(options);
    bottom->addSpacing(12);

    p.cardButton = ui::namedButton("cardButton", QStringLiteral("Карточка сотрудника"), this);
    connect(p.cardButton, &QPushButton::clicked, this, &BirthdayList::openCard);
    p.exitButton =
        ui::namedButton("exitButton", mode_ == Mode::Month ? QStringLiteral("Выход") : QStringLiteral("Закрыть"), this);
    // Rejecting closes the dialog, which also deletes it when it was opened by
    // openBirthdayMonthList.
    connect(p.exitButton, &QPushButton::clicked, this, &QDialog::reject);
    if (mode_ == Mode::Month) {
        auto* buttons = new QVBoxLayout;
        buttons->setSpacing(4);
        buttons->addWidget(p.cardButton);
        buttons->addWidget(p.exitButton);
        bottom->addLayout(buttons);
    } else {
        bottom->addWidget(p.cardButton);
        bottom->addWidget(p.exitButton);
    }
    p.layout->addLayout(bottom);
}

int BirthdayList::month() const { return parts_->znn1; }

void BirthdayList::setFileOpener(FileOpener opener) { parts_->opener = std::move(opener); }

// The filters hold copies of the month, the days and the other values, and nothing of the dialog.
// A later change of znn1 therefore has no effect on the table until this is called again, and a
// filter left on the table does not depend on the window being alive.
void BirthdayList::applyFilter()
{
    Parts& p = *parts_;
    const QString upravl = ctx_.g.upravl;
    if (mode_ == Mode::Month) {
        const int month = p.znn1;
        p.vade->setFilter([month, upravl](const data::WorkTable& t, int recno) {
            return isInBirthdayMonth(t, recno, month, upravl);
        });
    } else {
        const int days = p.nnp;
        const QDate today = p.today;
        p.vade->setFilter([upravl, days, today](const data::WorkTable& t, int recno) {
            return hasComingBirthday(t, recno, upravl, days, today);
        });
    }
    p.vade->setOrder(data::vade_order::kSurname);
}

// Reads the table's record before the model is reloaded, then looks for its row. If the record is
// no longer in the list, the first row becomes current; an empty list is left without a current
// cell.
void BirthdayList::refresh()
{
    Parts& p = *parts_;
    const int recno = p.vade->recno();
    p.model->reload();
    int row = recno ? p.model->rowOf(recno) : -1;
    if (row < 0 && p.model->rowCount() > 0)
        row = 0;
    if (row >= 0)
        p.grid->setCurrentIndex(p.model->index(row, 0));
}

void BirthdayList::chooseMonth(int index)
{
    Parts& p = *parts_;
    if (index < 0 || index >= 12)
        return;
    // Entry 2 becomes month 3, while the name is still taken by the entry's own index.
    p.znn1 = index + 1;
    const QString name = monthNames().at(index);
    applyFilter();
    p.vade->first();
    refresh();
    // Saved after the list is shown: if saving fails, the error is reported and the chosen month
    // stays on screen, but it is not stored for the next opening.
    if (data::Status s = data::saveSetting(ctx_.db, ctx_.ws, data::declaredTable(u"dnrol"), {{QStringLiteral("mes"), name}});
        !s)
        ctx_.errors.report(s);
}

ui::Report BirthdayList::report() const
{
    const Parts& p = *parts_;
    QStringList header;
    // A blank base name is left out, so the report does not begin with an empty heading line.
    if (!ctx_.g.basaooo1.trimmed().isEmpty())
        header << ctx_.g.basaooo1.trimmed();
    if (mode_ == Mode::Month)
        return birthdayReport(*p.vade, QStringLiteral("Список именинников за ") + monthNames().at(p.znn1 - 1), header);
    // The second date is today plus the fixed number of days: opened on the 10th with nnp 5, the
    // heading runs to the 15th. A number of days changed in the box meanwhile does not alter it.
    header << QStringLiteral("Дни рождения с %1 по %2")
                  .arg(data::dateText(p.today), data::dateText(p.today.addDays(p.nnp)));
    return birthdayReport(*p.vade, QStringLiteral("Напоминание по дням рождения"), header);
}

void BirthdayList::print()
{
    Parts& p = *parts_;
    // The coming list has no export box, so the null test sends it straight to the report.
    if (p.exportBox && p.exportBox->isChecked()) {
        exportList();
        return;
    }
    shell::printReport(ctx_.prompter, this, report(), p.preview->isChecked());
}

void BirthdayList::exportList()
{
    Parts& p = *parts_;
    const QDir folder(QDir(ctx_.g.progdir).filePath(QStringLiteral("shabl")));
    // The month is part of the name, so each month has its own file and a repeated export of the
    // same month replaces the earlier one.
    const QString file = folder.filePath(QStringLiteral("Список именинников - ") + monthNames().at(p.znn1 - 1)
                                         + QStringLiteral(".xlsx"));
    const std::vector<BirthdayExportRow> rows = birthdayExportRows(*p.vade, p.znn1, ctx_.g.upravl);
    // A sheet of headers alone would only look like a failed export.
    if (rows.empty()) {
        ctx_.prompter.message(QStringLiteral("Нет сотрудников для выгрузки: таблица не сформирована."), 2);
        return;
    }
    const auto layout = ctx_.g.officeSuite() ? BirthdaySheetLayout::OfficeSuite : BirthdaySheetLayout::Excel;
    if (layout == BirthdaySheetLayout::Excel)
        ctx_.prompter.message(QStringLiteral("ПОДОЖДИТЕ! Идет формирование данных для таблицы EXCEL"), 1);
    // progdir is also the root the file must lie below, which holds because the folder was built
    // from it.
    const QString failure = writeBirthdayWorkbook(file, rows, layout, ctx_.g.progdir);
    if (!failure.isEmpty()) {
        ctx_.prompter.error(QStringLiteral("Не удалось сформировать таблицу: ") + failure);
        return;
    }
    // By now the workbook is complete on disk, so a failure to open it is told apart from a failed
    // export, and the message gives the path.
    if (!p.opener(file))
        ctx_.prompter.error(QStringLiteral("Таблица сохранена в файл ") + QDir::toNativeSeparators(file)
                            + QStringLiteral(", но открыть её не удалось: нет программы для таблиц."));
}

void BirthdayList::openCard()
{
    Parts& p = *parts_;
    shell::openEditCardFromList(ctx_, p.currentRecord(), p.variant);
    // The card may have moved the birth date out of the list.
    applyFilter();
    // The card may leave another record number in nomrec. It is checked against 1 to recordCount()
    // before the move, and refresh then selects that record's row if it passes the filter.
    if (ctx_.g.nomrec > 0 && ctx_.g.nomrec <= p.vade->recordCount())
        p.vade->go(ctx_.g.nomrec);
    refresh();
    p.grid->setFocus();
}

// Takes the row that was double-clicked rather than the current record. Unlike openCard it does
// not filter or reload the list afterwards.
void BirthdayList::openViewCard(int row)
{
    shell::openViewCardFromList(ctx_, parts_->model->recnoAt(row), parts_->variant);
}

bool BirthdayList::event(QEvent* e)
{
    // The office suite setting may change while another window is active, so the caption is
    // brought up to date when this one comes back. The null test covers the coming list and
    // activation before the box is made.
    if (e->type() == QEvent::WindowActivate && parts_->exportBox)
        parts_->exportBox->setText(ctx_.g.officeSuite() ? QStringLiteral("в OO Calc") : QStringLiteral("в MS Excel"));
    return QDialog::event(e);
}

// Loads `vade` and `nap` afresh before the window is built, since its constructor works on both.
// Gives nullptr when either load fails. The window is not modal and deletes itself on closing, so
// a caller must not keep the returned pointer beyond that.
BirthdayList* openBirthdayMonthList(shell::Context& ctx)
{
    ctx.cleanUp();
    data::Status s;
    {
        data::Connection c = ctx.db.connect();
        s = data::zapros0h(c, ctx.ws, u"vade");
        if (s)
            s = data::zapros0h(c, ctx.ws, u"nap");
    }
    if (!s) {
        ctx.errors.report(s);
        return nullptr;
    }
    auto* list = new BirthdayList(ctx, BirthdayList::Mode::Month, ctx.mainWindow);
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->setModal(false);
    list->show();
    return list;
}

}  // namespace reminders
