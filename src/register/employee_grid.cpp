/*
 * Lists the rows of `vade` in an editable table and keeps the grid's current row and the table's
 * current record in step. Row positions can change with a filter or a sort, so a row is remembered
 * by its record number and looked up again through the model after a reload. An edited cell goes
 * through the model's commit function to the server, and a changed name part also renews the
 * declined names. The sort number is kept in the globals and the column order in the work table
 * `orsot`, so neither depends on the life of one grid. The rowsChanged signal announces changes of
 * the current row or of the rows.
 */
#include "register/employee_grid.h"

#include "data/core/error_handler.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table_model.h"
#include "data/work/workspace.h"
#include "register/directory_form.h"
#include "register/register_view.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/full_name_cases.h"
#include "ui/grid_date_delegate.h"
#include "ui/grid_keys.h"
#include "ui/grid_model.h"
#include "ui/prompter.h"
#include "ui/shortcut_menu.h"
#include "ui/stored_colour.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace reg {

namespace {


// The order must match the Column enum, because widths, hidden columns, sort numbers and the
// stored column order all go by these indexes. The flag is true for the seven columns up to the
// hire date.
std::vector<data::WorkTableModel::Column> gridColumns()
{
    return {
        {QStringLiteral("family"), QStringLiteral("Фамилия"), true},
        {QStringLiteral("name"), QStringLiteral("Имя"), true},
        {QStringLiteral("name1"), QStringLiteral("Отчество"), true},
        {QStringLiteral("tn"), QStringLiteral("Таб. №"), true},
        {QStringLiteral("spod"), QStringLiteral("Структурное подразделение"), true},
        {QStringLiteral("doltru"), QStringLiteral("Должность"), true},
        {QStringLiteral("dattru"), QStringLiteral("Дата приема\nна работу"), true},
        {QStringLiteral("duvol"), QStringLiteral("Дата\nувольнения"), false},
        {QStringLiteral("datizm"), QStringLiteral("Дата-время изменения"), false},
        {QStringLiteral("polizm"), QStringLiteral("Кто вносил изменения"), false},
    };
}

}  // namespace

// Takes input only in edit mode, never on a history snapshot.
class EmployeeGridModel final : public data::WorkTableModel {
public:
    EmployeeGridModel(data::Workspace& ws, std::vector<Column> columns)
        : data::WorkTableModel(ws, u"vade", std::move(columns))
    {
    }

    // flags() reads this on each call, so switching it needs no reset of the model.
    bool editMode = false;

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = data::WorkTableModel::flags(index);
        const int recno = recnoAt(index.row());
        // The record number is tested first, so `his` is not read for a row that has no record.
        const bool snapshot = recno > 0 && table()->valueAt(recno, u"his").toBool();
        if (!editMode || snapshot)
            f &= ~Qt::ItemIsEditable;
        return f;
    }
};

EmployeeGrid::EmployeeGrid(shell::Context& ctx, QWidget* parent) : QTableView(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("Grid1"));
    // The view does not take ownership of a delegate; the parent `this` is what frees it.
    setItemDelegateForColumn(HireDate, new ui::GridDateDelegate(ctx_.prompter, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click belongs to the card; typing or a second click starts an edit.
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // In edit mode a right click on a cell up to the hire date opens it with the input
    // boxes' menu, as on any box.
    ui::installShortcutMenuOnCells(*this, [](const QModelIndex& cell) { return cell.column() <= HireDate; });
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setMinimumHeight(2 * fontMetrics().height() + 10);
    setWordWrap(false);
    applyPalette();
    // The header has no sections until a model is set, so the widths and hidden columns below
    // would have no effect if set earlier.
    setUpModel();
    const int widths[] = {115, 90, 115, 55, 260, 170, 85, 85, 135, 120};
    for (int c = 0; c < ColumnCount; ++c)
        setColumnWidth(c, widths[c]);
    showViewColumns(false, false);
    // Ctrl+Tab reaches the register's buttons: Tab moves between the cells.
    ui::giveGridKeys(*this);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &EmployeeGrid::sortByColumn);
    // Connected after setUpModel(), so the moves made while restoring the order are not stored
    // again as if the user had dragged the columns. Dragging one of the last three columns stores
    // nothing by itself.
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this](int logical, int, int) {
        if (logical < DismissalDate)
            storeColumnOrder();
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (opensCard(index))
            Q_EMIT cardRequested(model_->recnoAt(index.row()));
    });
}

void EmployeeGrid::applyPalette()
{
    // The current row stands in the highlight colour of the settings, its text black.
    QPalette p = palette();
    // Zero leaves the highlight colours of the palette as they are.
    if (ctx_.g.svt1 != 0) {
        p.setColor(QPalette::Highlight, ui::storedColour(ctx_.g.svt1));
        p.setColor(QPalette::HighlightedText, Qt::black);
    }
    setPalette(p);
}

