#include "data/work/work_table.h"

#include "data/core/parts.h"

#include <QCollator>

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace data {

namespace {

// Below this many rows a part of the key making is not worth a thread.
constexpr size_t kKeysPerPart = 2000;
constexpr size_t kMostKeyParts = 4;
// A filter that keeps fewer than one row in this many has its rows sorted by their places
// in the order; more are picked out of the whole order.
constexpr size_t kFewFound = 16;

// How the texts of a table sort: Russian order, capitals with small letters, numbers by value.
QCollator textCollator()
{
    QCollator collator{QLocale(QLocale::Russian, QLocale::Russia)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    return collator;
}

quint64 nextRevision()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

}  // namespace

void WorkTable::rowsChanged()
{
    viewValid_ = false;
    sortedValid_ = false;
    revision_ = nextRevision();
}

namespace {

std::vector<FieldKind> kindsOf(const std::vector<FieldDef>& fields)
{
    std::vector<FieldKind> kinds;
    kinds.reserve(fields.size());
    for (const FieldDef& f : fields)
        kinds.push_back(f.kind);
    return kinds;
}

}  // namespace

WorkTable::WorkTable(QString name, std::vector<FieldDef> fields)
    : name_(std::move(name)), fields_(std::move(fields)), rows_(kindsOf(fields_)), revision_(nextRevision())
{
    for (int i = 0; i < fieldCount(); ++i)
        fieldIndex_.insert(fields_[static_cast<size_t>(i)].name.toLower(), i);
}

int WorkTable::fieldIndex(QStringView fieldName) const
{
    auto it = fieldIndex_.constFind(fieldName.toString().toLower());
    return it == fieldIndex_.constEnd() ? -1 : it.value();
}

int WorkTable::requireField(QStringView fieldName) const
{
    const int i = fieldIndex(fieldName);
    if (i < 0)
        throw std::out_of_range("working table " + name_.toStdString() + " has no field "
                                + fieldName.toString().toStdString());
    return i;
}

void WorkTable::checkRecno(int recno) const
{
    if (recno < 1 || recno > recordCount())
        throw std::out_of_range("working table " + name_.toStdString() + ": no record "
                                + std::to_string(recno));
}

bool WorkTable::isDeleted(int recno) const
{
    checkRecno(recno);
    return deleted_[static_cast<size_t>(recno - 1)] != 0;
}

void WorkTable::checkField(int fieldIdx) const
{
    if (fieldIdx < 0 || fieldIdx >= fieldCount())
        throw std::out_of_range("working table " + name_.toStdString() + ": no field " + std::to_string(fieldIdx));
}

QVariant WorkTable::valueAt(int recno, int fieldIdx) const
{
    checkRecno(recno);
    checkField(fieldIdx);
    return rows_.value(static_cast<size_t>(recno - 1), fieldIdx);
}

QStringView WorkTable::textAt(int recno, int fieldIdx, QString& spare) const
{
    checkRecno(recno);
    checkField(fieldIdx);
    return rows_.text(static_cast<size_t>(recno - 1), fieldIdx, spare);
}

QVariant WorkTable::valueAt(int recno, QStringView fieldName) const
{
    return valueAt(recno, requireField(fieldName));
}

bool WorkTable::sortsBy(const QString& tag, int fieldIdx) const
{
    if (tag.isEmpty())
        return false;
    const auto order = fieldTags_.find(tag);
    if (order == fieldTags_.end())
        return true;  // an order of its own making may read any field
    const std::vector<int>& fields = order->second.fields;
    return std::find(fields.begin(), fields.end(), fieldIdx) != fields.end();
}

void WorkTable::setValueAt(int recno, int fieldIdx, const QVariant& value)
{
    checkRecno(recno);
    checkField(fieldIdx);
    rows_.setValue(static_cast<size_t>(recno - 1), fieldIdx, value);
    // A mark set on every row (a list's `vibex`) keeps the sorted rows and their keys:
    // sorting fifty thousand rows again after each mark made a list of all employees slow.
    if (sortsBy(keyedTag_, fieldIdx) && static_cast<size_t>(recno - 1) < rowKeys_.size())
        rowKeys_[static_cast<size_t>(recno - 1)].reset();
    viewValid_ = false;
    if (sortsBy(sortedTag_, fieldIdx))
        sortedValid_ = false;
    const bool amongStays = amongRevision_ == revision_ && amongField_ >= 0 && fieldIdx != amongField_;
    revision_ = nextRevision();
    if (amongStays)
        amongRevision_ = revision_;
}

void WorkTable::setValueAt(int recno, QStringView fieldName, const QVariant& value)
{
    setValueAt(recno, requireField(fieldName), value);
}

int WorkTable::append()
{
    rows_.appendBlankRow();
    deleted_.push_back(0);
    rowsChanged();
    recno_ = recordCount();
    return recno_;
}

int WorkTable::append(const std::map<QString, QVariant>& values)
{
    const int r = append();
    for (const auto& [fieldName, v] : values)
        setValueAt(r, fieldName, v);
    return r;
}

int WorkTable::appendRow(const std::vector<QVariant>& values)
{
    if (values.size() != fields_.size())
        throw std::invalid_argument("working table " + name_.toStdString() + ": a row needs one value per field");
    rows_.appendRow(values);
    deleted_.push_back(0);
    rowsChanged();
    recno_ = recordCount();
    return recno_;
}

void WorkTable::appendRows(RowBlock&& rows)
{
    if (rows.rowCount() == 0)
        return;
    bool same = rows.columnCount() == fieldCount();
    for (int i = 0; same && i < fieldCount(); ++i)
        same = rows.kind(i) == fields_[static_cast<size_t>(i)].kind;
    if (!same)
        throw std::invalid_argument("working table " + name_.toStdString() + ": rows of other fields");
    deleted_.resize(deleted_.size() + rows.rowCount(), 0);
    if (rows_.rowCount() == 0)
        rows_ = std::move(rows);
    else
        rows_.append(std::move(rows));
    rowsChanged();
    recno_ = recordCount();
}

void WorkTable::removeAt(int recno)
{
    checkRecno(recno);
    deleted_[static_cast<size_t>(recno - 1)] = 1;
    rowsChanged();
    if (recno_ == recno) {
        // Like a record-set engine: the pointer moves on to the next row of the view.
        const auto& v = view();
        auto it = std::find_if(v.begin(), v.end(), [&](int r) { return r > recno; });
        recno_ = it == v.end() ? 0 : *it;
    }
}

void WorkTable::clear()
{
    rows_.clear();
    rowKeys_.clear();
    deleted_.clear();
    recno_ = 0;
    rowsChanged();
}

const std::vector<int>& WorkTable::view() const
{
    if (viewValid_)
        return view_;
    view_.clear();
    // A filter told the rows it can keep asks only those while the rows stay as they were
    // then; stably sorting the rows it keeps gives the sequence picking them out of every
    // row sorted gives.
    const bool told = filter_ && amongRevision_ == revision_;
    const auto keeps = [this](int r) { return !deleted_[static_cast<size_t>(r - 1)] && (!filter_ || filter_(*this, r)); };
    if (told) {
        for (int r : among_)
            if (r >= 1 && r <= recordCount() && keeps(r))
                view_.push_back(r);
    } else {
        view_.reserve(rows_.rowCount());
        const auto byFields = order_.isEmpty() ? fieldTags_.end() : fieldTags_.find(order_);
        if (byFields != fieldTags_.end()) {
            // Picking the filtered rows out of all rows sorted stably gives the same sequence
            // as sorting the filtered rows stably.
            const std::vector<int>& sorted = sortedRows(byFields->second);
            if (filter_)
                pickInOrder(sorted);
            else
                view_ = sorted;
            viewValid_ = true;
            return view_;
        }
        for (int r = 1; r <= recordCount(); ++r)
            if (keeps(r))
                view_.push_back(r);
    }
    if (!order_.isEmpty()) {
        const Less& less = tags_.at(order_);
        std::stable_sort(view_.begin(), view_.end(), [&](int a, int b) { return less(*this, a, b); });
    }
    viewValid_ = true;
    return view_;
}

void WorkTable::pickInOrder(const std::vector<int>& sorted) const
{
    // The filter walks the rows in storage order, as the arrays it reads lie in memory:
    // walked in the tag's order, nearly every row it read was a cache miss, and a keystroke
    // grew faster than the table.
    for (int r = 1; r <= recordCount(); ++r)
        if (!deleted_[static_cast<size_t>(r - 1)] && filter_(*this, r))
            view_.push_back(r);
    // Then the rows found take their places in the order: a few are sorted by their place,
    // many are picked out of the whole order by a mark each.
    if (view_.size() * kFewFound < sorted.size()) {
        std::sort(view_.begin(), view_.end(), [&](int a, int b) {
            return sortedPlace_[static_cast<size_t>(a - 1)] < sortedPlace_[static_cast<size_t>(b - 1)];
        });
        return;
    }
    std::vector<char> found(rows_.rowCount(), 0);
    for (int r : view_)
        found[static_cast<size_t>(r - 1)] = 1;
    view_.clear();
    for (int r : sorted)
        if (found[static_cast<size_t>(r - 1)])
            view_.push_back(r);
}

const std::vector<int>& WorkTable::sortedRows(const FieldOrder& order) const
{
    if (sortedValid_ && sortedTag_ == order_)
        return sortedAll_;
    sortedAll_.clear();
    sortedAll_.reserve(rows_.rowCount());
    for (int r = 1; r <= recordCount(); ++r)
        if (!deleted_[static_cast<size_t>(r - 1)])
            sortedAll_.push_back(r);
    sortByFields(order, sortedAll_);
    sortedPlace_.assign(rows_.rowCount(), -1);
    for (size_t i = 0; i < sortedAll_.size(); ++i)
        sortedPlace_[static_cast<size_t>(sortedAll_[i] - 1)] = static_cast<int>(i);
    sortedTag_ = order_;
    sortedValid_ = true;
    return sortedAll_;
}

int WorkTable::viewPosition(int recno) const
{
    const auto& v = view();
    auto it = std::find(v.begin(), v.end(), recno);
    return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

void WorkTable::setFilter(Filter filter)
{
    filter_ = std::move(filter);
    among_.clear();
    amongRevision_ = 0;
    amongField_ = -1;
    invalidate();
}

void WorkTable::setFilter(Filter filter, std::vector<int> among, int amongField)
{
    std::sort(among.begin(), among.end());
    among.erase(std::unique(among.begin(), among.end()), among.end());
    filter_ = std::move(filter);
    among_ = std::move(among);
    amongRevision_ = revision_;
    amongField_ = amongField;
    invalidate();
}

void WorkTable::defineTag(const QString& tag, Less less)
{
    fieldTags_.erase(tag);
    if (tag == keyedTag_)
        keyedTag_.clear();
    tags_[tag] = std::move(less);
    if (tag == sortedTag_)
        sortedValid_ = false;
    if (tag == order_)
        invalidate();
}

namespace {

int compareValues(const QVariant& a, const QVariant& b, FieldKind kind)
{
    switch (kind) {
    case FieldKind::Text: return 0;  // compared as texts above
    case FieldKind::Number: {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case FieldKind::Integer:
    case FieldKind::Logical: {
        const qint64 x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case FieldKind::Date: {
        // An empty date sorts before every real date.
        const QDate x = a.toDate(), y = b.toDate();
        if (!x.isValid() || !y.isValid())
            return (x.isValid() ? 1 : 0) - (y.isValid() ? 1 : 0);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case FieldKind::DateTime: {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        if (!x.isValid() || !y.isValid())
            return (x.isValid() ? 1 : 0) - (y.isValid() ? 1 : 0);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case FieldKind::Binary: return 0;
    }
    return 0;
}

// Rows `a` and `b` (0-based) of `rows` compared by the field.
int compareValues(const RowBlock& rows, size_t a, size_t b, int field, FieldKind kind, const QCollator& collator)
{
    if (kind == FieldKind::Text) {
        // Compared in place: copying and trimming both texts on every comparison was most
        // of the time a search spent re-sorting the register.
        QString spareA, spareB;
        return collator.compare(rows.text(a, field, spareA).trimmed(), rows.text(b, field, spareB).trimmed());
    }
    const QVariant va = rows.value(a, field);
    const QVariant vb = rows.value(b, field);
    return compareValues(va, vb, kind);
}

}  // namespace

void WorkTable::defineTag(const QString& tag, const QStringList& fieldNames)
{
    std::vector<int> idx;
    std::vector<FieldKind> kinds;
    for (const QString& f : fieldNames) {
        idx.push_back(requireField(f));
        kinds.push_back(fields_[static_cast<size_t>(idx.back())].kind);
    }
    const QCollator collator = textCollator();
    FieldOrder order{idx, kinds};
    defineTag(tag, [idx, kinds, collator](const WorkTable& t, int a, int b) {
        for (size_t i = 0; i < idx.size(); ++i) {
            const int c = compareValues(t.rows_, static_cast<size_t>(a - 1), static_cast<size_t>(b - 1), idx[i],
                                        kinds[i], collator);
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    fieldTags_[tag] = std::move(order);
}

void WorkTable::sortByFields(const FieldOrder& order, std::vector<int>& rows) const
{
    if (!collator_)
        collator_.emplace(textCollator());
    if (keyedTag_ != order_) {
        rowKeys_.clear();
        keyedTag_ = order_;
    }
    rowKeys_.resize(rows_.rowCount());
    std::vector<int> unkeyed;
    for (int r : rows)
        if (!rowKeys_[static_cast<size_t>(r - 1)])
            unkeyed.push_back(r);
    // Making a collation key is most of a first sort; the parts write keys of rows of their
    // own, each with a collator of its own (a collator is not to be shared by threads).
    const size_t parts = partCount(unkeyed.size(), kKeysPerPart, kMostKeyParts);
    runInParts(parts, [&](size_t k) {
        std::optional<QCollator> own;
        if (k > 0)
            own.emplace(textCollator());
        const QCollator& collator = k > 0 ? *own : *collator_;
        const size_t from = unkeyed.size() * k / parts;
        const size_t to = unkeyed.size() * (k + 1) / parts;
        QString spare;
        for (size_t u = from; u < to; ++u) {
            const size_t at = static_cast<size_t>(unkeyed[u] - 1);
            RowKeys& keys = rowKeys_[at].emplace();
            keys.texts.reserve(order.fields.size());
            for (size_t i = 0; i < order.fields.size(); ++i) {
                if (order.kinds[i] == FieldKind::Text)
                    keys.texts.emplace_back(
                        collator.sortKey(rows_.text(at, order.fields[i], spare).trimmed().toString()));
                else
                    keys.texts.emplace_back();
            }
        }
    });
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const RowKeys& ka = *rowKeys_[static_cast<size_t>(a - 1)];
        const RowKeys& kb = *rowKeys_[static_cast<size_t>(b - 1)];
        for (size_t i = 0; i < order.fields.size(); ++i) {
            const int c = order.kinds[i] == FieldKind::Text
                              ? ka.texts[i]->compare(*kb.texts[i])
                              : compareValues(rows_, static_cast<size_t>(a - 1), static_cast<size_t>(b - 1),
                                              order.fields[i], order.kinds[i], *collator_);
            if (c != 0)
                return c < 0;
        }
        return false;
    });
}

bool WorkTable::setOrder(const QString& tag)
{
    if (!tag.isEmpty() && tags_.find(tag) == tags_.end())
        return false;
    order_ = tag;
    invalidate();
    return true;
}

QStringList WorkTable::tags() const
{
    QStringList out;
    for (const auto& [tag, less] : tags_)
        out << tag;
    return out;
}

bool WorkTable::go(int recno)
{
    if (recno < 1 || recno > recordCount() || deleted_[static_cast<size_t>(recno - 1)]) {
        recno_ = 0;
        return false;
    }
    recno_ = recno;
    return true;
}

void WorkTable::first()
{
    const auto& v = view();
    recno_ = v.empty() ? 0 : v.front();
}

void WorkTable::last()
{
    const auto& v = view();
    recno_ = v.empty() ? 0 : v.back();
}

void WorkTable::next()
{
    const int pos = viewPosition(recno_);
    const auto& v = view();
    recno_ = (pos < 0 || pos + 1 >= static_cast<int>(v.size())) ? 0 : v[static_cast<size_t>(pos + 1)];
}

void WorkTable::previous()
{
    const auto& v = view();
    if (recno_ == 0) {
        recno_ = v.empty() ? 0 : v.back();
        return;
    }
    const int pos = viewPosition(recno_);
    recno_ = pos <= 0 ? (v.empty() ? 0 : v.front()) : v[static_cast<size_t>(pos - 1)];
}

bool WorkTable::locate(const std::function<bool(const WorkTable&, int)>& match)
{
    for (int r : view()) {
        if (match(*this, r)) {
            recno_ = r;
            return true;
        }
    }
    recno_ = 0;
    return false;
}

QVariant WorkTable::value(QStringView fieldName) const
{
    const int f = requireField(fieldName);
    if (recno_ == 0)
        return blankValue(fields_[static_cast<size_t>(f)].kind);
    return valueAt(recno_, f);
}

QString WorkTable::text(QStringView fieldName) const { return value(fieldName).toString(); }
double WorkTable::number(QStringView fieldName) const { return value(fieldName).toDouble(); }
qint64 WorkTable::integer(QStringView fieldName) const { return value(fieldName).toLongLong(); }
QDate WorkTable::date(QStringView fieldName) const { return value(fieldName).toDate(); }
QDateTime WorkTable::dateTime(QStringView fieldName) const { return value(fieldName).toDateTime(); }
bool WorkTable::logical(QStringView fieldName) const { return value(fieldName).toBool(); }

void WorkTable::setValue(QStringView fieldName, const QVariant& value)
{
    if (recno_ == 0)
        throw std::out_of_range("working table " + name_.toStdString() + ": no current record");
    setValueAt(recno_, fieldName, value);
}

void WorkTable::remove()
{
    if (recno_ != 0)
        removeAt(recno_);
}

}  // namespace data
