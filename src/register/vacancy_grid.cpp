#include "register/vacancy_grid.h"

#include "data/core/error_handler.h"
#include "data/work/values.h"
#include "data/work/work_table_model.h"
#include "data/work/workspace.h"
#include "register/directory_form.h"
#include "register/vacancies.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/vacancy_rules.h"
#include "ui/directory_header.h"
#include "ui/grid_keys.h"
#include "ui/grid_model.h"
#include "ui/shortcut_menu.h"
#include "ui/stored_colour.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

namespace reg {

namespace {

// Amounts with two decimals, shown as every number of the program is; typing takes either
// decimal separator and blanks.
class AmountDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = data::shownNumber(index.data(Qt::EditRole).toDouble());
        option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }

public:

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9 ]{0,14}([.,][0-9]{0,2})?")), editor));
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* line = static_cast<QLineEdit*>(editor);
        const double v = index.data(Qt::EditRole).toDouble();
        // The view selects the whole text as the editor opens, so typing replaces a zero.
        line->setText(v == 0.0 ? QStringLiteral("0") : data::editedNumber(v));
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const auto typed = data::parseUserNumber(static_cast<QLineEdit*>(editor)->text());
        model->setData(index, typed.value_or(0.0), Qt::EditRole);
    }
};

std::vector<data::WorkTableModel::Column> columns()
{
    return {
        {QStringLiteral("spod"), QStringLiteral("Отдел"), true},
        {QStringLiteral("doltru"), QStringLiteral("Должность"), true},
        {QStringLiteral("okl"), QStringLiteral("Оклад"), true},
        {QStringLiteral("nadpro"), QStringLiteral("Надбавка %"), true},
        {QStringLiteral("nadpro1"), QStringLiteral("Доп. надбавка 1 %"), true},
        {QStringLiteral("nadpro2"), QStringLiteral("Доп. надбавка 2 %"), true},
        {QStringLiteral("upr"), QStringLiteral("Доп. надбавка 3 %"), true},
        {QStringLiteral("npnd"), QStringLiteral("Доп. надбавка 4 %"), true},
        {QStringLiteral("chepriz"), QStringLiteral("Доп. надбавка 5 %"), true},
        {QStringLiteral("itogo"), QStringLiteral("Оклад с надбавкой"), false},
        {QStringLiteral("ktu"), QStringLiteral("КТУ"), false},
    };
}


}  // namespace

VacancyGrid::VacancyGrid(shell::Context& ctx, QWidget* parent) : QTableView(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("Grid3"));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    verticalHeader()->hide();
    // One height for every row, room for a department or position that wraps to two
    // lines: measuring the rows would walk every row of whatever view `vade` stands in.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() * 2 + 6);
    header_ = new ui::DirectoryHeader(this);
    header_->setSectionsClickable(true);
    setHorizontalHeader(header_);
    // Room for captions that wrap to three lines in a narrow column.
    header_->setMinimumHeight(header_->fontMetrics().height() * 3 + 8);
    auto* amounts = new AmountDelegate(this);
    for (int c = Salary; c < ColumnCount; ++c)
        setItemDelegateForColumn(c, amounts);
    connect(this, &QTableView::clicked, this, &VacancyGrid::cellClicked);
    ui::installShortcutMenuOnCells(*this);
    // Ctrl+Tab reaches the register's buttons: Tab moves between the cells.
    ui::giveGridKeys(*this);
}

VacancyGrid::~VacancyGrid()
{
    setModel(nullptr);
}

void VacancyGrid::bind()
{
    if (!ctx_.ws.isOpen(u"vade"))
        return;
    auto model = std::make_unique<data::WorkTableModel>(ctx_.ws, u"vade", columns());
    model->setCommit([this](data::WorkTable& vade, int recno, const QString& field, const QVariant& value) {
        const data::Status s = staff::saveVacancyCell(ctx_.db, vade, recno, field, value);
        // The amounts and the total of the row changed with the cell.
        if (s.ok())
            QMetaObject::invokeMethod(viewport(), qOverload<>(&QWidget::update), Qt::QueuedConnection);
        return s;
    });
    model->setOnError([this](const data::Status& s) { ctx_.errors.report(s); });
    ui::rebindModel(*this, model_, std::move(model));
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { rowChanged(); });
    const int widths[ColumnCount] = {160, 185, 95, 80, 95, 95, 95, 95, 95, 110, 60};
    for (int c = 0; c < ColumnCount; ++c)
        setColumnWidth(c, widths[c]);
    paintDirectoryHeaders();
    reload();
}

bool VacancyGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool editing = QTableView::edit(index, trigger, event);
    if (editing)
        ui::installShortcutMenuOnEditors(*this);
    return editing;
}

void VacancyGrid::reload()
{
    if (!model_)
        return;
    model_->reload();
    setCurrentRecno(model_->table() ? model_->table()->recno() : 0);
    Q_EMIT countChanged(countText());
}

int VacancyGrid::currentRecno() const
{
    const QModelIndex current = currentIndex();
    return model_ && current.isValid() ? model_->recnoAt(current.row()) : 0;
}

void VacancyGrid::setCurrentRecno(int recno)
{
    if (!model_)
        return;
    const int row = recno > 0 ? model_->rowOf(recno) : -1;
    if (row >= 0)
        setCurrentIndex(model_->index(row, std::max(0, currentIndex().column())));
    else
        setCurrentIndex({});
}

QString VacancyGrid::countText() const
{
    return staff::vacancyCountText(model_ ? model_->rowCount() : 0);
}

void VacancyGrid::paintDirectoryHeaders()
{
    if (!model_)
        return;
    header_->setDirectoryColumns({Department, Position}, ui::storedColour(ctx_.g.ccc98));
}

void VacancyGrid::rowChanged()
{
    if (const int recno = currentRecno(); recno > 0) {
        ctx_.g.nomrec = recno;
        model_->table()->go(recno);
    }
    Q_EMIT countChanged(countText());
}

void VacancyGrid::cellClicked(const QModelIndex& index)
{
    if (!model_ || !index.isValid() || (index.column() != Department && index.column() != Position))
        return;
    // The directory applies its entry to the current row of `vade`.
    const int recno = model_->recnoAt(index.row());
    model_->table()->go(recno);
    ctx_.g.nomrec = recno;
    if (index.column() == Department)
        openDepartments(ctx_);
    else
        openPositions(ctx_);
    model_->table()->go(recno);
    reload();
}

}  // namespace reg
