#include "sections/section_form.h"

#include "sections/section_form_parts.h"

#include "data/connection/connection.h"
#include "data/rows/counter.h"
#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/rows/row_saving.h"
#include "data/tables/schema.h"
#include "data/rows/section_rows.h"
#include "data/rows/statements.h"
#include "data/work/work_table_model.h"
#include "data/work/workspace.h"
#include "sections/cell_bounds.h"
#include "sections/employee_rows.h"
#include "sections/section_print.h"
#include "ui/directory_header.h"
#include "ui/grid_keys.h"
#include "ui/grid_model.h"
#include "sections/reminder_block.h"
#include "shell/context.h"
#include "shell/form_look.h"
#include "shell/form_variant.h"
#include "shell/globals.h"
#include "ui/prompter.h"
#include "ui/stored_colour.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace sections {

void SectionForm::Parts::runCellLeft(int recno, const QString& field)
{
    runAfterSaved();
    if (editing() && recno > 0 && recno <= rows->recordCount() && !rows->isDeleted(recno))
        spec.cellLeft(*form, recno, field);
}

std::optional<QString> SectionForm::Parts::refusalOf(int recno, const QString& field, const QVariant& value) const
{
    // The section's own bounds are the narrower ones and say more.
    if (spec.checkCell)
        if (std::optional<QString> refusal = spec.checkCell(*form, recno, field, value))
            return refusal;
    for (const SectionColumn& cell : spec.columns)
        if (cell.field == field)
            for (const data::ColumnDef& column : table->columns)
                if (data::fieldName(column) == field)
                    return outOfBounds(column, cell, value);
    return std::nullopt;
}

void SectionForm::Parts::runAfterSaved()
{
    std::vector<std::pair<int, QString>> pending;
    pending.swap(afterSaved);
    for (const auto& [recno, field] : pending)
        spec.afterCellSaved(*form, recno, field);
}

void SectionForm::Parts::load(data::Connection* connection)
{
    report(connection ? refreshEmployeeRows(*connection, ctx.ws, *table, ctx.g.bal1)
                      : refreshEmployeeRows(ctx.db, ctx.ws, *table, ctx.g.bal1));
    // A section that could not be read is shown empty rather than not at all.
    if (!ctx.ws.isOpen(spec.table))
        ctx.ws.put(data::makeWorkTable(*table));
    rows = &ctx.ws.table(spec.table);
    // The employee's list in its own numbering, whatever order the server gave the rows in.
    if (rows->fieldIndex(u"nn1") >= 0) {
        rows->defineTag(QStringLiteral("nn1"), {QStringLiteral("nn1")});
        rows->setOrder(QStringLiteral("nn1"));
    }
    filterToEmployee();
}

void SectionForm::Parts::filterToEmployee()
{
    sections::filterToEmployee(*rows, ctx.g.bal1);
    rows->first();
}

// The grid takes the working table the last load left; the old model goes only after the
// grid let go of it.
void SectionForm::Parts::bind()
{
    std::vector<data::WorkTableModel::Column> columns;
    for (const SectionColumn& c : spec.columns)
        columns.push_back({c.field, c.caption, takesTyping(c) && !c.shows, c.shows});
    // The model follows the section's working table through every reload of it.
    auto next = std::make_unique<data::WorkTableModel>(ctx.ws, spec.table, std::move(columns));
    if (editing()) {
        next->setCommit([this](data::WorkTable& shown, int recno, const QString& field, const QVariant& value) {
            // What was typed goes back into its cell when it is not written.
            refusedCell.reset();
            for (size_t i = 0; i < spec.columns.size(); ++i)
                if (spec.columns[i].field == field && model->rowOf(recno) >= 0)
                    refusedCell.emplace(model->index(model->rowOf(recno), static_cast<int>(i)),
                                        editedText(static_cast<int>(i), value));
            // The value is checked against the row as the server holds it, and what follows
            // from it (a trip's days from its dates) is worked out from that row: another
            // workstation may have changed the row since this grid read it.
            const data::Status saved = data::changeStoredRow(
                ctx.db, *table, shown, recno,
                [&](const data::WorkTable&, int at) -> data::Result<data::FieldValues> {
                    if (const std::optional<QString> refusal = refusalOf(at, field, value))
                        return data::Status::localFailure(spec.caption, *refusal);
                    data::FieldValues changed =
                        spec.derivedFields ? spec.derivedFields(*form, at, field, value) : data::FieldValues{};
                    changed[field] = value;
                    return changed;
                });
            if (saved.ok() && spec.afterCellSaved)
                afterSaved.push_back({recno, field});
            if (saved.ok())
                refusedCell.reset();
            return saved;
        });
    }
    next->setOnError([this](const data::Status& status) {
        // The row was read again before the write was refused: it is drawn as the server has it.
        grid->viewport()->update();
        report(status);
        if (refusedCell && status.rowGone())
            dropGoneRow(model->recnoAt(refusedCell->first.row()));
        else if (refusedCell)
            keepTyped(refusedCell->first, refusedCell->second);
        refusedCell.reset();
    });
    ui::rebindModel(*grid, model, std::move(next));
    if (spec.afterCellSaved) {
        QObject::connect(model.get(), &QAbstractItemModel::dataChanged, grid, [this] { runAfterSaved(); },
                         Qt::QueuedConnection);
    }
    for (size_t i = 0; i < spec.columns.size(); ++i)
        grid->setColumnWidth(static_cast<int>(i), widthOf(spec.columns[i].width));
    showColumns();
    if (spec.cellLeft) {
        // A cell is left whenever another becomes current, edited or not; what the section
        // does then runs after the grid has settled on the new cell.
        QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, grid,
                         [this](const QModelIndex& current, const QModelIndex& previous) {
                             if (!previous.isValid() || previous == current)
                                 return;
                             const int recno = model->recnoAt(previous.row());
                             const QString field = spec.columns[static_cast<size_t>(previous.column())].field;
                             QMetaObject::invokeMethod(
                                 grid, [this, recno, field] { runCellLeft(recno, field); }, Qt::QueuedConnection);
                         });
    }
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, grid,
                     [this](const QModelIndex& current) {
                         if (current.isValid())
                             rows->go(model->recnoAt(current.row()));
                         tellCurrentRow(current.isValid() ? model->recnoAt(current.row()) : 0);
                     });
}


