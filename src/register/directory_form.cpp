#include "register/directory_form.h"

#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table_model.h"
#include "data/work/workspace.h"
#include "register/case_forms_form.h"
#include "register/rename_question.h"
#include "shell/context.h"
#include "shell/form_variant.h"
#include "shell/globals.h"
#include "ui/grid_check_delegate.h"
#include "ui/grid_keys.h"
#include "ui/grid_model.h"
#include "ui/prompter.h"
#include "ui/search_line.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace reg {

namespace {

constexpr int kCodeColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kCasesColumn = 2;

// Paints the "Падежи" button of every row; the grid's click on the column opens the form.
// The directory's grid, which tells whether a cell is being edited: Enter in an editor ends
// the edit and then reaches the grid, where it must not also choose the row.
//
// Typing edits the cell under the cursor and never searches the grid: a search would send
// the cursor to another entry, whose cell the next key then replaced (the search line finds
// entries). A click on a cell of the current row opens it once a double-click can no longer
// come (a double-click applies the row), and a key typed meanwhile opens it at once with
// that key: Qt's own wait refused such a key.
class DirectoryGrid final : public QTableView {
public:
    explicit DirectoryGrid(QWidget* parent) : QTableView(parent)
    {
        clickedOpen_.setSingleShot(true);
        connect(&clickedOpen_, &QTimer::timeout, this, [this] {
            if (clicked_.isValid() && clicked_ == currentIndex())
                edit(clicked_);
        });
    }
    using QTableView::edit;
    bool editing() const { return state() == EditingState; }

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override
    {
        if (trigger == SelectedClicked) {
            clicked_ = index;
            clickedOpen_.start(QApplication::doubleClickInterval());
            return false;
        }
        clickedOpen_.stop();
        return QTableView::edit(index, trigger, event);
    }
    void keyboardSearch(const QString&) override {}

private:
    QTimer clickedOpen_;
    QPersistentModelIndex clicked_;
};

class CaseButtonDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        QStyleOptionButton button;
        button.rect = option.rect.adjusted(2, 1, -2, -1);
        button.text = QStringLiteral("Падежи");
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(option.fontMetrics.horizontalAdvance(QStringLiteral("Падежи")) + 24);
        return size;
    }
};

// What the one form shows: a shared directory (code, name, case forms, a choice applied to
// the employee) or a small one (its wording only, handed back).
struct Shape {
    QString table;
    QString formName;
    QString caption;
    QString journalPhrase;
    std::vector<data::WorkTableModel::Column> columns;  // the searched name second, or alone
    std::optional<staff::DirectoryKind> kind;            // a shared directory
};

Shape sharedShape(staff::DirectoryKind kind, DirectoryMode mode)
{
    const staff::DirectoryTraits& t = staff::directoryTraits(kind);
    return {t.table,
            mode == DirectoryMode::Apply ? t.formName : t.formName + u'1',
            t.caption,
            t.journalPhrase,
            // The third column is the row's "Падежи" button, or its check box where a
            // directory keeps a mark in place of case forms.
            {{t.codeField, t.codeCaption, true},
             {t.nameField, t.nameCaption, true},
             t.caseForms ? data::WorkTableModel::Column{QStringLiteral("nono"), QStringLiteral("Падежи"), false}
                         : data::WorkTableModel::Column{t.flagField, t.flagCaption, true}},
            kind};
}

Shape smallShape(const staff::SmallDirectory& d)
{
    return {d.table, d.table, d.caption, d.caption.toLower(), {{QStringLiteral("nam"), d.header, true}}, std::nullopt};
}

}  // namespace

