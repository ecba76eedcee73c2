/*
 * Shows the working table in a table view, either as a month list corrected in place or as a
 * read-only list, decided by one flag. setUpBirthdayGrid builds the model, sizes the columns and,
 * for the month list, connects editing: a changed cell goes from its delegate to the model and on
 * to the commit function that saves the field. Row colours are read from the table whenever the
 * view asks for them, so `kl2` has to be filled in before the grid is painted.
 */
#include "reminders/birthday_grid.h"

#include "data/core/error_handler.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "shell/context.h"
#include "ui/grid_date_delegate.h"
#include "ui/grid_keys.h"
#include "ui/prompter.h"
#include "ui/read_only_list.h"
#include "ui/shortcut_menu.h"

#include <QColor>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>


namespace reminders {

namespace {

// Index of `drosh` in gridColumns. The stretch loop and the date delegate rely on it, so a column
// inserted before the date means changing this number.
constexpr int kDateColumn = 3;

std::vector<data::WorkTableModel::Column> gridColumns(bool monthList)
{
    std::vector<data::WorkTableModel::Column> columns = {
        {QStringLiteral("family"), QStringLiteral("Фамилия"), monthList},
        {QStringLiteral("name"), QStringLiteral("Имя"), monthList},
        {QStringLiteral("name1"), QStringLiteral("Отчество"), monthList},
        {QStringLiteral("drosh"), QStringLiteral("Дата рожд."), monthList},
        {QStringLiteral("spod"), QStringLiteral("Отдел"), monthList},
    };
    // Appended last, so the date keeps its index in both lists.
    if (monthList)
        columns.push_back({QStringLiteral("doltru"), QStringLiteral("Должность"), true});
    return columns;
}

// Texts in a line box with the shortcut menu of input boxes.
class TextCells final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            ui::installShortcutMenu(line);
        return editor;
    }
};

}  // namespace

BirthdayGridModel::BirthdayGridModel(data::Workspace& ws, bool monthList, QObject* parent)
    : data::WorkTableModel(ws, u"vade", gridColumns(monthList), parent)
{
}

QVariant BirthdayGridModel::data(const QModelIndex& index, int role) const
{
    // An invalid index gives 0, which misses both colour branches and leaves the answer to the
    // base class.
    const int recno = index.isValid() ? recnoAt(index.row()) : 0;
    if (recno > 0 && role == Qt::BackgroundRole)
        return table()->valueAt(recno, u"kl2").toBool() ? QColor(255, 0, 0) : QColor(Qt::white);
    if (index.isValid() && role == Qt::ForegroundRole)
        return QColor(Qt::black);
    return data::WorkTableModel::data(index, role);
}

BirthdayGridModel* setUpBirthdayGrid(QTableView& grid, shell::Context& ctx, bool monthList)
{
    auto* model = new BirthdayGridModel(ctx.ws, monthList, &grid);
    // A resize mode can be set on a section by number only once that section exists, so the model
    // goes in before the header is configured.
    grid.setModel(model);
    grid.verticalHeader()->hide();
    grid.verticalHeader()->setDefaultSectionSize(grid.fontMetrics().height() + 8);
    // Names and the date keep their full width; department and position share the rest.
    QHeaderView* header = grid.horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setMinimumSectionSize(grid.fontMetrics().horizontalAdvance(QStringLiteral("Михайловна")) + 16);
    // Columns 4 and 5 in the month list, column 4 alone in the other.
    for (int c = kDateColumn + 1; c < model->columnCount(); ++c)
        header->setSectionResizeMode(c, QHeaderView::Stretch);
    header->setHighlightSections(false);
    grid.setWordWrap(false);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    if (!monthList) {
        ui::makeReadOnlyList(grid, ui::ListLook::Own);
        return model;
    }
    const data::TableDef* vadeDef = data::findTable(u"vade");
    data::Database& db = ctx.db;
    // The function holds a reference to the database, which therefore has to outlive the model;
    // the model itself goes with the grid, its parent.
    model->setCommit([&db, vadeDef](data::WorkTable& vade, int recno, const QString& field, const QVariant& value) {
        return data::saveField(db, *vadeDef, vade, recno, field, value);
    });
    data::ErrorHandler& errors = ctx.errors;
    model->setOnError([&errors](const data::Status& s) { errors.report(s); });
    grid.setItemDelegate(new TextCells(&grid));
    // A column's delegate takes precedence over the general one, so dates do not get TextCells.
    // The view does not own its delegates; they are freed through the parent given here.
    grid.setItemDelegateForColumn(kDateColumn, new ui::GridDateDelegate(ctx.prompter, &grid));
    grid.setSelectionBehavior(QAbstractItemView::SelectItems);
    // A double click opens the card, so editing starts on a click into the current cell or on typing.
    grid.setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                         | QAbstractItemView::AnyKeyPressed);
    ui::installShortcutMenuOnCells(grid);
    // Tab moves between the cells corrected in place, Ctrl+Tab on to the month and the buttons.
    ui::giveGridKeys(grid);
    return model;
}

}  // namespace reminders
