#include "data/work_table_model.h"

#include "data/values.h"

namespace data {

WorkTableModel::WorkTableModel(WorkTable& table, std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), table_(table), columns_(std::move(columns))
{
    for (const Column& c : columns_)
        fieldIndex_.push_back(table_.fieldIndex(c.field));
    rows_ = table_.view();
}

void WorkTableModel::reload()
{
    beginResetModel();
    rows_ = table_.view();
    endResetModel();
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
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const int f = fieldIndex_[static_cast<size_t>(index.column())];
    if (f < 0)
        return {};
    const QVariant v = table_.valueAt(recnoAt(index.row()), f);
    if (role == Qt::EditRole)
        return v;
    switch (table_.field(f).kind) {
    case FieldKind::Date: return dateText(v.toDate());
    case FieldKind::DateTime: return dateTimeText(v.toDateTime());
    case FieldKind::Number: return numberText(v.toDouble()).replace(QLatin1Char('.'), QLatin1Char(','));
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
    if (index.isValid() && columns_[static_cast<size_t>(index.column())].editable && commit_)
        f |= Qt::ItemIsEditable;
    return f;
}

bool WorkTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !commit_)
        return false;
    const Column& column = columns_[static_cast<size_t>(index.column())];
    const int recno = recnoAt(index.row());
    if (table_.valueAt(recno, column.field) == value)
        return true;  // an untouched cell sends nothing
    const Status s = commit_(recno, column.field, value);
    if (!s.ok()) {
        if (onError_)
            onError_(s);
        return false;
    }
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

}  // namespace data
