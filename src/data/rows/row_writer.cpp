/*
 * Inserts rows into one table by one of three paths, chosen once in the constructor: a prepared
 * statement run on the SQLite handle, rows gathered into one JSON text, or rows gathered into an
 * INSERT with many value groups. Rows given to add() are checked, converted to server form and
 * then written or gathered; a full statement is sent at once, and flush() sends the remainder, so
 * it has to follow the last add(). write() sends its single row immediately. A failure to open or
 * prepare is kept in `prepared_` and returned by later calls instead of being thrown.
 */
#include "data/rows/row_writer.h"

#include "data/connection/dialect.h"
#include "data/core/json_rows.h"
#include "data/core/parts.h"
#include "data/rows/sqlite_rows.h"
#include "data/work/values.h"

#include <sqlite3.h>

#include <QSqlError>

#include <algorithm>
#include <stdexcept>

namespace data {

namespace {

// The parts a statement's rows are compared and written as JSON in: fewer rows or columns
// than these are not worth a thread.
constexpr size_t kJsonRowsPerPart = 500;
constexpr size_t kColumnsPerPart = 16;
constexpr size_t kMostParts = 8;

// Matches the working field name first, ignoring case, then falls back to the table's own column
// lookup. The reference leads into `table`, and the writer keeps such pointers, so the table
// definition must outlive the writer.
const ColumnDef& declaredColumn(const TableDef& table, const QString& name)
{
    for (const ColumnDef& c : table.columns)
        if (name.compare(fieldName(c), Qt::CaseInsensitive) == 0)
            return c;
    if (const ColumnDef* c = table.column(name))
        return *c;
    throw std::invalid_argument("table " + std::string(table.name) + " has no field " + name.toStdString());
}

// Whether two server values bind as one: of one type, a null text or value alike, and
// equal exactly (QVariant's comparison may take nearby doubles for one).
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.typeId() != b.typeId() || a.isNull() != b.isNull())
        return false;
    switch (a.typeId()) {
    case QMetaType::Double: return a.toDouble() == b.toDouble();
    // A null QString equals an empty one under ==, and the variant's isNull() does not look inside
    // the string, so the nulls are compared on the strings themselves.
    case QMetaType::QString: {
        const QString& x = *static_cast<const QString*>(a.constData());
        const QString& y = *static_cast<const QString*>(b.constData());
        return x.isNull() == y.isNull() && x == y;
    }
    default: return a == b;
    }
}

}  // namespace

