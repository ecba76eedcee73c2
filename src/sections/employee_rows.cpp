#include "sections/employee_rows.h"

#include "data/connection/connection.h"
#include "data/rows/loaders.h"
#include "data/rows/table_stamps.h"
#include "data/tables/schema.h"
#include "data/work/employee_records.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"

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

}  // namespace

void filterToEmployee(data::WorkTable& rows, qint64 employee)
{
    const int nn = rows.fieldIndex(u"nn");
    rows.setFilter(
        [nn, employee](const data::WorkTable& t, int recno) {
            return nn >= 0 && t.valueAt(recno, nn).toLongLong() == employee;
        },
        data::employeeRecords(rows, employee), nn);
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

    const std::vector<int> held = data::employeeRecords(*rows, employee);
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
