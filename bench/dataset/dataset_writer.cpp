#include "dataset_writer.h"

#include "data/connection/dialect.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"

#include <cstring>
#include <stdexcept>

namespace bench {

namespace {

void check(const data::Status& s)
{
    if (!s.ok())
        throw WriteFailed{s};
}

}  // namespace

void DatasetWriter::put(const char* table, std::initializer_list<Field> row)
{
    auto found = tables_.find(table);
    if (found == tables_.end()) {
        const data::TableDef* def = data::findTable(QString::fromLatin1(table));
        if (!def)
            throw std::invalid_argument(std::string("undeclared table ") + table);
        Table t;
        QStringList names;
        for (const Field& f : row) {
            t.fields.push_back(f.first);
            names << QString::fromLatin1(f.first);
        }
        t.writer = std::make_unique<data::RowWriter>(connection_, *def, names);
        check(t.writer->status());
        found = tables_.emplace(table, std::move(t)).first;
    }
    Table& t = found->second;
    if (row.size() != t.fields.size())
        throw std::invalid_argument(std::string("rows of ") + table + " name different fields");
    QVariantList values;
    values.reserve(static_cast<qsizetype>(row.size()));
    size_t i = 0;
    for (const Field& f : row) {
        if (std::strcmp(f.first, t.fields[i++]) != 0)
            throw std::invalid_argument(std::string("rows of ") + table + " name different fields");
        values << f.second;
    }
    check(t.writer->write(values));
    ++rows_[QString::fromLatin1(table)];
}

qint64 DatasetWriter::next(const char* counter)
{
    auto found = counters_.find(counter);
    if (found == counters_.end()) {
        const QString name = QString::fromLatin1(counter);
        auto highest = data::select(connection_, QStringLiteral("номер из счетчика ") + name,
                                    QStringLiteral("SELECT MAX(") + data::Dialect::quote(QStringLiteral("pn"))
                                        + QStringLiteral(") FROM ") + data::Dialect::quote(name));
        check(highest.status);
        const data::WorkTable& t = *highest.value;
        found = counters_.emplace(counter, t.eof() ? 0 : t.valueAt(t.recno(), 0).toLongLong()).first;
    }
    return ++found->second;
}

void DatasetWriter::settleCounters()
{
    for (const auto& [counter, last] : counters_) {
        const QString table = data::Dialect::quote(QString::fromStdString(counter));
        const QString purpose = QStringLiteral("номер из счетчика ") + QString::fromStdString(counter);
        check(data::exec(connection_, purpose, QStringLiteral("DELETE FROM ") + table, {},
                         data::ZeroRows::Allowed));  // whatever rows the counter has, none included
        check(data::exec(connection_, purpose,
                         QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + data::Dialect::quote(QStringLiteral("pn"))
                             + QStringLiteral(", ") + data::Dialect::quote(QStringLiteral("pn1")) + QStringLiteral(") VALUES (?, 1)"),
                         {last}));
    }
}

}  // namespace bench
