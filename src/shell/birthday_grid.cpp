#include "shell/birthday_grid.h"

#include "data/error_handler.h"
#include "data/schema.h"
#include "data/statements.h"
#include "shell/context.h"
#include "ui/date_box.h"
#include "ui/prompter.h"
#include "ui/shortcut_menu.h"

#include <QColor>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

#include <memory>

namespace shell {

namespace {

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
    if (monthList)
        columns.push_back({QStringLiteral("doltru"), QStringLiteral("Должность"), true});
    return columns;
}

// The birth date in a date box, which refuses what is not a real date; texts in a line box.
class CellEditors final : public QStyledItemDelegate {
public:
    CellEditors(ui::Prompter& prompter, QWidget* grid) : QStyledItemDelegate(grid), prompter_(prompter), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() == kDateColumn) {
            auto* box = new ui::DateBox(prompter_, parent);
            box->setFrame(false);
            return box;
        }
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            ui::installShortcutMenu(line);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<ui::DateBox*>(editor))
            box->setDate(index.data(Qt::EditRole).toDate());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* box = qobject_cast<ui::DateBox*>(editor);
        if (!box) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        if (box->isValidInput()) {
            model->setData(index, box->date(), Qt::EditRole);
            return;
        }
        // Told once the editor has gone, so that the message does not fight the grid for the focus.
        ui::Prompter& prompter = prompter_;
        QTimer::singleShot(0, grid_, [&prompter] { prompter.message(QStringLiteral("Дата введена неверно"), 2); });
    }

private:
    ui::Prompter& prompter_;
    QWidget* grid_;
};

void openCellWithMenu(QTableView& grid, const QPoint& at)
{
    const QModelIndex i = grid.indexAt(at);
    if (!i.isValid() || !(i.flags() & Qt::ItemIsEditable))
        return;
    grid.setCurrentIndex(i);
    grid.edit(i);
    if (auto* box = qobject_cast<QLineEdit*>(grid.indexWidget(i))) {
        std::unique_ptr<QMenu> menu(ui::createShortcutMenu(box));
        menu->exec(grid.viewport()->mapToGlobal(at));
    }
}

}  // namespace

BirthdayGridModel::BirthdayGridModel(data::WorkTable& vade, bool monthList, QObject* parent)
    : data::WorkTableModel(vade, gridColumns(monthList), parent), vade_(vade)
{
}

QVariant BirthdayGridModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && role == Qt::BackgroundRole)
        return vade_.valueAt(recnoAt(index.row()), u"kl2").toBool() ? QColor(255, 0, 0) : QColor(Qt::white);
    if (index.isValid() && role == Qt::ForegroundRole)
        return QColor(Qt::black);
    return data::WorkTableModel::data(index, role);
}

BirthdayGridModel* setUpBirthdayGrid(QTableView& grid, Context& ctx, data::WorkTable& vade, bool monthList)
{
    auto* model = new BirthdayGridModel(vade, monthList, &grid);
    grid.setModel(model);
    grid.verticalHeader()->hide();
    grid.verticalHeader()->setDefaultSectionSize(grid.fontMetrics().height() + 8);
    // Names and the date keep their full width; department and position share the rest.
    QHeaderView* header = grid.horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setMinimumSectionSize(grid.fontMetrics().horizontalAdvance(QStringLiteral("Михайловна")) + 16);
    for (int c = kDateColumn + 1; c < model->columnCount(); ++c)
        header->setSectionResizeMode(c, QHeaderView::Stretch);
    header->setHighlightSections(false);
    grid.setWordWrap(false);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    if (!monthList) {
        grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid.setSelectionBehavior(QAbstractItemView::SelectRows);
        return model;
    }
    const data::TableDef* vadeDef = data::findTable(u"vade");
    data::Database& db = ctx.db;
    model->setCommit([&db, vadeDef, &vade](int recno, const QString& field, const QVariant& value) {
        return data::saveField(db, *vadeDef, vade, recno, field, value);
    });
    data::ErrorHandler& errors = ctx.errors;
    model->setOnError([&errors](const data::Status& s) { errors.report(s); });
    grid.setItemDelegate(new CellEditors(ctx.prompter, &grid));
    grid.setSelectionBehavior(QAbstractItemView::SelectItems);
    // A double click opens the card, so editing starts on a click into the current cell or on typing.
    grid.setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                         | QAbstractItemView::AnyKeyPressed);
    grid.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&grid, &QTableView::customContextMenuRequested, &grid,
                     [&grid](const QPoint& at) { openCellWithMenu(grid, at); });
    return model;
}

}  // namespace shell
