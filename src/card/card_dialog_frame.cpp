/*
 * Builds a dialog whose boxes read and write two tables through two field binders, one at the
 * session's employee record, the other at the current row of `sotrdop`. The constructor makes both
 * binders first, because every box function binds its box to the binder it is handed. A derived
 * dialog then fills body() and may add buttons; the first show picks the box to start in, and
 * done() flushes both binders. Whether the boxes take input is fixed at construction and asked
 * through editing().
 */
#include "card/card_dialog_frame.h"

#include "card/card_session.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "staff/employee_record.h"
#include "ui/date_box.h"
#include "ui/date_picker.h"
#include "ui/field_binder.h"
#include "ui/prompter.h"
#include "ui/shortcut_menu.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace card {

CardDialogFrame::CardDialogFrame(CardSession& session, const QString& objectName, const QString& title,
                                 bool editable)
    : QDialog(session.window()), session_(session), editable_(editable)
{
    setObjectName(objectName);
    setWindowTitle(title);

    shell::Context& ctx = session_.ctx;
    data::WorkTable& sotrdop = session_.extra();
    employeeFields_ = std::make_unique<ui::FieldBinder>(ctx.db, ctx.errors, data::declaredTable(u"vade"),
                                                        ctx.ws.table(u"vade"));
    extraFields_ = std::make_unique<ui::FieldBinder>(ctx.db, ctx.errors, data::declaredTable(u"sotrdop"), sotrdop);
    employeeFields_->setRecordSource([this] { return session_.record(); });
    // The row is looked up whenever the binder asks, so a move in the table is followed; 0 stands
    // for no row at eof. The lambda refers to the table itself, which must outlive the dialog.
    extraFields_->setRecordSource([&sotrdop] { return sotrdop.eof() ? 0 : sotrdop.recno(); });
    for (ui::FieldBinder* b : {employeeFields_.get(), extraFields_.get()})
        b->setOnRefused([&ctx](const QString& message) { ctx.prompter.error(message); });

    auto* layout = new QVBoxLayout(this);
    data::WorkTable& vade = session_.employee();
    auto* who = new QLabel(staff::fullName(vade, session_.record()), this);
    who->setObjectName(QStringLiteral("employeeName"));
    QFont bold = who->font();
    bold.setBold(true);
    who->setFont(bold);
    layout->addWidget(who);
    body_ = new QVBoxLayout;
    // The outer layout holds the name at 0, the body at 1 and the button row at 2. The row has to
    // stay last, because addButton finds it by that place.
    layout->addLayout(body_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    close_ = new QPushButton(QStringLiteral("Закрыть"), this);
    close_->setObjectName(QStringLiteral("close"));
    // A push button in a QDialog is auto-default unless told otherwise, and Enter in a box would
    // then press it and close the dialog.
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close_);
    buttons_.push_back(close_);
    layout->addLayout(buttons);
}

// Defined here, where FieldBinder is a complete type; the header only declares it, and unique_ptr
// could not delete it there.
CardDialogFrame::~CardDialogFrame() = default;

// QDialog's accept and reject both end here, so the button and Esc share one path. The flush comes
// before the base call, while the dialog is still open.
void CardDialogFrame::done(int result)
{
    if (editing()) {
        employeeFields_->flush();
        extraFields_->flush();
    }
    QDialog::done(result);
}

void CardDialogFrame::showEvent(QShowEvent* event)
{
    if (!opened_) {
        opened_ = true;
        // The Tab order runs round: after the last box come the buttons, and from them the
        // first box again. The dialog starts in that first box.
        for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
            const bool rowButton = std::find(buttons_.begin(), buttons_.end(), w) != buttons_.end();
            // The dialog itself is not visible yet, so isVisible() would be false for every box;
            // isVisibleTo(this) asks whether the box will show with it. If nothing qualifies, the
            // walk ends on coming back to the dialog and moves no focus.
            if (!rowButton && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    QDialog::showEvent(event);
}

bool CardDialogFrame::editing() const
{
    return editable_;
}

ui::FieldBinder& CardDialogFrame::employeeFields()
{
    return *employeeFields_;
}

ui::FieldBinder& CardDialogFrame::extraFields()
{
    return *extraFields_;
}

// Each new button goes directly before the closing one, so buttons stand in the order they were
// added: A, then B, gives A, B, close. Listing it in buttons_ is what makes showEvent pass over
// it.
QPushButton* CardDialogFrame::addButton(const QString& objectName, const QString& caption)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    auto* row = static_cast<QHBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout());
    row->insertWidget(row->indexOf(close_), button);
    buttons_.push_back(button);
    return button;
}

