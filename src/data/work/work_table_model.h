#pragma once

#include "data/core/status.h"
#include "data/work/work_table.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

namespace data {

class Workspace;

// A grid's view of a working table: the rows of its view (filter and order), the columns
// chosen by field name. Editing a cell calls the commit hook, which sends that field's one
// statement; the row changes only when the hook reports success. The model never shows
// messages itself: the hook's failure is handed to `onError`.
//
// The model shows a table of a workspace by name and follows it: when a reload replaces the
// table, the model is reset onto the new one before the old one is freed, and once the table
// is closed it shows no rows. So no grid ever reads a table that is gone.
class WorkTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString field;
        QString caption;
        bool editable = false;
        // A column worked out from the row rather than one field of it: what it gives for
        // each role (a picture, a text) of row `recno`.
        std::function<QVariant(const WorkTable& table, int recno, int role)> shown = {};
    };
    // `table` is the table the model shows now, the one the record number belongs to.
    using Commit = std::function<Status(WorkTable& table, int recno, const QString& field, const QVariant& value)>;

    // The table `tableName` must be open in `workspace`.
    WorkTableModel(Workspace& workspace, QStringView tableName, std::vector<Column> columns, QObject* parent = nullptr);

    void setCommit(Commit commit) { commit_ = std::move(commit); }
    void setOnError(std::function<void(const Status&)> onError) { onError_ = std::move(onError); }
    // Call after the table's rows, filter or order changed behind the model's back. When
    // the view still shows the same rows in the same order, only their cells are redrawn:
    // the grid keeps its current cell and any editor open in it.
    void reload();

    int recnoAt(int row) const;  // 0 when there is no such row
    int rowOf(int recno) const;  // -1 when the record is not in the view
    // The table shown; nullptr once it was closed.
    WorkTable* table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    void show(WorkTable* table);

    const QString key_;
    WorkTable* table_ = nullptr;
    std::vector<Column> columns_;
    std::vector<int> fieldIndex_;
    std::vector<int> rows_;
    Commit commit_;
    std::function<void(const Status&)> onError_;
};

}  // namespace data