void SectionForm::Parts::showColumns()
{
    for (size_t i = 0; i < spec.columns.size(); ++i)
        if (spec.columns[i].shownWhen)
            grid->setColumnHidden(static_cast<int>(i), !spec.columns[i].shownWhen(ctx));
}

void SectionForm::Parts::paint()
{
    const QColor colour = ui::storedColour(ctx.g.ccc98);
    std::set<int> directory;
    for (size_t i = 0; i < spec.columns.size(); ++i)
        if (spec.columns[i].kind == ValueKind::Pick)
            directory.insert(static_cast<int>(i));
    header->setDirectoryColumns(std::move(directory), colour);
    legendBox->setStyleSheet(QStringLiteral("QLineEdit:disabled { background: %1; }").arg(colour.name()));
    printButton->setText(ctx.g.officeSuite() ? spec.officePrintCaption : spec.wordPrintCaption);
}

SectionForm::SectionForm(shell::Context& ctx, SectionSpec spec, Access access, shell::FormVariant variant,
                         PrintList print, QWidget* parent)
    : QDialog(parent), parts_(std::make_unique<Parts>(ctx, std::move(spec), access, variant, std::move(print)))
{
    Parts& p = *parts_;
    p.form = this;
    p.table = data::findTable(p.spec.table);
    Q_ASSERT(p.table);
    p.dressForm();

    // What the opening reads goes over one connection: on a server, making a connection
    // costs more than reading the employee's rows or the reminder settings.
    data::Connection opening = ctx.db.connect();
    // The widgets are made in the order Tab goes through them.
    auto* nameBox = new QLineEdit(ctx.g.norga1.trimmed(), this);
    nameBox->setObjectName(QStringLiteral("Text1"));
    nameBox->setEnabled(false);
    p.makeGrid();
    QHBoxLayout* legend = p.makeLegend();
    // The reminder stands under the grid, left of the buttons or above them.
    ReminderBlock* reminder = p.spec.reminder ? new ReminderBlock(ctx, *p.spec.reminder, p.editing(), opening, this) : nullptr;
    const Parts::RowButtons rowButtons = p.makeRowButtons();
    QGroupBox* scope = p.makePrintScope();

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("ФИО"), this));
    top->addWidget(nameBox, 1);
    auto* left = new QVBoxLayout;
    left->addLayout(legend);
    if (reminder)
        left->addWidget(reminder);
    left->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(left, 1);
    bottom->addLayout(p.layButtons(rowButtons));
    bottom->addWidget(scope);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(p.grid, 1);
    layout->addLayout(bottom);
    p.fitSize();

    if (p.editing() && p.spec.opening)
        p.spec.opening(ctx);
    p.load(&opening);
    opening.close();
    ctx.journal(p.spec.journalText + ctx.g.norga1.trimmed() + QStringLiteral(" в базе ") + ctx.g.basaooo1.trimmed());
    p.bind();
    p.showRow(0);
    // The section's own panel stands between the name and the grid.
    if (p.spec.extraPanel) {
        if (QWidget* panel = p.spec.extraPanel(*this))
            layout->insertWidget(1, panel);
    }
    p.paint();
    // Measured with the print button's caption, which paint() gives.
    p.fitBottom(*layout, *bottom, *left, reminder);

    connect(rowButtons.add, &QPushButton::clicked, this, [this] {
        finishEdit();
        addRow();
    });
    connect(rowButtons.remove, &QPushButton::clicked, this, [this] {
        finishEdit();
        deleteRow();
    });
    connect(p.printButton, &QPushButton::clicked, this, [this] {
        finishEdit();
        this->print();
    });
    connect(rowButtons.close, &QPushButton::clicked, this, &QDialog::reject);
    // A directory column opens its directory on a double click, or on the first click where
    // the section asks it: a column that is filled only from its directory needs no editor.
    const auto opensOnClick = [this](const QModelIndex& index) {
        return parts_->spec.columns[static_cast<size_t>(index.column())].pickOnClick;
    };
    connect(p.grid, &QTableView::clicked, this, [this, opensOnClick](const QModelIndex& index) {
        if (index.isValid() && index == parts_->grid->currentIndex() && opensOnClick(index))
            pickForCurrentCell();
    });
    connect(p.grid, &QTableView::doubleClicked, this, [this, opensOnClick](const QModelIndex& index) {
        if (index.isValid() && !opensOnClick(index))
            pickForCurrentCell();
    });
    ui::giveGridKeys(*p.grid, [this](const QKeyEvent& key) { return parts_->cellKey(key); });
}