void EmployeeGrid::setUpModel()
{
    auto model = std::make_unique<EmployeeGridModel>(ctx_.ws, gridColumns());
    const data::TableDef* vadeDef = data::findTable(u"vade");
    // Runs for a cell's new value. Text is trimmed, and the old value is read before saveField can
    // change the row. Typing a surname again with a trailing space therefore gives the same value
    // and leaves hand-corrected case forms alone. The returned status is that of the save;
    // redeclineEmployee gets the error handler to itself.
    model->setCommit([this, vadeDef](data::WorkTable& rows, int recno, const QString& field, const QVariant& value) {
        const QVariant v = value.typeId() == QMetaType::QString ? QVariant(value.toString().trimmed()) : value;
        const QVariant before = rows.valueAt(recno, field);
        data::Status s = data::saveField(ctx_.db, *vadeDef, rows, recno, field, v);
        // A changed name part re-declines the full name; an unchanged one keeps the
        // corrected case forms.
        const bool namePart = field == u"family" || field == u"name" || field == u"name1";
        if (s.ok() && namePart && rows.valueAt(recno, field) != before)
            staff::redeclineEmployee(ctx_.db, rows, ctx_.errors, recno);
        return s;
    });
    model->setOnError([this](const data::Status& s) { ctx_.errors.report(s); });
    ui::rebindModel(*this, model_, std::move(model));
    // Has to follow the rebinding, since it moves header sections that exist only with the model
    // in place.
    restoreColumnOrder();
}

// Unlike reload(), this does not look for a current row; a caller who needs one sets it
// afterwards.
void EmployeeGrid::bind()
{
    model_->reload();
    Q_EMIT rowsChanged();
}

EmployeeGrid::~EmployeeGrid()
{
    // model_ is destroyed before the QTableView base, so the view lets go of the model while both
    // still exist.
    setModel(nullptr);
}

void EmployeeGrid::reload()
{
    // Taken before the model is re-read, because the reset drops the grid's current index.
    const int recno = ctx_.ws.table(u"vade").recno();
    model_->reload();
    setCurrentRecno(recno);
    Q_EMIT rowsChanged();
}

void EmployeeGrid::setEditMode(bool on)
{
    if (!on && state() == QAbstractItemView::EditingState) {
        // Leaving the cell saves its last edit before the columns lock again.
        for (QWidget* editor : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            commitData(editor);
            // NoHint closes the editor without opening one in a neighbouring cell.
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
    model_->editMode = on;
}

bool EmployeeGrid::editMode() const
{
    return model_->editMode;
}

int EmployeeGrid::currentRecno() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? model_->recnoAt(i.row()) : 0;
}

// Makes the row of `recno` current. Zero, or a record outside the view, clears the selection and
// the current index instead.
void EmployeeGrid::setCurrentRecno(int recno)
{
    const int row = recno > 0 ? model_->rowOf(recno) : -1;
    if (row < 0) {
        selectionModel()->clear();
        setCurrentIndex(QModelIndex());
        return;
    }
    // Keeps the user's column, falling back to column_ after a model reset. A hidden column cannot
    // be stood in: someone who was in ChangedAt (8) when the history columns disappeared lands in
    // column 0.
    int column = currentIndex().isValid() ? currentIndex().column() : column_;
    if (isColumnHidden(column))
        column = 0;
    setCurrentIndex(model_->index(row, column));
    scrollTo(currentIndex());
}

void EmployeeGrid::showViewColumns(bool dismissed, bool history)
{
    setColumnHidden(DismissalDate, !dismissed);
    setColumnHidden(ChangedAt, !history);
    setColumnHidden(ChangedBy, !history);
}

// Moves the table's current record along with the grid's row, so code working on `vade` sees the
// row the user sees. An invalid index, as after a reset, leaves both the record and column_
// untouched, which is what lets the position be restored.
void EmployeeGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid()) {
        column_ = current.column();
        ctx_.ws.table(u"vade").go(model_->recnoAt(current.row()));
    }
    Q_EMIT rowsChanged();
}

bool EmployeeGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // The editor exists only after the base class has opened it, so the menu is installed
    // afterwards.
    const bool editing = QTableView::edit(index, trigger, event);
    if (editing)
        ui::installShortcutMenuOnEditors(*this);
    return editing;
}

bool EmployeeGrid::opensCard(const QModelIndex& index) const
{
    // Only in edit mode, as the hint beside the grid says; the hire-date cell keeps its own double click.
    return model_->editMode && index.isValid() && index.column() < HireDate;
}