struct DirectoryForm::Parts {
    Parts(shell::Context& context, Shape s, DirectoryMode m) : ctx(context), shape(std::move(s)), mode(m) {}
    shell::Context& ctx;
    Shape shape;
    DirectoryMode mode;
    data::WorkTable* rows = nullptr;  // replaced by every reload of the directory
    std::unique_ptr<data::WorkTableModel> model;
    DirectoryGrid* grid = nullptr;
    QLineEdit* search = nullptr;
    std::optional<staff::DirectoryPick> picked;
    std::optional<QString> pickedText;
    // Keys (`nono`) of the rows this form added: one still without a name when the form
    // closes is removed, so an unfinished add leaves nothing behind.
    std::vector<qint64> added;

    bool shared() const { return shape.kind.has_value(); }
    bool caseForms() const { return shared() && staff::directoryTraits(*shape.kind).caseForms; }
    QString flagField() const { return shared() ? staff::directoryTraits(*shape.kind).flagField : QString(); }
    int nameColumn() const { return shared() ? kNameColumn : 0; }
    const QString& nameField() const { return shape.columns[static_cast<size_t>(nameColumn())].field; }
    void bind();
    void showCurrent();
    bool currentIsUnnamed() const;
    void nameCurrent();
    void typeIntoNewRow();
    void openCell(int column);
    void dropUnnamedAdds();
    void report(const data::Status& status) const
    {
        if (!status.ok())
            ctx.errors.report(status);
    }
};

void DirectoryForm::Parts::bind()
{
    // A directory that could not be read is shown empty rather than not at all.
    if (!ctx.ws.isOpen(shape.table))
        ctx.ws.put(data::makeWorkTable(*data::findTable(shape.table)));
    rows = &ctx.ws.table(shape.table);
    auto next = std::make_unique<data::WorkTableModel>(ctx.ws, shape.table, shape.columns);
    const data::TableDef& table = *data::findTable(shape.table);
    next->setCommit([this, &table](data::WorkTable& shown, int recno, const QString& field, const QVariant& value) {
        QVariant stored = value;
        if (!flagField().isEmpty() && field == flagField())
            stored = value.toBool();
        else if (shown.field(shown.fieldIndex(field)).kind == data::FieldKind::Integer)
            stored = value.toString().trimmed().toLongLong();
        else
            stored = value.toString().trimmed();
        return data::saveField(ctx.db, table, shown, recno, field, stored);
    });
    next->setOnError([this](const data::Status& status) { report(status); });
    ui::rebindModel(*grid, model, std::move(next));
    QHeaderView* header = grid->horizontalHeader();
    if (shared()) {
        header->setSectionResizeMode(kCodeColumn, QHeaderView::Interactive);
        header->resizeSection(kCodeColumn, 110);
        header->setSectionResizeMode(kCasesColumn, QHeaderView::ResizeToContents);
    }
    header->setSectionResizeMode(nameColumn(), QHeaderView::Stretch);
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, grid,
                     [this](const QModelIndex& current) {
                         if (current.isValid())
                             rows->go(model->recnoAt(current.row()));
                     });
}

// Puts the grid's cursor on the working table's current row.
void DirectoryForm::Parts::showCurrent()
{
    model->reload();
    const int row = rows->eof() ? -1 : model->rowOf(rows->recno());
    if (row < 0) {
        if (model->rowCount() > 0) {
            rows->go(model->recnoAt(0));
            grid->setCurrentIndex(model->index(0, kCodeColumn));
        }
        return;
    }
    grid->setCurrentIndex(model->index(row, kCodeColumn));
    grid->scrollTo(model->index(row, kCodeColumn));
}

bool DirectoryForm::Parts::currentIsUnnamed() const
{
    return !rows->eof() && rows->valueAt(rows->recno(), nameField()).toString().trimmed().isEmpty();
}

// Opens a cell of the current row for typing.
void DirectoryForm::Parts::openCell(int column)
{
    const int row = rows->eof() ? -1 : model->rowOf(rows->recno());
    if (row < 0)
        return;
    const QModelIndex cell = model->index(row, column);
    grid->setCurrentIndex(cell);
    grid->setFocus();
    grid->edit(cell);
}

void DirectoryForm::Parts::nameCurrent() { openCell(nameColumn()); }

