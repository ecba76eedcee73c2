/*
 * Shows the window that deletes employee history for a chosen period and edits the two settings of
 * the automatic clearing. openHistoryClearing loads `vade` and `nast` and builds `pepsi1` before
 * it makes the form, because the constructor takes the first day and the settings from them. The
 * button runs clearHistory on the open `vade` and closes the window on success. The settings are
 * saved apart from it, each when the user leaves its control, and a failed save puts back the
 * value held in `nast`.
 */
#include "shell/history_clearing_form.h"

#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/rows/row_saving.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/history_clearing.h"
#include "ui/date_box.h"
#include "ui/date_picker.h"
#include "ui/progress_form.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace shell {

namespace {

QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    // Plain text keeps Qt from guessing whether the text is rich text and reading characters in it
    // as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QToolButton* pickButton(QWidget* dateBox, const QString& objectName, QWidget* parent)
{
    QToolButton* button = ui::calendarButton(dateBox, objectName, parent);
    button->setFixedWidth(32);
    return button;
}

}  // namespace

// Both date boxes are made in the initialiser list because the calendar buttons, created in the
// body, are each tied to one of them.
HistoryClearingForm::HistoryClearingForm(Context& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), firstDay_(new ui::DateBox(ctx.prompter, this)),
      lastDay_(new ui::DateBox(ctx.prompter, this))
{
    setObjectName(QStringLiteral("ochh"));
    setWindowTitle(QStringLiteral("Очистка истории"));

    auto* warning = new QLabel(QStringLiteral("Информация об историях записей за выбранный период\n"
                                              "в журнале сотрудников будет удалена!"),
                               this);
    warning->setObjectName(QStringLiteral("warning"));
    warning->setAlignment(Qt::AlignCenter);
    warning->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));

    firstDay_->setObjectName(QStringLiteral("firstDay"));
    lastDay_->setObjectName(QStringLiteral("lastDay"));
    QToolButton* pickFirst = pickButton(firstDay_, QStringLiteral("pickFirstDay"), this);
    QToolButton* pickLast = pickButton(lastDay_, QStringLiteral("pickLastDay"), this);
    auto* period = new QHBoxLayout;
    period->addStretch(1);
    period->addWidget(new QLabel(QStringLiteral("С даты"), this));
    period->addWidget(firstDay_);
    period->addWidget(pickFirst);
    period->addSpacing(24);
    period->addWidget(new QLabel(QStringLiteral("по дату"), this));
    period->addWidget(lastDay_);
    period->addWidget(pickLast);
    period->addStretch(1);

    QLabel* backupNote = wrappedLabel(QStringLiteral("Перед очисткой истории обязательно сделайте резервную копию базы!"), this);
    QLabel* usersNote = wrappedLabel(
        QStringLiteral("Перед очисткой работа других пользователей в программе должна быть завершена!"), this);
    for (QLabel* note : {backupNote, usersNote})
        note->setStyleSheet(QStringLiteral("color: #7a0000;"));

    auto* clearButton = new QPushButton(QStringLiteral("Очистить"), this);
    clearButton->setObjectName(QStringLiteral("clearButton"));
    clearButton->setMinimumWidth(140);
    auto* clearRow = new QHBoxLayout;
    clearRow->addStretch(1);
    clearRow->addWidget(clearButton);
    clearRow->addStretch(1);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    // Made after «Очистить», which stands above them: Tab goes in the order shown.
    autoClearing_ = new QCheckBox(this);
    keepDays_ = new QSpinBox(this);
    autoClearing_->setObjectName(QStringLiteral("autoClearing"));
    autoClearing_->setText(QStringLiteral("Включить автоматическую очистку истории"));
    keepDays_->setObjectName(QStringLiteral("keepDays"));
    // A QSpinBox starts with the range 0 to 99, so this has to come before the stored number is
    // set: 365 would otherwise be cut to 99. Stored numbers outside the new range are shown as its
    // nearest limit.
    keepDays_->setRange(0, 99999);
    keepDays_->setAlignment(Qt::AlignRight);
    keepDays_->setMinimumWidth(80);
    auto* keepRow = new QHBoxLayout;
    keepRow->addWidget(new QLabel(QStringLiteral("Хранить историю за последние"), this));
    keepRow->addWidget(keepDays_);
    keepRow->addWidget(new QLabel(QStringLiteral("дней"), this));
    keepRow->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(10);
    layout->addWidget(warning);
    layout->addSpacing(4);
    layout->addLayout(period);
    layout->addSpacing(4);
    layout->addWidget(backupNote);
    layout->addWidget(usersNote);
    layout->addLayout(clearRow);
    layout->addSpacing(2);
    layout->addWidget(line);
    layout->addWidget(autoClearing_);
    layout->addLayout(keepRow);
    setMinimumWidth(640);

    // Without any snapshot both boxes show today.
    firstDay_->setDate(firstDayOffered(ctx.ws));
    lastDay_->setDate(QDate::currentDate());

    const data::WorkTable* nast = ctx.ws.find(u"nast");
    // With no settings row there is nothing to show or change, so both controls are disabled;
    // eventFilter also checks for that before it saves.
    const bool haveSettings = nast && nast->viewCount() > 0;
    if (haveSettings) {
        const int recno = nast->view().front();
        autoClearing_->setChecked(nast->valueAt(recno, u"ochs").toBool());
        keepDays_->setValue(static_cast<int>(nast->valueAt(recno, u"ochs1").toLongLong()));
    }
    autoClearing_->setEnabled(haveSettings);
    keepDays_->setEnabled(haveSettings);

    connect(pickFirst, &QToolButton::clicked, this, [this] { pickInto(firstDay_); });
    connect(pickLast, &QToolButton::clicked, this, [this] { pickInto(lastDay_); });
    connect(clearButton, &QPushButton::clicked, this, &HistoryClearingForm::clear);
    // The box is saved when it loses focus, not at each click, so ticking it back and forth ends
    // in one save of the final state.
    autoClearing_->installEventFilter(this);
    // editingFinished comes on Enter or on loss of focus, so the numbers passed through while
    // typing are not saved.
    connect(keepDays_, &QSpinBox::editingFinished, this, &HistoryClearingForm::saveKeepDays);
}