SectionForm::~SectionForm() = default;

QTableView* SectionForm::grid() const { return parts_->grid; }
const SectionSpec& SectionForm::spec() const { return parts_->spec; }
shell::Context& SectionForm::context() const { return parts_->ctx; }
bool SectionForm::editing() const { return parts_->editing(); }
data::WorkTable& SectionForm::rows() const { return *parts_->rows; }

int SectionForm::currentRecno() const
{
    const QModelIndex index = parts_->grid->currentIndex();
    return index.isValid() ? parts_->model->recnoAt(index.row()) : 0;
}

void SectionForm::finishEdit()
{
    QTableView* grid = parts_->grid;
    QWidget* editor = parts_->openEditor();
    if (!editor) {
        parts_->runAfterSaved();
        leaveCurrentCell();
        return;
    }
    // The view's own slots: the value goes through the delegate and the model's commit as
    // when the cell is left.
    QMetaObject::invokeMethod(grid, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
    QMetaObject::invokeMethod(grid, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
                              Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    parts_->runAfterSaved();
    leaveCurrentCell();
}

// A button pressed beside the grid leaves its current cell too.
void SectionForm::leaveCurrentCell()
{
    const QModelIndex index = parts_->grid->currentIndex();
    if (parts_->spec.cellLeft && index.isValid())
        parts_->runCellLeft(parts_->model->recnoAt(index.row()),
                            parts_->spec.columns[static_cast<size_t>(index.column())].field);
}

void SectionForm::showRow(int recno) { parts_->showRow(recno); }

// A new row is for typing into: it starts in its first cell that takes keys, whatever
// column the grid stood in, so that nothing typed goes into a cell shown read-only.
void SectionForm::showNewRow(int recno)
{
    parts_->showRow(recno, std::nullopt, parts_->firstTypedColumn());
    parts_->grid->setFocus();
}

void SectionForm::reload(int recno)
{
    const std::optional<Parts::OpenCell> open = parts_->openCell();
    parts_->load();
    parts_->bind();
    parts_->showRow(recno, open);
}

void SectionForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        parts_->paint();
        parts_->showColumns();
    }
    QDialog::changeEvent(event);
}

void SectionForm::addRow()
{
    Parts& p = *parts_;
    if (!p.editing())
        return;
    if (p.spec.addRow) {
        p.spec.addRow(*this);
        return;
    }
    // The employee's rows other workstations added or changed are shown as well.
    p.load();
    p.bind();
    data::SectionRow row{p.table, p.ctx.g.bal1, p.ctx.g.basaooo, {}};
    // The sections that keep the employee's name with each row store it as the card named it.
    for (const data::ColumnDef& column : p.table->columns)
        if (column.name == std::string_view("sot"))
            row.values[QStringLiteral("sot")] = p.ctx.g.norga1.trimmed();
    if (!p.spec.documentCounter.isEmpty()) {
        const data::Result<qint64> document = data::drawNumber(p.ctx.db, p.spec.documentCounter);
        if (!document.ok()) {
            p.report(document.status);
            p.showRow(0);
            return;
        }
        row.values[QStringLiteral("n0")] = document.value;
    }
    const data::Result<data::SectionRowNumbers> added = data::addSectionRow(p.ctx.db, row, p.rows);
    if (!added) {
        p.report(added.status);
        p.showRow(0);
        return;
    }
    showNewRow(p.rows->recno());
    if (p.spec.rowsChanged)
        p.spec.rowsChanged(*this);
}

