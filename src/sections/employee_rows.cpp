#include "sections/employee_rows.h"

#include "data/connection.h"
#include "data/loaders.h"
#include "data/schema.h"
#include "data/table_stamps.h"
#include "data/work_table.h"
#include "data/workspace.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace sections {

namespace {

bool sameShape(const data::WorkTable& a, const data::WorkTable& b)
{
    if (a.fieldCount() != b.fieldCount())
        return false;
    for (int i = 0; i < a.fieldCount(); ++i)
        if (a.field(i).name != b.field(i).name)
            return false;
    return true;
}

// Whether the rows `held` of `rows` are the rows of `fresh`, in the same order and with
// values of the same types: only then is nothing of the working table to be replaced.
bool sameRows(const data::WorkTable& rows, const std::vector<int>& held, const data::WorkTable& fresh)
{
    const std::vector<int>& read = fresh.view();
    if (read.size() != held.size())
        return false;
    for (size_t i = 0; i < held.size(); ++i)
        for (int f = 0; f < rows.fieldCount(); ++f) {
            const QVariant a = rows.valueAt(held[i], f);
            const QVariant b = fresh.valueAt(read[i], f);
            if (a.typeId() != b.typeId() || a.isNull() != b.isNull() || a != b)
                return false;
        }
    return true;
}

// Whether the working table still holds every row as the server has it: read whole at a
// change stamp the server still has. A stamp that cannot be read says no.
bool unchangedSinceRead(data::Connection& connection, const data::Workspace& ws, const QString& name)
{
    const std::optional<qint64> read = ws.stamp(name);
    if (!read)
        return false;
    const data::Result<std::map<QString, qint64>> now = data::readStamps(connection, {name});
    if (!now.ok())
        return false;
    const auto it = now.value.find(data::Workspace::key(name));
    return it != now.value.end() && it->second == *read;
}

// Every live row of a table by employee, as (employee, record) in that order.
struct EmployeeIndex {
    quint64 revision = 0;
    std::vector<std::pair<qint64, int>> rows;
};

const EmployeeIndex& indexOf(const data::WorkTable& table, int nn)
{
    // One index per table name: a table read again has a revision no other table had.
    static std::map<QString, EmployeeIndex> kept;
    EmployeeIndex& index = kept[data::Workspace::key(table.name())];
    if (index.revision == table.revision())
        return index;
    index.rows.clear();
    index.rows.reserve(static_cast<size_t>(table.recordCount()));
    for (int recno = 1; recno <= table.recordCount(); ++recno)
        if (!table.isDeleted(recno))
            index.rows.emplace_back(table.valueAt(recno, nn).toLongLong(), recno);
    // Tables are mostly read in the order their rows were written, employee by employee.
    if (!std::is_sorted(index.rows.begin(), index.rows.end()))
        std::sort(index.rows.begin(), index.rows.end());
    index.revision = table.revision();
    return index;
}

}  // namespace

std::vector<int> employeeRecords(const data::WorkTable& rows, qint64 employee)
{
    const int nn = rows.fieldIndex(u"nn");
    if (nn < 0)
        return {};
    const EmployeeIndex& index = indexOf(rows, nn);
    const auto from = std::lower_bound(index.rows.begin(), index.rows.end(), std::pair<qint64, int>{employee, 0});
    std::vector<int> out;
    for (auto it = from; it != index.rows.end() && it->first == employee; ++it)
        out.push_back(it->second);
    return out;
}

void filterToEmployee(data::WorkTable& rows, qint64 employee)
{
    const int nn = rows.fieldIndex(u"nn");
    rows.setFilter(
        [nn, employee](const data::WorkTable& t, int recno) {
            return nn >= 0 && t.valueAt(recno, nn).toLongLong() == employee;
        },
        employeeRecords(rows, employee));
}

data::Status refreshEmployeeRows(data::Connection& connection, data::Workspace& ws, const data::TableDef& table,
                                 qint64 employee)
{
    const QString name = QString::fromLatin1(table.name);
    data::WorkTable* rows = ws.find(name);
    if (rows && unchangedSinceRead(connection, ws, name))
        return {};
    // A local table of its own name, so that no table another routine holds is replaced.
    const QString freshName = name + QStringLiteral("_employee_rows");
    if (rows) {
        if (const data::Status s =
                data::loadWhere(connection, ws, table, QStringLiteral("\"nn\" = ?"), {employee}, freshName);
            !s.ok()) {
            ws.close(freshName);
            return s;
        }
    }
    data::WorkTable* fresh = ws.find(freshName);
    if (!rows || !fresh || !sameShape(*rows, *fresh)) {
        ws.close(freshName);
        return data::zapros0h(connection, ws, name);
    }

    const std::vector<int> held = employeeRecords(*rows, employee);
    if (!sameRows(*rows, held, *fresh)) {
        for (int recno : held)
            rows->removeAt(recno);
        for (int recno : fresh->view()) {
            std::vector<QVariant> values;
            values.reserve(static_cast<size_t>(fresh->fieldCount()));
            for (int f = 0; f < fresh->fieldCount(); ++f)
                values.push_back(fresh->valueAt(recno, f));
            rows->appendRow(std::move(values));
        }
    }
    ws.close(freshName);
    return {};
}

data::Status refreshEmployeeRows(data::Database& db, data::Workspace& ws, const data::TableDef& table, qint64 employee)
{
    data::Connection c = db.connect();
    return refreshEmployeeRows(c, ws, table, employee);
}

}  // namespace sections
