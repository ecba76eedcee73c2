#pragma once

#include "data/status.h"
#include "data/work_table.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

namespace data {

// A grid's view of a working table: the rows of its view (filter and order), the columns
// chosen by field name. Editing a cell calls the commit hook, which sends that field's one
// statement; the row changes only when the hook reports success. The model never shows
// messages itself: the hook's failure is handed to `onError`.
class WorkTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString field;
        QString caption;
        bool editable = false;
    };
    using Commit = std::function<Status(int recno, const QString& field, const QVariant& value)>;

    WorkTableModel(WorkTable& table, std::vector<Column> columns, QObject* parent = nullptr);

    void setCommit(Commit commit) { commit_ = std::move(commit); }
    void setOnError(std::function<void(const Status&)> onError) { onError_ = std::move(onError); }
    // Call after the table's rows, filter or order changed behind the model's back.
    void reload();

    int recnoAt(int row) const;
    int rowOf(int recno) const;  // -1 when the record is not in the view
    WorkTable& table() { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    WorkTable& table_;
    std::vector<Column> columns_;
    std::vector<int> fieldIndex_;
    std::vector<int> rows_;
    Commit commit_;
    std::function<void(const Status&)> onError_;
};

}  // namespace data
