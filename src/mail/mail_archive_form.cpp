/*
 * Shows the mail archive in a modal window: a list of messages above, the text of the current one
 * below. The constructor loads the rows into a workspace of its own, builds the list over them and
 * connects row changes to the text pane. The two open functions differ in the filter and title
 * they pass, for the whole organisation or for one employee.
 */
#include "mail/mail_archive_form.h"

#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "data/work/work_table_model.h"
#include "mail/mail_archive.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/employee_record.h"
#include "ui/prompter.h"
#include "ui/read_only_list.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace mail {

MailArchiveForm::MailArchiveForm(shell::Context& ctx, std::optional<qint64> employee, const QString& employeeName,
                                 QWidget* parent)
    : QDialog(parent), ctx_(ctx)
{
    // The presence of `employee` selects the form's name and title here and the filter of the load
    // below; `employeeName` is used only in the title.
    setObjectName(employee ? QStringLiteral("meot1sots") : QStringLiteral("arras"));
    setWindowTitle(employee ? QStringLiteral("Сообщения сотруднику: ") + employeeName
                            : QStringLiteral("Архив сообщений на E-mail"));
    setModal(true);

    if (data::Status s = loadMailArchive(ctx_.db, own_, ctx_.g.upravl.trimmed(), employee); !s) {
        ctx_.errors.report(s);
        // After a failed load an empty table takes the place of the archive, since the lines below
        // need `mailarh` in `own_`. The window then opens with no messages.
        own_.put(data::makeWorkTable(data::declaredTable(u"mailarh")));
    }
    rows_ = &own_.table(u"mailarh");

    model_ = new data::WorkTableModel(own_, u"mailarh",
                                      {{QStringLiteral("dtime"), QStringLiteral("Дата и время")},
                                       {QStringLiteral("usr"), QStringLiteral("Пользователь")},
                                       {QStringLiteral("komu"), QStringLiteral("Кому")},
                                       {QStringLiteral("tema"), QStringLiteral("Тема")},
                                       {QStringLiteral("rez"), QStringLiteral("Результат")}},
                                      this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("Grid1"));
    grid_->setModel(model_);
    ui::makeReadOnlyList(*grid_);
    // The widths go by position, so they must follow the order of the model's columns; the last
    // column keeps its default.
    grid_->setColumnWidth(0, 140);
    grid_->setColumnWidth(1, 110);
    grid_->setColumnWidth(2, 220);
    grid_->setColumnWidth(3, 200);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Edit1"));
    text_->setReadOnly(true);

    auto* count = new QLabel(QStringLiteral("Сообщений: %1").arg(rows_->viewCount()), this);
    count->setObjectName(QStringLiteral("Label1"));
    auto* exitButton = new QPushButton(QStringLiteral("Выход"), this);
    exitButton->setObjectName(QStringLiteral("Command1"));
    exitButton->setAutoDefault(false);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 3);
    layout->addWidget(new QLabel(QStringLiteral("Текст сообщения"), this));
    layout->addWidget(text_, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(count);
    bottom->addStretch();
    bottom->addWidget(exitButton);
    layout->addLayout(bottom);

    // Connected after `setModel`, because that call gives the view a new selection model and a
    // connection to the earlier one would hear nothing.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { showCurrentText(); });
    if (model_->rowCount() > 0)
        grid_->selectRow(0);
    // Covers the empty archive, where no row becomes current and no signal comes.
    showCurrentText();
    resize(ctx.g.withinLayout(QSize(900, 600)));
}

void MailArchiveForm::showCurrentText()
{
    const QModelIndex current = grid_->currentIndex();
    // A position in the sorted list isn't a record number, so the model translates it. 0 stands
    // for "no current row" and clears the text.
    const int recno = current.isValid() ? model_->recnoAt(current.row()) : 0;
    text_->setPlainText(recno > 0 ? rows_->valueAt(recno, u"tekst").toString() : QString());
}

void openMailArchive(shell::Context& ctx)
{
    // No employee and no name: the form shows every message of the organisation.
    MailArchiveForm form(ctx, std::nullopt, {}, ctx.mainWindow);
    ctx.prompter.exec(form);
}

void openEmployeeMailArchive(shell::Context& ctx, int recno)
{
    data::WorkTable& vade = ctx.ws.table(u"vade");
    // `nfam` of the card is the value matched against `nn` in the archive. `recno` must be a row
    // of the shared `vade`, not of a table loaded separately.
    MailArchiveForm form(ctx, vade.valueAt(recno, u"nfam").toLongLong(), staff::shortName(vade, recno), ctx.mainWindow);
    ctx.prompter.exec(form);
}

}  // namespace mail