// The new row is typed where it stands, from its first empty cell: the code, then Tab and
// the name, as the row reads (the vacation types number a new row themselves: its type).
void DirectoryForm::Parts::typeIntoNewRow()
{
    const int recno = rows->recno();
    for (int column = 0; column < static_cast<int>(shape.columns.size()); ++column) {
        const data::WorkTableModel::Column& c = shape.columns[static_cast<size_t>(column)];
        const QVariant value = rows->valueAt(recno, c.field);
        if (c.editable && value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty()) {
            openCell(column);
            return;
        }
    }
    nameCurrent();
}

void DirectoryForm::Parts::dropUnnamedAdds()
{
    if (!ctx.ws.isOpen(shape.table))
        return;
    data::WorkTable& table = ctx.ws.table(shape.table);
    for (qint64 key : added) {
        for (int recno = 1; recno <= table.recordCount(); ++recno) {
            if (table.isDeleted(recno) || table.valueAt(recno, u"nono").toLongLong() != key)
                continue;
            if (table.valueAt(recno, nameField()).toString().trimmed().isEmpty())
                report(staff::deleteDirectoryTableRow(ctx.db, ctx.ws, shape.table, recno));
            break;
        }
    }
    added.clear();
}

DirectoryForm::DirectoryForm(shell::Context& ctx, staff::DirectoryKind kind, DirectoryMode mode, QWidget* parent)
    : DirectoryForm(ctx, std::make_unique<Parts>(ctx, sharedShape(kind, mode), mode), parent)
{
}

DirectoryForm::DirectoryForm(shell::Context& ctx, const staff::SmallDirectory& directory, QWidget* parent)
    : DirectoryForm(ctx, std::make_unique<Parts>(ctx, smallShape(directory), DirectoryMode::Pick), parent)
{
}

