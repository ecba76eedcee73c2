/*
 * Inserts rows by one of three routes, chosen in the constructor: a statement run directly on the
 * SQLite handle, one statement fed by a JSON text of many rows, or an INSERT with many groups of
 * placeholders. write() sends its row at once by a single-row statement, while add() gathers rows
 * on the two server routes until a statement is full. The rows of a last, unfilled statement go
 * out only with flush(). Every row passes checked() first, and a failure to prepare is kept in
 * `prepared_` and returned from each later call.
 */
#include "data/row_writer.h"

#include "data/dialect.h"
#include "data/json_rows.h"
#include "data/sqlite_rows.h"
#include "data/values.h"

#include <sqlite3.h>

#include <QSqlError>

#include <algorithm>
#include <stdexcept>

namespace data {

namespace {

// Looks through the working-table names of all columns before it tries the table's own lookup, so
// a working name wins where both could match. The result refers into `table`, and the writer keeps
// pointers to it, so the declaration must outlive the writer.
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
    // An integer 1 and a double 1.0 count as different here, since they would be bound as
    // different types.
    if (a.typeId() != b.typeId() || a.isNull() != b.isNull())
        return false;
    switch (a.typeId()) {
    case QMetaType::Double: return a.toDouble() == b.toDouble();
    case QMetaType::QString: {
        const QString& x = *static_cast<const QString*>(a.constData());
        const QString& y = *static_cast<const QString*>(b.constData());
        // A null QString equals an empty one under ==, and QVariant's isNull() in Qt 6 does not
        // look into the string it holds, so the strings' own null state is compared too.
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
    // `query_` and `batch_` stay empty on this path; checked() and flush() return the failure
    // before either is used.
    if (!connection.isOpen()) {
        prepared_ = Status::failure(purpose_, connection.error().isEmpty() ? QStringLiteral("нет соединения с базой данных")
                                                                          : connection.error());
        return;
    }
    if ((sqlite_ = sqliteHandle(connection))) {
        // No round trip to save: every row is its own statement, run on the handle.
        const QByteArray sql = insert(1).toUtf8();
        sqlite3_stmt* statement = nullptr;
        // On an error SQLite leaves `statement` null, so `direct_` is empty and only `prepared_`
        // tells of the failure.
        if (sqlite3_prepare_v2(sqlite_, sql.constData(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK)
            prepared_ = Status::failure(purpose_, QString::fromUtf8(sqlite3_errmsg(sqlite_)));
        direct_.reset(statement);
        return;
    }
    const Dialect& dialect = connection.dialect();
    // Both limits of the dialect hold: with 1000 rows and 2000 values allowed, 30 fields give
    // min(1000, 2000 / 30) = 66 rows. The inner max avoids a division by zero, the outer one keeps
    // at least one row per statement.
    rowsPerStatement_ = std::max(1, std::min(dialect.mostRowsPerInsert(),
                                             dialect.mostBoundValues() / std::max<int>(1, fieldCount())));
    dialect_ = &dialect;
    // A trial call with no shared columns: an empty text means the dialect has no such statement.
    json_ = !dialect.insertFromJsonRows(table_, columns_, {}).isEmpty();
    // The rows travel in one bound text, so their number is not divided by the number of fields.
    if (json_)
        rowsPerStatement_ = std::max(1, dialect.mostRowsPerInsert());
    query_.emplace(connection.sql());
    batch_.emplace(connection.sql());
    // Prepared even when rows will go in batches: write() needs it, and a column the server lacks
    // can show here, before any row is gathered.
    if (!query_->prepare(insert(1)))
        prepared_ = Status::failure(purpose_, query_->lastError().text());
}

// Three fields and two rows give VALUES (?, ?, ?), (?, ?, ?); the values are then bound row after
// row in one running order.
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

// The count is compared first because the loops here and in the callers index `columns_` by the
// position of the value. A refused row is neither bound nor gathered, so the rows gathered before
// it stay as they were.
Status RowWriter::checked(const QVariantList& values) const
{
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

// The values bound as Qt's SQLite driver binds them, but texts as UTF-8, the database's own
// encoding: bound as UTF-16, each was copied and then converted by the library.
Status RowWriter::writeDirect(const QVariantList& values)
{
    sqlite3_stmt* statement = direct_.get();
    texts_.clear();  // the bound texts stay here until the row is written
    texts_.reserve(static_cast<size_t>(values.size()));
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QVariant v = toServer(*columns_[static_cast<size_t>(i)], values[i]);
        // SQLite numbers its parameters from 1, the list of values from 0.
        const int at = static_cast<int>(i) + 1;
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(statement, at);
        } else {
            switch (v.typeId()) {
            case QMetaType::QByteArray: {
                const QByteArray bytes = v.toByteArray();
                // `bytes` ends with this case, before the statement runs, so SQLite is told to
                // take its own copy.
                rc = sqlite3_bind_blob(statement, at, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::Bool:
            case QMetaType::Int: rc = sqlite3_bind_int(statement, at, v.toInt()); break;
            case QMetaType::Double: rc = sqlite3_bind_double(statement, at, v.toDouble()); break;
            case QMetaType::LongLong:
            case QMetaType::UInt: rc = sqlite3_bind_int64(statement, at, v.toLongLong()); break;
            default: {
                const QByteArray& text = texts_.emplace_back(v.toString().toUtf8());
                // SQLite keeps only the pointer here, which is why the bytes are held in `texts_`
                // and not in a local.
                rc = sqlite3_bind_text(statement, at, text.constData(), static_cast<int>(text.size()), SQLITE_STATIC);
                break;
            }
            }
        }
        // The statement is brought back to a clean state, so the next row can be bound after a
        // failure.
        if (rc != SQLITE_OK) {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
            return Status::failure(purpose_, QString::fromUtf8(sqlite3_errmsg(sqlite_)));
        }
    }
    const int rc = sqlite3_step(statement);
    Status out;
    // An INSERT that returns no rows ends with SQLITE_DONE, not SQLITE_OK. The message is taken
    // before the reset below, as later calls on the handle may replace it.
    if (rc != SQLITE_DONE)
        out = Status::failure(purpose_, QString::fromUtf8(sqlite3_errmsg(sqlite_)));
    sqlite3_reset(statement);
    // Every value is bound again for the next row; a text bound in place must not outlive
    // its bytes all the same.
    sqlite3_clear_bindings(statement);
    return out;
}

// Does not send what add() has gathered: a row written between two add() calls can reach the
// server before the earlier ones.
Status RowWriter::write(const QVariantList& values)
{
    if (Status s = checked(values); !s)
        return s;
    if (direct_)
        return writeDirect(values);
    for (qsizetype i = 0; i < values.size(); ++i)
        query_->bindValue(static_cast<int>(i), toServer(*columns_[static_cast<size_t>(i)], values[i]));
    if (!query_->exec())
        return Status::failure(purpose_, query_->lastError().text());
    return {};
}

// Except on the SQLite route, success may mean only that the row was gathered; the server's
// refusal of it then comes from a later add() or from flush().
Status RowWriter::add(const QVariantList& values)
{
    if (Status s = checked(values); !s)
        return s;
    if (direct_)
        return writeDirect(values);
    if (json_) {
        QVariantList& row = pending_.emplace_back();
        row.reserve(values.size());
        for (qsizetype i = 0; i < values.size(); ++i)
            row.push_back(toServer(*columns_[static_cast<size_t>(i)], values[i]));
        if (static_cast<int>(pending_.size()) < rowsPerStatement_)
            return {};
        return sendJson();
    }
    for (qsizetype i = 0; i < values.size(); ++i)
        gathered_.push_back(toServer(*columns_[static_cast<size_t>(i)], values[i]));
    // `gathered_` is one flat list: with 66 rows of 30 fields the statement is full at 1980
    // values.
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
    // 600 gathered values of 30 fields make 20 rows. On the SQLite route nothing is ever gathered,
    // so flush() has returned by now.
    return send(static_cast<int>(gathered_.size() / std::max(1, fieldCount())));
}

Status RowWriter::send(int rows)
{
    // The full batch keeps its statement; the last, shorter one prepares its own.
    if (batchPrepared_ != rows) {
        if (!batch_->prepare(insert(rows))) {
            // Zero matches no batch, so the next one prepares again instead of running a statement
            // that failed to prepare.
            batchPrepared_ = 0;
            gathered_.clear();
            return Status::failure(purpose_, batch_->lastError().text());
        }
        batchPrepared_ = rows;
    }
    for (qsizetype i = 0; i < gathered_.size(); ++i)
        batch_->bindValue(static_cast<int>(i), gathered_[i]);
    // Emptied before the statement runs: a batch the server refuses is not kept for another try.
    gathered_.clear();
    if (!batch_->exec())
        return Status::failure(purpose_, batch_->lastError().text());
    return {};
}

Status RowWriter::sendJson()
{
    // `pending_` is left empty whatever happens next. There is at least one row, as rows[0] below
    // needs: add() has just appended one and flush() checks.
    const std::vector<QVariantList> rows = std::exchange(pending_, {});
    // A column with one value in every row of the statement (the many a new row takes from
    // its template) is bound once: the server reads each value of the JSON text.
    const size_t count = columns_.size();
    // A single row has nothing to differ from, so all its columns count as shared and its JSON row
    // is empty.
    std::vector<bool> shared(count, true);
    for (size_t k = 0; k < count; ++k)
        for (size_t r = 1; r < rows.size() && shared[k]; ++r)
            shared[k] = sameValue(rows[r][static_cast<qsizetype>(k)], rows[0][static_cast<qsizetype>(k)]);
    std::vector<const ColumnDef*> own, once;
    for (size_t k = 0; k < count; ++k)
        (shared[k] ? once : own).push_back(columns_[k]);
    // The statement depends on which columns are shared, not on the number of rows, so a shorter
    // last batch with the same split uses it again.
    if (shared != jsonShared_) {
        // Cleared first, so that after a failed prepare the old split cannot pass for a ready
        // statement.
        jsonShared_.clear();
        if (!batch_->prepare(dialect_->insertFromJsonRows(table_, own, once)))
            return Status::failure(purpose_, batch_->lastError().text());
        jsonShared_ = shared;
    }
    JsonRows json;
    QVariantList values;
    for (const QVariantList& row : rows) {
        values.clear();
        for (size_t k = 0; k < count; ++k)
            if (!shared[k])
                values.push_back(row[static_cast<qsizetype>(k)]);
        json.add(values);
    }
    // The shared values are bound first, in column order, and the JSON text last. With fields A,
    // B, C and only B shared, B goes to position 0, the text to position 1, and each JSON row
    // holds A and C.
    int at = 0;
    for (size_t k = 0; k < count; ++k)
        if (shared[k])
            batch_->bindValue(at++, rows[0][static_cast<qsizetype>(k)]);
    batch_->bindValue(at, json.take());
    if (!batch_->exec())
        return Status::failure(purpose_, batch_->lastError().text());
    return {};
}

}  // namespace data
