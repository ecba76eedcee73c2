#include "data/work/work_table_model.h"

#include "data/work/values.h"
#include "data/work/workspace.h"

namespace data {

WorkTableModel::WorkTableModel(Workspace& workspace, QStringView tableName, std::vector<Column> columns,
                               QObject* parent)
    : QAbstractTableModel(parent), key_(Workspace::key(tableName)), columns_(std::move(columns))
{
    show(&workspace.table(tableName));
    connect(&workspace, &Workspace::tableReplaced, this, [this](const QString& key, WorkTable* table) {
        if (key == key_) {
            beginResetModel();
            show(table);
            endResetModel();
        }
    });
}

void WorkTableModel::show(WorkTable* table)
{
    table_ = table;
    fieldIndex_.clear();
    for (const Column& c : columns_)
        fieldIndex_.push_back(table_ ? table_->fieldIndex(c.field) : -1);
    rows_ = table_ ? table_->view() : std::vector<int>();
}

void WorkTableModel::reload()
{
    std::vector<int> rows = table_ ? table_->view() : std::vector<int>();
    if (rows != rows_ || rows_.empty() || columns_.empty()) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        return;
    }
    // The same rows: their cells are drawn again where they are, so that the view keeps
    // its current cell and an editor open in it (a reset would close the editor the user
    // is typing into). Every role may have changed: a grid over this model may colour its
    // rows by what they hold.
    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int WorkTableModel::recnoAt(int row) const
{
    return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<size_t>(row)] : 0;
}

int WorkTableModel::rowOf(int recno) const
{
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i] == recno)
            return static_cast<int>(i);
    return -1;
}

int WorkTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int WorkTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant WorkTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (const Column& c = columns_[static_cast<size_t>(index.column())]; c.shown) {
        const int recno = recnoAt(index.row());
        return recno == 0 ? QVariant() : c.shown(*table_, recno, role);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const int f = fieldIndex_[static_cast<size_t>(index.column())];
    const int recno = recnoAt(index.row());
    if (f < 0 || recno == 0)
        return {};
    const QVariant v = table_->valueAt(recno, f);
    if (role == Qt::EditRole)
        return v;
    switch (table_->field(f).kind) {
    case FieldKind::Date: return dateText(v.toDate());
    case FieldKind::DateTime: return dateTimeText(v.toDateTime());
    case FieldKind::Number: return shownNumber(v.toDouble());
    case FieldKind::Logical: return v.toBool() ? QStringLiteral("да") : QString();
    case FieldKind::Binary: return {};
    default: return v;
    }
}

QVariant WorkTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= static_cast<int>(columns_.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    return columns_[static_cast<size_t>(section)].caption;
}

Qt::ItemFlags WorkTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (recnoAt(index.row()) != 0 && columns_[static_cast<size_t>(index.column())].editable && commit_)
        f |= Qt::ItemIsEditable;
    return f;
}

bool WorkTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int recno = index.isValid() ? recnoAt(index.row()) : 0;
    if (recno == 0 || role != Qt::EditRole || !commit_)
        return false;
    const Column& column = columns_[static_cast<size_t>(index.column())];
    if (table_->valueAt(recno, column.field) == value)
        return true;  // an untouched cell sends nothing
    const Status s = commit_(*table_, recno, column.field, value);
    if (!s.ok()) {
        if (onError_)
            onError_(s);
        return false;
    }
    // The commit may have written more of the row than this cell (a count that follows a
    // date) or read the row again: the whole row is drawn again.
    Q_EMIT dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1),
                       {Qt::DisplayRole, Qt::EditRole});
    return true;
}

}  // namespace data