DirectoryForm::DirectoryForm(shell::Context& ctx, std::unique_ptr<Parts> parts, QWidget* parent)
    : QDialog(parent), parts_(std::move(parts))
{
    Parts& p = *parts_;
    const bool positions = p.shape.kind == staff::DirectoryKind::Positions;
    setObjectName(p.shape.formName);
    setWindowTitle(p.shape.caption);
    switch (shell::formVariant(ctx.g.v1)) {
    case shell::FormVariant::Plain: resize(640, 460); break;
    case shell::FormVariant::Q: resize(760, 560); break;
    case shell::FormVariant::Z: resize(860, 680); break;
    }

    p.search = new QLineEdit(this);
    p.search->setObjectName(QStringLiteral("Text1"));
    p.search->setPlaceholderText(QStringLiteral("часть названия"));
    p.search->setClearButtonEnabled(true);
    auto* all = new QPushButton(QStringLiteral("Все записи"), this);
    all->setObjectName(QStringLiteral("Command4"));
    all->setAutoDefault(false);

    p.grid = new DirectoryGrid(this);
    p.grid->setObjectName(QStringLiteral("Grid1"));
    p.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    p.grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double-click applies the row, so editing starts by typing, F2 or a click on the
    // selected cell.
    p.grid->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                            | QAbstractItemView::SelectedClicked);
    p.grid->verticalHeader()->hide();
    if (p.caseForms())
        p.grid->setItemDelegateForColumn(kCasesColumn, new CaseButtonDelegate(p.grid));
    else if (p.shared())
        p.grid->setItemDelegateForColumn(kCasesColumn, new ui::GridCheckDelegate(p.grid));
    p.grid->horizontalHeader()->setSectionsClickable(positions);
    p.grid->horizontalHeader()->setHighlightSections(false);
    if (positions)
        p.grid->horizontalHeader()->setToolTip(QStringLiteral("Щелчок по заголовку сортирует по коду или по должности"));

    auto* add = new QPushButton(QStringLiteral("Добавить пункт"), this);
    add->setObjectName(QStringLiteral("Command1"));
    add->setAutoDefault(false);
    auto* remove = new QPushButton(QStringLiteral("Удалить пункт"), this);
    remove->setObjectName(QStringLiteral("Command2"));
    remove->setAutoDefault(false);
    auto* enterButton = new QPushButton(QStringLiteral("Ввод"), this);
    enterButton->setObjectName(QStringLiteral("Command3"));
    enterButton->setAutoDefault(false);
    enterButton->setMinimumWidth(110);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Поиск:"), this));
    top->addWidget(p.search, 1);
    top->addWidget(all);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(add);
    bottom->addWidget(remove);
    bottom->addStretch(1);
    bottom->addWidget(enterButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(p.grid, 1);
    layout->addLayout(bottom);

    p.report(staff::loadDirectoryTable(ctx.db, ctx.ws, p.shape.table));
    p.bind();
    p.showCurrent();
    ctx.journal(p.shape.journalPhrase);

    // Enter chooses as in the pickers of the card: from the search line and from the grid.
    p.search->installEventFilter(this);
    ui::downIntoList(p.search, p.grid);
    p.grid->installEventFilter(this);
    // Tab moves between the code and the name being typed, Ctrl+Tab on to the buttons.
    ui::giveGridKeys(*p.grid);

    connect(add, &QPushButton::clicked, this, &DirectoryForm::addEntry);
    connect(remove, &QPushButton::clicked, this, &DirectoryForm::deleteEntry);
    connect(enterButton, &QPushButton::clicked, this, &DirectoryForm::enter);
    connect(all, &QPushButton::clicked, this, &DirectoryForm::showAll);
    connect(p.search, &QLineEdit::textChanged, this, [this](const QString& text) {
        Parts& q = *parts_;
        q.rows->setFilter(staff::nameContains(text, q.shape.kind.value_or(staff::DirectoryKind::Departments)));
        q.rows->first();
        q.showCurrent();
    });
    connect(p.grid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.column() == kCodeColumn || index.column() == parts_->nameColumn())
            enter();
    });
    connect(this, &QDialog::finished, this, [this] { parts_->dropUnnamedAdds(); });
    connect(p.grid, &QTableView::clicked, this, [this](const QModelIndex& index) {
        Parts& q = *parts_;
        if (!q.caseForms() || index.column() != kCasesColumn)
            return;
        const int recno = q.model->recnoAt(index.row());
        q.rows->go(recno);
        editCaseForms(q.ctx, *q.shape.kind, recno);
        q.showCurrent();
    });
    connect(p.grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        Parts& q = *parts_;
        if (q.shape.kind != staff::DirectoryKind::Positions || section == kCasesColumn)
            return;
        const int recno = q.rows->recno();
        q.rows->setOrder(section == kCodeColumn ? QStringLiteral("N2") : QStringLiteral("N1"));
        if (recno > 0)
            q.rows->go(recno);
        q.showCurrent();
    });
}

DirectoryForm::~DirectoryForm() = default;

const std::optional<staff::DirectoryPick>& DirectoryForm::pick() const { return parts_->picked; }
const std::optional<QString>& DirectoryForm::pickedText() const { return parts_->pickedText; }

