#include "data/row_writer.h"

#include "data/dialect.h"
#include "data/values.h"

#include <QSqlError>

#include <stdexcept>

namespace data {

namespace {

const ColumnDef& declaredColumn(const TableDef& table, const QString& name)
{
    for (const ColumnDef& c : table.columns)
        if (name.compare(fieldName(c), Qt::CaseInsensitive) == 0)
            return c;
    if (const ColumnDef* c = table.column(name))
        return *c;
    throw std::invalid_argument("table " + std::string(table.name) + " has no field " + name.toStdString());
}

}  // namespace

RowWriter::RowWriter(Connection& connection, const TableDef& table, const QStringList& fieldNames)
    : table_(table),
      purpose_(QStringLiteral("добавление записей (") + QString::fromLatin1(table.name) + QLatin1Char(')'))
{
    QStringList cols, marks;
    for (const QString& name : fieldNames) {
        const ColumnDef& c = declaredColumn(table, name);
        columns_.push_back(&c);
        cols << Dialect::quote(QString::fromLatin1(c.name));
        marks << QStringLiteral("?");
    }
    if (!connection.isOpen()) {
        prepared_ = Status::failure(purpose_, connection.error().isEmpty() ? QStringLiteral("нет соединения с базой данных")
                                                                          : connection.error());
        return;
    }
    query_.emplace(connection.sql());
    const QString sql = QStringLiteral("INSERT INTO ") + Dialect::quote(QString::fromLatin1(table.name)) + QStringLiteral(" (")
                        + cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", "))
                        + QLatin1Char(')');
    if (!query_->prepare(sql))
        prepared_ = Status::failure(purpose_, query_->lastError().text());
}

Status RowWriter::write(const QVariantList& values)
{
    if (values.size() != static_cast<qsizetype>(columns_.size()))
        throw std::invalid_argument("table " + std::string(table_.name) + ": " + std::to_string(values.size())
                                    + " values for " + std::to_string(columns_.size()) + " fields");
    if (!prepared_)
        return prepared_;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const ColumnDef& c = *columns_[static_cast<size_t>(i)];
        if (Status s = checkValue(c, values[i], purpose_); !s)
            return s;
        query_->bindValue(static_cast<int>(i), toServer(c, values[i]));
    }
    if (!query_->exec())
        return Status::failure(purpose_, query_->lastError().text());
    return {};
}

}  // namespace data