RowWriter::RowWriter(Connection& connection, const TableDef& table, const QStringList& fieldNames)
    : table_(table),
      purpose_(QStringLiteral("добавление записей (") + QString::fromLatin1(table.name) + QLatin1Char(')'))
{
    QStringList cols;
    for (const QString& name : fieldNames) {
        const ColumnDef& c = declaredColumn(table, name);
        columns_.push_back(&c);
        cols << Dialect::quote(QString::fromLatin1(c.name));
    }
    columnList_ = cols.join(QStringLiteral(", "));
    if (!connection.isOpen()) {
        prepared_ = Status::failure(purpose_, connection.error().isEmpty() ? QStringLiteral("нет соединения с базой данных")
                                                                          : connection.error());
        return;
    }
    if ((sqlite_ = sqliteHandle(connection))) {
        // No round trip to save: every row is its own statement, run on the handle.
        const QByteArray sql = insert(1).toUtf8();
        sqlite3_stmt* statement = nullptr;
        // When preparing fails SQLite leaves `statement` null, so `direct_` stays empty and
        // checked() reports the stored failure.
        if (sqlite3_prepare_v2(sqlite_, sql.constData(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK)
            prepared_ = Status::failure(purpose_, QString::fromUtf8(sqlite3_errmsg(sqlite_)));
        direct_.reset(statement);
        return;
    }
    const Dialect& dialect = connection.dialect();
    // The row limit and the bound-value limit both apply: with limits of 1000 rows and 2000
    // values, 30 fields give 2000 / 30 = 66 rows. The outer max keeps at least one row for a very
    // wide table.
    rowsPerStatement_ = std::max(1, std::min(dialect.mostRowsPerInsert(),
                                             dialect.mostBoundValues() / std::max<int>(1, fieldCount())));
    dialect_ = &dialect;
    // An empty statement text means that the dialect has no JSON form. With JSON the rows travel
    // in one bound text, so the bound-value limit no longer lowers the row count.
    json_ = !dialect.insertFromJsonRows(table_, columns_, {}).isEmpty();
    if (json_)
        rowsPerStatement_ = std::max(1, dialect.mostRowsPerInsert());
    // Two queries, so that the one-row statement of write() stays prepared while batches prepare
    // theirs.
    query_.emplace(connection.sql());
    batch_.emplace(connection.sql());
    if (!query_->prepare(insert(1)))
        prepared_ = Status::failure(purpose_, *query_);
}

// For three columns insert(2) ends in "VALUES (?, ?, ?), (?, ?, ?)"; the marks are bound row by
// row in the order of `columns_`.
QString RowWriter::insert(int rows) const
{
    QString marks = QStringLiteral("(");
    for (size_t i = 0; i < columns_.size(); ++i)
        marks += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    marks += QLatin1Char(')');
    QString sql = QStringLiteral("INSERT INTO ") + Dialect::quote(QString::fromLatin1(table_.name)) + QStringLiteral(" (")
                  + columnList_ + QStringLiteral(") VALUES ");
    sql.reserve(sql.size() + rows * (marks.size() + 2));
    for (int r = 0; r < rows; ++r) {
        if (r > 0)
            sql += QStringLiteral(", ");
        sql += marks;
    }
    return sql;
}

Status RowWriter::checked(const QVariantList& values) const
{
    // A wrong number of values is a mistake of the calling code and throws; a value that the
    // column does not accept comes back as a Status.
    if (values.size() != static_cast<qsizetype>(columns_.size()))
        throw std::invalid_argument("table " + std::string(table_.name) + ": " + std::to_string(values.size())
                                    + " values for " + std::to_string(columns_.size()) + " fields");
    if (!prepared_)
        return prepared_;
    for (qsizetype i = 0; i < values.size(); ++i)
        if (Status s = checkValue(*columns_[static_cast<size_t>(i)], values[i], purpose_); !s)
            return s;
    return {};
}

void RowWriter::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

namespace {

// The values bound as Qt's SQLite driver binds them, but texts as UTF-8, the database's own
// encoding: bound as UTF-16, each was copied and then converted by the library.
bool boundAsText(const QVariant& v)
{
    // ready() and writeDirect() must get the same answer here for a value, since `utf8Ends` has
    // entries for texts alone. Types not listed, such as dates, are bound as their toString().
    if (v.isNull())
        return false;
    switch (v.typeId()) {
    case QMetaType::QByteArray:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::UInt: return false;
    default: return true;
    }
}

}  // namespace

// Changes nothing in the writer; a failure travels in the row's status until add() returns it.
RowWriter::ReadyRow RowWriter::ready(const QVariantList& values) const
{
    ReadyRow row;
    if (row.status = checked(values); !row.status)
        return row;
    row.values.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        row.values.push_back(toServer(*columns_[static_cast<size_t>(i)], values[i]));
    if (direct_) {
        for (const QVariant& v : std::as_const(row.values))
            if (boundAsText(v)) {
                // The texts lie end to end in one buffer, with their end offsets beside it: "ab"
                // and "é" take two bytes each and give the ends 2 and 4.
                row.utf8 += v.toString().toUtf8();
                row.utf8Ends.push_back(static_cast<int>(row.utf8.size()));
            }
    }
    return row;
}

Status RowWriter::writeDirect(const ReadyRow& row)
{
    sqlite3_stmt* statement = direct_.get();
    size_t text = 0;
    int textStart = 0;
    for (qsizetype i = 0; i < row.values.size(); ++i) {
        const QVariant& v = row.values[i];
        // SQLite counts parameters from 1, while the bindValue() calls below count from 0.
        const int at = static_cast<int>(i) + 1;
        int rc = SQLITE_OK;
        if (boundAsText(v)) {
            const int end = row.utf8Ends[text++];
            // SQLITE_STATIC makes SQLite read the bytes in place without a copy, so `row` must
            // stay unchanged until the bindings are cleared.
            rc = sqlite3_bind_text(statement, at, row.utf8.constData() + textStart, end - textStart, SQLITE_STATIC);
            textStart = end;
        } else if (v.isNull()) {
            rc = sqlite3_bind_null(statement, at);
        } else {
            switch (v.typeId()) {
            case QMetaType::QByteArray: {
                const QByteArray bytes = v.toByteArray();
                // SQLITE_TRANSIENT has SQLite copy the bytes, because `bytes` is gone before the
                // statement is stepped.
                rc = sqlite3_bind_blob(statement, at, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::Bool:
            case QMetaType::Int: rc = sqlite3_bind_int(statement, at, v.toInt()); break;
            case QMetaType::Double: rc = sqlite3_bind_double(statement, at, v.toDouble()); break;
            default: rc = sqlite3_bind_int64(statement, at, v.toLongLong()); break;
            }
        }
        // The statement is reset even here, so that the next row can bind to it and no pointer
        // into this row remains.
        if (rc != SQLITE_OK) {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
            return Status::failure(purpose_, QString::fromUtf8(sqlite3_errmsg(sqlite_)));
        }
    }
    const int rc = sqlite3_step(statement);
    Status out;
    // An INSERT without returned rows ends in SQLITE_DONE; any other code is a failure.
    if (rc != SQLITE_DONE)
        out = Status::failure(purpose_, QString::fromUtf8(sqlite3_errmsg(sqlite_)));
    sqlite3_reset(statement);
    // Every value is bound again for the next row; a text bound in place must not outlive
    // its bytes all the same.
    sqlite3_clear_bindings(statement);
    return out;
}

// Does not send the gathered rows first, so outside the direct path this row can reach the server
// before rows added earlier.
Status RowWriter::write(const QVariantList& values)
{
    if (direct_)
        return add(ready(values));
    if (Status s = checked(values); !s)
        return s;
    for (qsizetype i = 0; i < values.size(); ++i)
        query_->bindValue(static_cast<int>(i), toServer(*columns_[static_cast<size_t>(i)], values[i]));
    if (!query_->exec())
        return Status::failure(purpose_, *query_);
    return {};
}

Status RowWriter::add(const QVariantList& values) { return add(ready(values)); }

// On the gathering paths success may only mean that the row was kept; a server's refusal then
// appears at a later add() or at flush().
Status RowWriter::add(ReadyRow row)
{
    if (!row.status)
        return row.status;
    if (direct_)
        return writeDirect(row);
    if (json_) {
        pending_.push_back(std::move(row.values));
        if (static_cast<int>(pending_.size()) < rowsPerStatement_)
            return {};
        return sendJson();
    }
    gathered_.append(row.values);
    // `gathered_` is a flat list of values: 66 rows of 30 fields are full at 1980 values.
    if (gathered_.size() < static_cast<qsizetype>(rowsPerStatement_) * fieldCount())
        return {};
    return send(rowsPerStatement_);
}

Status RowWriter::flush()
{
    if (!prepared_)
        return prepared_;
    if (json_)
        return pending_.empty() ? Status{} : sendJson();
    if (gathered_.isEmpty())
        return {};
    // Only whole rows are gathered, so the division is exact: 90 values of 30 fields are 3 rows.
    return send(static_cast<int>(gathered_.size() / std::max(1, fieldCount())));
}

Status RowWriter::send(int rows)
{
    // The full batch keeps its statement; the last, shorter one prepares its own.
    if (batchPrepared_ != rows) {
        if (!batch_->prepare(insert(rows))) {
            // Zero matches no batch size, so the next send prepares again; the rows of this batch
            // are dropped.
            batchPrepared_ = 0;
            gathered_.clear();
            return Status::failure(purpose_, *batch_);
        }
        batchPrepared_ = rows;
    }
    for (qsizetype i = 0; i < gathered_.size(); ++i)
        batch_->bindValue(static_cast<int>(i), gathered_[i]);
    // Emptied before the statement runs, so a refused batch is not sent a second time with the
    // next rows.
    gathered_.clear();
    if (!batch_->exec())
        return Status::failure(purpose_, *batch_);
    return {};
}

Status RowWriter::sendJson()
{
    // Empties `pending_` whatever the outcome. Both callers make sure that it holds at least one
    // row, which rows[0] below relies on.
    const std::vector<QVariantList> rows = std::exchange(pending_, {});
    // A column with one value in every row of the statement (the many a new row takes from
    // its template) is bound once: the server reads each value of the JSON text.
    // Both the comparison and the text are made in parts at once: of a statement of
    // thousands of rows they were most of the client's time.
    const size_t count = columns_.size();
    // char and not bool: vector<bool> packs neighbouring flags into one byte, and parts writing at
    // once would overwrite each other's bits.
    std::vector<char> sharedByColumn(count, 1);
    const size_t columnParts = partCount(count, kColumnsPerPart, kMostParts);
    runInParts(columnParts, [&](size_t p) {
        // The bounds meet without gap or overlap: 40 columns in 3 parts are 0–12, 13–25 and 26–39.
        // A column is given up at its first differing row; with a single row all columns count as
        // shared.
        for (size_t k = count * p / columnParts, end = count * (p + 1) / columnParts; k < end; ++k)
            for (size_t r = 1; r < rows.size() && sharedByColumn[k]; ++r)
                sharedByColumn[k] = sameValue(rows[r][static_cast<qsizetype>(k)], rows[0][static_cast<qsizetype>(k)]);
    });
    const std::vector<bool> shared(sharedByColumn.begin(), sharedByColumn.end());
    std::vector<const ColumnDef*> own, once;
    for (size_t k = 0; k < count; ++k)
        (shared[k] ? once : own).push_back(columns_[k]);
    // The statement depends on which columns are shared, so it is prepared again only when that
    // pattern changes. Clearing the remembered pattern first keeps a failed prepare from passing
    // for a usable one.
    if (shared != jsonShared_) {
        jsonShared_.clear();
        if (!batch_->prepare(dialect_->insertFromJsonRows(table_, own, once)))
            return Status::failure(purpose_, *batch_);
        jsonShared_ = shared;
    }
    const size_t rowParts = partCount(rows.size(), kJsonRowsPerPart, kMostParts);
    std::vector<JsonRows> texts(rowParts);
    runInParts(rowParts, [&](size_t p) {
        QVariantList values;
        for (size_t r = rows.size() * p / rowParts, end = rows.size() * (p + 1) / rowParts; r < end; ++r) {
            values.clear();
            for (size_t k = 0; k < count; ++k)
                if (!shared[k])
                    values.push_back(rows[r][static_cast<qsizetype>(k)]);
            texts[p].add(values);
        }
    });
    // Joined in the order of the parts, which keeps the rows in the order they were added.
    JsonRows json = std::move(texts[0]);
    for (size_t p = 1; p < rowParts; ++p)
        json.append(std::move(texts[p]));
    // The shared values are bound first, in column order, and the JSON text last: with b and c
    // shared out of a, b, c, they take positions 0 and 1 and the text takes 2.
    int at = 0;
    for (size_t k = 0; k < count; ++k)
        if (shared[k])
            batch_->bindValue(at++, rows[0][static_cast<qsizetype>(k)]);
    batch_->bindValue(at, json.take());
    if (!batch_->exec())
        return Status::failure(purpose_, *batch_);
    return {};
}

}  // namespace data
