#include "data/work/employee_records.h"

#include "data/work/work_table.h"
#include "data/work/workspace.h"

#include <algorithm>
#include <map>
#include <utility>

namespace data {

namespace {

// Every live row of a table by employee, as (employee, record) in that order.
struct EmployeeIndex {
    quint64 revision = 0;
    std::vector<std::pair<qint64, int>> rows;
};

const EmployeeIndex& indexOf(const WorkTable& table, int nn)
{
    // One index per table name: a table read again has a revision no other table had.
    static std::map<QString, EmployeeIndex> kept;
    EmployeeIndex& index = kept[Workspace::key(table.name())];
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

std::vector<int> employeeRecords(const WorkTable& rows, qint64 employee)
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

}  // namespace data