QLineEdit* CardDialogFrame::lineEdit(const QString& objectName)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(objectName);
    box->setEnabled(editing());
    if (editing())
        ui::installShortcutMenu(box);
    return box;
}

QLineEdit* CardDialogFrame::textBox(QGridLayout* grid, int row, const QString& caption, const QString& objectName,
                                    ui::FieldBinder& fields, const QString& field)
{
    QLineEdit* box = lineEdit(objectName);
    fields.bindText(box, field);
    grid->addWidget(new QLabel(caption, this), row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

QLineEdit* CardDialogFrame::numberBox(QGridLayout* grid, int row, const QString& caption,
                                      const QString& objectName, ui::FieldBinder& fields, const QString& field,
                                      int decimals)
{
    QLineEdit* box = lineEdit(objectName);
    box->setAlignment(Qt::AlignRight);
    fields.bindDecimal(box, field, decimals);
    // Without a caption, column 0 of the row stays free for the caller.
    if (!caption.isEmpty())
        grid->addWidget(new QLabel(caption, this), row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

QSpinBox* CardDialogFrame::wholeBox(QGridLayout* grid, int row, const QString& caption, const QString& objectName,
                                    ui::FieldBinder& fields, const QString& field, int maximum)
{
    auto* box = new QSpinBox(this);
    box->setObjectName(objectName);
    // A spin box clamps values to its range, 0 to 99 by default, so the range is set before
    // binding: with a maximum of 365, a 150 put in earlier would have stayed 99.
    box->setRange(0, maximum);
    box->setEnabled(editing());
    fields.bindNumber(box, field);
    grid->addWidget(new QLabel(caption, this), row, 0);
    grid->addWidget(box, row, 1, Qt::AlignLeft);
    return box;
}

ui::DateBox* CardDialogFrame::dateBox(QGridLayout* grid, int row, const QString& caption, const QString& objectName,
                                      ui::FieldBinder& fields, const QString& field)
{
    shell::Context& ctx = session_.ctx;
    auto* box = editing() ? new ui::DateBox(ctx.prompter, this) : new ui::DateBox(this);
    box->setObjectName(objectName);
    box->setEnabled(editing());
    fields.bindDate(box, field);
    // A grid cell takes one widget here, so the box and its calendar button share a holder; its
    // zero margins keep the box in line with the others.
    auto* holder = new QWidget(this);
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(2);
    line->addWidget(box);
    if (editing()) {
        QToolButton* calendar = ui::calendarButton(box, objectName + QStringLiteral("Calendar"), holder);
        line->addWidget(calendar);
        // The choice goes to the field through the binder, and a picker left without a choice
        // changes nothing. `fields` is held by reference and must live as long as the button;
        // `field` is copied.
        connect(calendar, &QToolButton::clicked, this, [this, box, &fields, field] {
            if (const auto chosen = ui::pickDate(session_.ctx.prompter, this, box->date()))
                fields.put(field, *chosen);
        });
    }
    line->addStretch();
    grid->addWidget(new QLabel(caption, this), row, 0);
    grid->addWidget(holder, row, 1);
    return box;
}

// The caller places the box in a layout. Without editing it is read-only but still enabled, so
// long text can be scrolled and showEvent may start in it.
QPlainTextEdit* CardDialogFrame::memoBox(const QString& objectName, ui::FieldBinder& fields, const QString& field)
{
    auto* box = new QPlainTextEdit(this);
    box->setObjectName(objectName);
    box->setTabChangesFocus(true);
    box->setReadOnly(!editing());
    fields.bindMemo(box, field);
    if (editing())
        ui::installShortcutMenu(box);
    return box;
}

}  // namespace card