void SectionForm::deleteRow()
{
    Parts& p = *parts_;
    if (!p.editing())
        return;
    if (p.spec.deleteRow) {
        p.spec.deleteRow(*this);
        return;
    }
    const bool yes = p.ctx.prompter.yesNo(QStringLiteral("Удаление"), p.spec.deleteQuestion, false);
    const int current = p.grid->currentIndex().isValid() ? p.grid->currentIndex().row() : -1;
    const int recno = p.model->recnoAt(current);
    int next = current + 1;
    bool removed = false;
    if (yes && recno > 0) {
        const QVariant key = p.rows->valueAt(recno, QString::fromLatin1(p.table->key));
        data::SectionRowRemoval first;
        if (p.spec.deleteWith)
            first = [&](data::Connection& c) { return p.spec.deleteWith(*this, c, recno); };
        const data::Status deleted = data::deleteSectionRow(p.ctx.db, *p.table, key, first);
        // A row another workstation deleted first is gone all the same.
        p.report(deleted);
        if (deleted.ok() || deleted.rowGone()) {
            p.rows->removeAt(recno);
            next = current;
            removed = true;
        }
    }
    p.model->reload();
    if (p.model->rowCount() == 0) {
        p.rows->first();
        p.tellCurrentRow(0);
    } else {
        // The next row becomes current, the new last one when the last was.
        p.showRow(p.model->recnoAt(std::min(next, p.model->rowCount() - 1)));
    }
    p.grid->setFocus();
    if (removed && p.spec.rowsChanged)
        p.spec.rowsChanged(*this);
}

void SectionForm::pickForCurrentCell()
{
    Parts& p = *parts_;
    const QModelIndex index = p.grid->currentIndex();
    if (!p.editing() || !index.isValid())
        return;
    const SectionColumn& column = p.spec.columns[static_cast<size_t>(index.column())];
    if (column.kind != ValueKind::Pick || !column.pick || column.readOnly)
        return;
    const int recno = p.model->recnoAt(index.row());
    if (recno <= 0)
        return;
    const std::optional<data::FieldValues> chosen =
        column.pick(p.ctx, p.rows->valueAt(recno, column.field).toString().trimmed());
    if (!chosen)
        return;
    // What the choice changes and what follows from it (a vacation's end from its type) go
    // in one statement, worked out from the row as the server holds it: the fields of a
    // pick belong together, and no row is ever left with the new type and the old end.
    // The row is shown as the server holds it after the choice.
    const auto withDerived = [&](int at) -> data::FieldValues {
        if (!p.spec.derivedFields)
            return *chosen;
        // What follows is worked out from the row with every chosen field in it at once (a
        // type and its unpaid mark); the row then shows the server's values again, against
        // which the change is sent.
        data::FieldValues stored;
        for (const auto& [field, value] : *chosen) {
            stored[field] = p.rows->valueAt(at, field);
            p.rows->setValueAt(at, field, value);
        }
        data::FieldValues changed;
        for (const auto& [field, value] : *chosen)
            changed.merge(p.spec.derivedFields(*this, at, field, value));
        for (const auto& [field, value] : stored)
            p.rows->setValueAt(at, field, value);
        for (const auto& [field, value] : *chosen)
            changed[field] = value;
        return changed;
    };
    if (const data::Status saved = data::changeStoredRow(
            p.ctx.db, *p.table, *p.rows, recno,
            [&](const data::WorkTable&, int at) -> data::Result<data::FieldValues> { return withDerived(at); });
        !saved.ok()) {
        p.report(saved);
        if (saved.rowGone()) {
            p.dropGoneRow(recno);
            return;
        }
    } else if (p.spec.afterCellSaved) {
        for (const auto& [field, value] : *chosen)
            p.afterSaved.push_back({recno, field});
    }
    p.runAfterSaved();
    p.showRow(recno);
}

void SectionForm::print()
{
    Parts& p = *parts_;
    p.printList(p.ctx, p.spec.printMember, p.allEmployees->isChecked());
    // The list may have read the section again or moved its filter: the grid takes the
    // working table as it is now, on the form's employee.
    if (!p.ctx.ws.isOpen(p.spec.table))
        p.ctx.ws.put(data::makeWorkTable(*p.table));
    p.rows = &p.ctx.ws.table(p.spec.table);
    p.filterToEmployee();
    p.bind();
    p.showRow(0);
}

void openSection(shell::Context& ctx, const SectionSpec& spec, Access access, shell::FormVariant variant,
                 const PrintList& print)
{
    SectionForm form(ctx, spec, access, variant, print, ctx.mainWindow);
    ctx.prompter.exec(form);
}

}  // namespace sections
