#pragma once

#include "data/core/row_block.h"

#include <QByteArray>
#include <QCollator>
#include <QCollatorSortKey>
#include <QHash>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace data {

struct FieldDef {
    QString name;
    FieldKind kind = FieldKind::Text;
};
inline bool operator==(const FieldDef& a, const FieldDef& b) { return a.name == b.name && a.kind == b.kind; }


// The local record set of one server table (or of a query): typed fields, rows with
// stable 1-based record numbers, a record pointer, hidden deleted rows, a filter and
// named index orders. All member functions are to be called from the user-interface
// thread only.
class WorkTable {
public:
    using Filter = std::function<bool(const WorkTable&, int recno)>;
    using Less = std::function<bool(const WorkTable&, int a, int b)>;

    WorkTable(QString name, std::vector<FieldDef> fields);

    const QString& name() const { return name_; }
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    const FieldDef& field(int index) const { return fields_.at(static_cast<size_t>(index)); }
    const std::vector<FieldDef>& fields() const { return fields_; }
    int fieldIndex(QStringView fieldName) const;  // -1 when the table has no such field
    bool hasField(QStringView fieldName) const { return fieldIndex(fieldName) >= 0; }

    // Rows. Record numbers run 1..recordCount() in the order of appending, deleted rows included.
    int recordCount() const { return static_cast<int>(rows_.rowCount()); }
    bool isDeleted(int recno) const;
    QVariant valueAt(int recno, int fieldIndex) const;
    QVariant valueAt(int recno, QStringView fieldName) const;
    // The stored text itself when the field holds one (a null view for a null text), else
    // the value converted into `spare`; valid until the table changes: for loops that read
    // a field of every row (a filter on each keystroke) without copying it.
    QStringView textAt(int recno, int fieldIndex, QString& spare) const;
    void setValueAt(int recno, int fieldIndex, const QVariant& value);
    void setValueAt(int recno, QStringView fieldName, const QVariant& value);

    // Appends a row of blank values (or of the given ones), makes it current, returns its number.
    int append();
    int append(const std::map<QString, QVariant>& values);
    // Appends a whole row, one value per field in field order (the loaders' fast path).
    int appendRow(const std::vector<QVariant>& values);
    // Appends the rows of a block of this table's fields; the last becomes current.
    void appendRows(RowBlock&& rows);
    void removeAt(int recno);  // hidden from every view from now on
    void clear();

    // The view: live rows that pass the filter, in the order of the current tag.
    const std::vector<int>& view() const;
    int viewCount() const { return static_cast<int>(view().size()); }
    int viewPosition(int recno) const;  // 0-based place in the view, -1 when not in it

    // Changes whenever a row is appended, changed or removed; no two tables ever share a
    // number, so a copy of some fields made at one revision can tell when it is stale.
    quint64 revision() const { return revision_; }

    void setFilter(Filter filter);
    // The same filter for a few rows of a large table, told the rows it can keep (`among`,
    // record numbers): while the table stays at its present revision the view asks the filter
    // of those rows alone and sorts only the rows kept; once the rows change, of every row.
    // Given the field the filter picks the rows by (`amongField`, an index), a change of
    // another field of a row keeps the rows told: a cell saved in a section of one employee
    // then costs that employee's rows, not the whole table's.
    void setFilter(Filter filter, std::vector<int> among, int amongField = -1);
    void clearFilter() { setFilter({}); }
    bool hasFilter() const { return static_cast<bool>(filter_); }
    const Filter& filter() const { return filter_; }

    // Index orders by tag. An order compares rows; defineTag(tag, fields) sorts by the
    // fields in turn, texts in Russian alphabetical order without regard to case.
    void defineTag(const QString& tag, Less less);
    void defineTag(const QString& tag, const QStringList& fieldNames);
    bool setOrder(const QString& tag);  // "" = order of appending; false for an unknown tag
    const QString& order() const { return order_; }
    QStringList tags() const;

    // Record pointer. 0 means beyond the end (eof) or an empty view.
    int recno() const { return recno_; }
    bool eof() const { return recno_ == 0; }
    bool go(int recno);  // any live row, even one the filter hides
    void first();
    void last();
    void next();
    void previous();
    // Moves to the first row of the view that matches; stays at eof when none does.
    bool locate(const std::function<bool(const WorkTable&, int recno)>& match);

    // The current record.
    QVariant value(QStringView fieldName) const;
    QString text(QStringView fieldName) const;
    double number(QStringView fieldName) const;
    qint64 integer(QStringView fieldName) const;
    QDate date(QStringView fieldName) const;
    QDateTime dateTime(QStringView fieldName) const;
    bool logical(QStringView fieldName) const;
    void setValue(QStringView fieldName, const QVariant& value);
    void remove();

private:
    void invalidate() { viewValid_ = false; }
    // The rows themselves changed: the view and the rows sorted by the current tag.
    void rowsChanged();
    int requireField(QStringView fieldName) const;
    // Whether the order `tag` reads the field (true for an order of its own comparison).
    bool sortsBy(const QString& tag, int fieldIdx) const;
    void checkRecno(int recno) const;
    void checkField(int fieldIndex) const;

    QString name_;
    std::vector<FieldDef> fields_;
    QHash<QString, int> fieldIndex_;
    RowBlock rows_;
    std::vector<char> deleted_;
    Filter filter_;
    std::map<QString, Less> tags_;
    // Tags defined by fields sort by collation keys made once per row and kept until the
    // row changes: comparing Russian texts through the collator on every comparison made
    // each search keystroke re-sort the register slowly.
    struct FieldOrder {
        std::vector<int> fields;
        std::vector<FieldKind> kinds;
    };
    std::map<QString, FieldOrder> fieldTags_;
    struct RowKeys {
        std::vector<std::optional<QCollatorSortKey>> texts;  // one per field of the order; set for texts
    };
    mutable QString keyedTag_;
    mutable std::vector<std::optional<RowKeys>> rowKeys_;
    mutable std::optional<QCollator> collator_;
    void sortByFields(const FieldOrder& order, std::vector<int>& rows) const;
    // Every live row in the order of the current tag, kept while the rows and the order
    // stay: a new filter (a search keystroke) then only picks rows out of it, in place of
    // sorting its view again.
    const std::vector<int>& sortedRows(const FieldOrder& order) const;
    mutable std::vector<int> sortedAll_;
    mutable std::vector<int> sortedPlace_;  // by record: its place in sortedAll_, -1 for a deleted row
    // The rows the filter keeps, in the order of `sorted` (the current tag's), into view_.
    void pickInOrder(const std::vector<int>& sorted) const;
    mutable QString sortedTag_;
    mutable bool sortedValid_ = false;
    quint64 revision_ = 0;
    std::vector<int> among_;     // the rows the filter can keep, ascending
    quint64 amongRevision_ = 0;  // the revision they were told at; 0: not told
    int amongField_ = -1;        // the field that picks them, -1 when not told
    QString order_;
    int recno_ = 0;
    mutable std::vector<int> view_;
    mutable bool viewValid_ = false;
};

}  // namespace data