void EmployeeGrid::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex index = currentIndex();
    // Enter on a row does what a double click on it does; in a cell being typed into, the
    // editor has taken it before.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the number pad carries KeypadModifier, so that one is masked out; Enter with Ctrl,
    // Shift or Alt goes on to the base class.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && state() != EditingState
        && opensCard(index)) {
        Q_EMIT cardRequested(model_->recnoAt(index.row()));
        return;
    }
    const bool directoryCell = index.isValid() && (index.column() == Department || index.column() == Position);
    // The flags also cover edit mode and history snapshots, so F4 on a locked cell falls through
    // to the ordinary key handling.
    if (event->key() != Qt::Key_F4 || !directoryCell || !(model_->flags(index) & Qt::ItemIsEditable)) {
        QTableView::keyPressEvent(event);
        return;
    }
    // The record number is kept because `index` is no longer valid once the model has been
    // re-read.
    const int recno = model_->recnoAt(index.row());
    ctx_.ws.table(u"vade").go(recno);
    if (index.column() == Department)
        openDepartments(ctx_);
    else
        openPositions(ctx_);
    // The directory writes the row on the server and in `vade`, the rename for all included.
    // The register may have re-read `vade` meanwhile, so the table is looked up again.
    ctx_.ws.table(u"vade").go(recno);
    // The whole view is re-read, as a rename in the directory can change other rows besides this
    // one.
    model_->reload();
    setCurrentRecno(recno);
    Q_EMIT rowsChanged();
}

void EmployeeGrid::sortByColumn(int column)
{
    // The two history columns, 8 and 9, have no sort.
    if (column > DismissalDate)
        return;
    // Read before the order changes, since afterwards the same record can stand at another row
    // position.
    const int recno = currentRecno();
    // The sort numbers follow the columns, the surname's first.
    ctx_.g.sotsor = shell::RegisterSort::BySurname + column;
    ctx_.ws.table(u"vade").setOrder(sortTag(ctx_.g.sotsor));
    model_->reload();
    setCurrentRecno(recno);
    Q_EMIT rowsChanged();
}

namespace {

// Returns the one-row table of column positions, creating it on first use with or1 to or7 set to 1
// to 7, the design order. The workspace owns it, so a grid built later finds the order left by an
// earlier one.
data::WorkTable& columnOrderTable(data::Workspace& ws)
{
    if (data::WorkTable* t = ws.find(u"orsot"))
        return *t;
    std::vector<data::FieldDef> fields;
    for (int i = 1; i <= 7; ++i)
        fields.push_back({QStringLiteral("or") + QString::number(i), data::FieldKind::Number});
    auto t = std::make_unique<data::WorkTable>(QStringLiteral("orsot"), std::move(fields));
    std::map<QString, QVariant> row;
    for (int i = 1; i <= 7; ++i)
        row[QStringLiteral("or") + QString::number(i)] = i;
    t->append(row);
    return ws.put(std::move(t));
}

}  // namespace

// Field or(c+1) holds the 1-based place of logical column c. Dragging Position (5) to the front
// gives or6 = 1, moves or1 to or5 up to 2 to 6, and leaves or7 = 7.
void EmployeeGrid::storeColumnOrder()
{
    data::WorkTable& orsot = columnOrderTable(ctx_.ws);
    orsot.first();
    for (int c = 0; c < DismissalDate; ++c)
        orsot.setValue(QStringLiteral("or") + QString::number(c + 1), horizontalHeader()->visualIndex(c) + 1);
}

// Turns the stored places back into a list of columns by place and moves the sections to match.
// With or6 = 1, logicalAt[0] becomes 5, so Position comes first. Nothing moves until all seven
// values have passed the check, so a bad row cannot leave a half-applied order.
void EmployeeGrid::restoreColumnOrder()
{
    data::WorkTable& orsot = columnOrderTable(ctx_.ws);
    orsot.first();
    if (orsot.eof())
        return;
    // Positions outside 1..7 or twice the same leave the design order.
    std::vector<int> logicalAt(7, -1);
    for (int c = 0; c < DismissalDate; ++c) {
        const int pos = static_cast<int>(orsot.number(QStringLiteral("or") + QString::number(c + 1))) - 1;
        if (pos < 0 || pos >= 7 || logicalAt[static_cast<size_t>(pos)] >= 0)
            return;
        logicalAt[static_cast<size_t>(pos)] = c;
    }
    QHeaderView* h = horizontalHeader();
    // Places are filled from the left, so each section comes from its target or further right and
    // the places already filled stay put. visualIndex is asked anew each time because earlier
    // moves shift the remaining sections.
    for (int pos = 0; pos < 7; ++pos)
        h->moveSection(h->visualIndex(logicalAt[static_cast<size_t>(pos)]), pos);
}

}  // namespace reg