void HistoryClearingForm::pickInto(ui::DateBox* box)
{
    // pickDate may return no date; the box then keeps what it had.
    if (const auto chosen = ui::pickDate(ctx_.prompter, this, box->date()))
        box->setDate(*chosen);
}

// Checks the period, makes sure `vade` is open, deletes under a progress window, then writes the
// journal and closes. Each failure returns before the journal line, so a clearing that did not go
// through is not recorded, and the window stays open for another try.
void HistoryClearingForm::clear()
{
    // Read once, so that the check, the deletion and the journal phrase all speak of the same
    // period.
    const QDate duu1 = firstDay_->date();
    const QDate duu2 = lastDay_->date();
    if (!duu1.isValid() || !duu2.isValid()) {
        ctx_.prompter.error(QStringLiteral("Укажите обе даты периода полностью, в виде дд.мм.гггг."));
        return;
    }
    // The window is shown without waiting for it to close, so `vade` may have been closed since
    // openHistoryClearing loaded it.
    if (!ctx_.ws.isOpen(u"vade")) {
        const data::Status loaded = data::zapros(ctx_.db, ctx_.ws, u"vade");
        if (!loaded.ok()) {
            ctx_.errors.report(loaded);
            return;
        }
    }
    // Declared outside the braces so that the result outlives the progress window, which is gone
    // before an error is reported.
    data::Result<int> cleared;
    {
        ui::ProgressForm progress(this, QStringLiteral("Очистка истории"),
                                  QStringLiteral("Удаляются истории сотрудников за выбранный период"));
        cleared = clearHistory(ctx_.db, ctx_.ws.table(u"vade"), duu1, duu2,
                               [&progress](int done, int total) { progress.setValue(done, total); });
        progress.finish();
    }
    if (!cleared.ok()) {
        ctx_.errors.report(cleared.status);
        return;
    }
    ctx_.journal(clearingPhrase(duu1, duu2));
    close();
}

// Saves one field of the settings row and reports a failure itself; false tells the caller to put
// its control back.
bool HistoryClearingForm::saveSetting(const QString& field, const QVariant& value)
{
    const data::Status saved = data::saveSetting(ctx_.db, ctx_.ws, data::declaredTable(u"nast"), {{field, value}});
    if (!saved.ok()) {
        ctx_.errors.report(saved);
        return false;
    }
    return true;
}

void HistoryClearingForm::saveAutoClearing()
{
    const bool on = autoClearing_->isChecked();
    // The box can be set back without starting another save, because saving hangs on loss of focus
    // and not on the change of state.
    if (!saveSetting(QStringLiteral("ochs"), on)) {
        // The box shows what the server holds.
        if (const data::WorkTable* nast = ctx_.ws.find(u"nast"); nast && nast->viewCount() > 0)
            autoClearing_->setChecked(nast->valueAt(nast->view().front(), u"ochs").toBool());
        return;
    }
    // Reached only after the server took the setting, so the journal names a state that was really
    // saved.
    ctx_.journal(on ? QStringLiteral("включена автоматическая очистка истории сотрудников")
                    : QStringLiteral("отключена автоматическая очистка истории сотрудников"));
}

void HistoryClearingForm::saveKeepDays()
{
    if (!saveSetting(QStringLiteral("ochs1"), keepDays_->value())) {
        // The number goes back to the one in the working table. setValue does not emit
        // editingFinished, so this cannot call saveKeepDays again.
        if (const data::WorkTable* nast = ctx_.ws.find(u"nast"); nast && nast->viewCount() > 0)
            keepDays_->setValue(static_cast<int>(nast->valueAt(nast->view().front(), u"ochs1").toLongLong()));
    }
}

bool HistoryClearingForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == autoClearing_ && event->type() == QEvent::FocusOut && autoClearing_->isEnabled())
        saveAutoClearing();
    // The event is passed on after the save, because the box still has to handle its own loss of
    // focus, such as redrawing without the focus frame.
    return QWidget::eventFilter(watched, event);
}

void HistoryClearingForm::keyPressEvent(QKeyEvent* event)
{
    // A plain QWidget window, unlike a QDialog, does not close on Escape by itself. With a
    // modifier held, the key goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void openHistoryClearing(Context& ctx)
{
    ctx.cleanUp();
    // Both tables are read anew at each opening, so the form starts from what the server holds
    // now; if either fails, the error is reported and no window appears.
    for (const char16_t* table : {u"vade", u"nast"}) {
        const data::Status loaded = data::zapros(ctx.db, ctx.ws, table);
        if (!loaded.ok()) {
            ctx.errors.report(loaded);
            return;
        }
    }
    buildPepsi1(ctx.ws);
    auto* form = new HistoryClearingForm(ctx, ctx.mainWindow);
    // show() returns at once, so the form lives on the heap and is deleted when it closes. If it
    // is still open when the main window is destroyed, its parent deletes it.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
}

}  // namespace shell
