/*
 * Gathers rows in memory through repeated add() calls and writes them with one UPDATE … FROM
 * (VALUES …) in send(). The constructor builds the text before and after the row list once; send()
 * puts one group of placeholders per gathered row between them and prepares again only when the
 * number of rows differs from last time. Keys, text bytes and text positions grow in step, so
 * column i of row r is found at index r * columns_ + i.
 */
#include "data/rows/sqlite_text_update.h"

#include "data/connection/dialect.h"
#include "data/rows/sqlite_rows.h"

#include <QStringEncoder>

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

namespace data {

void SqliteTextUpdate::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteTextUpdate::SqliteTextUpdate(Connection& connection, const QString& purpose, const QString& table,
                                   const QString& key, const QStringList& columns)
    : purpose_(purpose), columns_(static_cast<int>(columns.size())),
      db_(sqlite3_libversion_number() >= 3033000 ? sqliteHandle(connection) : nullptr)
{
    // VALUES names its columns column1, column2, …: the key first, then the texts.
    QStringList sets;
    // The key takes column1, so the column at index 0 is set from v.column2 and the one at index 1
    // from v.column3.
    for (int i = 0; i < columns_; ++i)
        sets << Dialect::quote(columns[i]) + QStringLiteral(" = v.column%1").arg(i + 2);
    head_ = (QStringLiteral("UPDATE ") + Dialect::quote(table) + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "))
             + QStringLiteral(" FROM (VALUES "))
                .toUtf8();
    tail_ = (QStringLiteral(") AS v WHERE ") + Dialect::quote(table) + QLatin1Char('.') + Dialect::quote(key)
             + QStringLiteral(" = v.column1"))
                .toUtf8();
}

void SqliteTextUpdate::add(qint64 key, std::span<const QString> texts)
{
    // Checked before anything is stored, so a throw leaves the rows gathered so far intact and in
    // step.
    if (texts.size() != static_cast<size_t>(columns_))
        throw std::invalid_argument("SqliteTextUpdate: " + std::to_string(texts.size()) + " texts for "
                                    + std::to_string(columns_) + " columns");
    keys_.push_back(key);
    for (const QString& t : texts) {
        QStringEncoder utf8(QStringEncoder::Utf8);
        const qsizetype start = bytes_.size();
        // requiredSpace() is an upper bound: the buffer is stretched to it, then cut back to the
        // bytes really written. Capacity at least doubles when it runs out, so many short texts do
        // not each cause a reallocation.
        const qsizetype most = start + utf8.requiredSpace(t.size());
        if (most > bytes_.capacity())
            bytes_.reserve(std::max(most, 2 * bytes_.capacity()));
        bytes_.resize(most);
        const char* end = utf8.appendToBuffer(bytes_.data() + start, t);
        const qsizetype length = end - (bytes_.constData() + start);
        bytes_.resize(start + length);
        // Offsets are stored rather than pointers, because bytes_ may move when a later text makes
        // it grow.
        texts_.emplace_back(start, length);
    }
}

Status SqliteTextUpdate::send()
{
    const int rows = static_cast<int>(keys_.size());
    if (rows == 0)
        return {};
    if (!db_)
        return Status::failure(purpose_, QStringLiteral("нет соединения с базой данных SQLite"));
    // The number of placeholders is fixed when a statement is prepared: 3 rows of 2 columns need
    // 9.
    if (rows != preparedRows_) {
        statement_.reset();
        // Zeroed before preparing, so after a failure the count matches no later send and the
        // statement is built anew.
        preparedRows_ = 0;
        QByteArray row = "(?";
        for (int i = 0; i < columns_; ++i)
            row += ", ?";
        row += ')';
        QByteArray sql = head_;
        sql.reserve(head_.size() + rows * (row.size() + 2) + tail_.size());
        for (int r = 0; r < rows; ++r) {
            if (r > 0)
                sql += ", ";
            sql += row;
        }
        sql += tail_;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.constData(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
            keys_.clear();
            bytes_.clear();
            texts_.clear();
            return Status::failure(purpose_, QString::fromUtf8(sqlite3_errmsg(db_)));
        }
        statement_.reset(statement);
        preparedRows_ = rows;
    }
    sqlite3_stmt* statement = statement_.get();
    // Parameters count from 1, row after row: with 2 columns the second row has its key at 4 and
    // its texts at 5 and 6.
    int at = 1;
    int rc = SQLITE_OK;
    for (int r = 0; r < rows && rc == SQLITE_OK; ++r) {
        rc = sqlite3_bind_int64(statement, at++, keys_[static_cast<size_t>(r)]);
        for (int i = 0; i < columns_ && rc == SQLITE_OK; ++i) {
            // A null text is bound as an empty one, not as NULL.
            const auto [start, length] = texts_[static_cast<size_t>(r * columns_ + i)];
            rc = sqlite3_bind_text(statement, at++, length > 0 ? bytes_.constData() + start : "",
                                   static_cast<int>(length), SQLITE_STATIC);
        }
    }
    if (rc == SQLITE_OK)
        rc = sqlite3_step(statement) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
    // The message is read before the reset below, since later calls on the connection may replace
    // it.
    Status out;
    if (rc != SQLITE_OK)
        out = Status::failure(purpose_, QString::fromUtf8(sqlite3_errmsg(db_)));
    sqlite3_reset(statement);
    // The texts bound in place go now; the statement must not keep pointing at them.
    sqlite3_clear_bindings(statement);
    keys_.clear();
    bytes_.resize(0);  // its room kept for the next rows
    texts_.clear();
    return out;
}

}  // namespace data