bool DirectoryForm::eventFilter(QObject* watched, QEvent* event)
{
    Parts& p = *parts_;
    if (event->type() == QEvent::KeyPress && (watched == p.search || watched == p.grid)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enterKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (enterKey && plain && !p.grid->editing()) {
            enter();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DirectoryForm::addEntry()
{
    Parts& p = *parts_;
    const data::Result<int> added = staff::addDirectoryTableRow(p.ctx.db, p.ctx.ws, p.shape.table);
    // The directory was read again: the grid is bound to the new working table, unfiltered.
    {
        const QSignalBlocker quiet(p.search);
        p.search->clear();
    }
    p.bind();
    if (!added) {
        p.report(added.status);
        p.showCurrent();
        return;
    }
    p.rows->go(added.value);
    p.added.push_back(p.rows->valueAt(added.value, u"nono").toLongLong());
    p.showCurrent();
    p.typeIntoNewRow();
}

void DirectoryForm::deleteEntry()
{
    Parts& p = *parts_;
    if (p.rows->eof())
        return;
    if (!p.ctx.prompter.yesNo(QStringLiteral("Удаление"), QStringLiteral("Удалить эту запись?"), false))
        return;
    p.report(staff::deleteDirectoryTableRow(p.ctx.db, p.ctx.ws, p.shape.table, p.rows->recno()));
    p.showCurrent();
}

void DirectoryForm::showAll()
{
    Parts& p = *parts_;
    {
        const QSignalBlocker quiet(p.search);
        p.search->clear();
    }
    p.rows->clearFilter();
    p.rows->setOrder(QStringLiteral("1"));
    p.rows->first();
    p.showCurrent();
}

void DirectoryForm::enter()
{
    Parts& p = *parts_;
    if (p.rows->eof())
        return;
    // A row without a name is not an entry yet: it is named first, never chosen.
    if (p.currentIsUnnamed()) {
        p.nameCurrent();
        return;
    }
    if (!p.shared()) {
        p.pickedText = p.rows->valueAt(p.rows->recno(), p.nameField()).toString().trimmed();
        accept();
        return;
    }
    const staff::DirectoryKind kind = *p.shape.kind;
    const staff::DirectoryPick chosen = staff::pickFromRow(*p.rows, p.rows->recno());
    if (p.mode == DirectoryMode::Pick) {
        p.picked = chosen;
        accept();
        return;
    }

    data::WorkTable* vade = p.ctx.ws.find(u"vade");
    if (!vade || vade->eof()) {
        p.ctx.prompter.message(QStringLiteral("Выберите сотрудника"), 2);
        return;
    }
    const int target = vade->recno();
    const QString oldName = staff::currentName(*vade, target, kind);
    staff::ApplyScope scope = staff::ApplyScope::ThisRow;
    if (!oldName.isEmpty()) {
        const RenameAnswer answer = askRename(p.ctx, kind, oldName, chosen.name);
        if (answer == RenameAnswer::Cancel)
            return;
        if (answer == RenameAnswer::EveryRow)
            scope = staff::ApplyScope::EveryRowNamed;
    }
    if (const data::Status applied = staff::applyPick(p.ctx.db, p.ctx.ws, kind, target, chosen, scope); !applied) {
        p.report(applied);
        return;
    }
    vade->go(target);
    accept();
}

namespace {

std::optional<staff::DirectoryPick> run(shell::Context& ctx, staff::DirectoryKind kind, DirectoryMode mode)
{
    DirectoryForm form(ctx, kind, mode, ctx.mainWindow);
    ctx.prompter.exec(form);
    return form.pick();
}

}  // namespace

void openDepartments(shell::Context& ctx) { run(ctx, staff::DirectoryKind::Departments, DirectoryMode::Apply); }
void openPositions(shell::Context& ctx) { run(ctx, staff::DirectoryKind::Positions, DirectoryMode::Apply); }
std::optional<staff::DirectoryPick> pickDepartment(shell::Context& ctx)
{
    return run(ctx, staff::DirectoryKind::Departments, DirectoryMode::Pick);
}
std::optional<staff::DirectoryPick> pickPosition(shell::Context& ctx)
{
    return run(ctx, staff::DirectoryKind::Positions, DirectoryMode::Pick);
}
std::optional<staff::DirectoryPick> pickVacationType(shell::Context& ctx)
{
    return run(ctx, staff::DirectoryKind::VacationTypes, DirectoryMode::Pick);
}

std::optional<QString> pickFromSmallDirectory(shell::Context& ctx, QStringView table)
{
    const staff::SmallDirectory* directory = staff::findSmallDirectory(table);
    if (!directory)
        return std::nullopt;
    DirectoryForm form(ctx, *directory, ctx.mainWindow);
    ctx.prompter.exec(form);
    return form.pickedText();
}

}  // namespace reg
