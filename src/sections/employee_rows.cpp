#include "sections/employee_rows.h"

#include "data/connection.h"
#include "data/loaders.h"
#include "data/schema.h"
#include "data/work_table.h"
#include "data/workspace.h"

#include <map>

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

}  // namespace

data::Status refreshEmployeeRows(data::Database& db, data::Workspace& ws, const data::TableDef& table, qint64 employee)
{
    const QString name = QString::fromLatin1(table.name);
    data::WorkTable* rows = ws.find(name);
    // A local table of its own name, so that no table another routine holds is replaced.
    const QString freshName = name + QStringLiteral("_employee_rows");
    if (rows) {
        data::Connection c = db.connect();
        if (const data::Status s = data::loadWhere(c, ws, table, QStringLiteral("\"nn\" = ?"), {employee}, freshName);
            !s.ok()) {
            ws.close(freshName);
            return s;
        }
    }
    data::WorkTable* fresh = ws.find(freshName);
    if (!rows || !fresh || !sameShape(*rows, *fresh)) {
        ws.close(freshName);
        return data::zapros(db, ws, name);
    }

    const int nn = rows->fieldIndex(u"nn");
    for (int recno = 1; recno <= rows->recordCount(); ++recno)
        if (!rows->isDeleted(recno) && rows->valueAt(recno, nn).toLongLong() == employee)
            rows->removeAt(recno);
    for (int recno : fresh->view()) {
        std::vector<QVariant> values;
        values.reserve(static_cast<size_t>(fresh->fieldCount()));
        for (int f = 0; f < fresh->fieldCount(); ++f)
            values.push_back(fresh->valueAt(recno, f));
        rows->appendRow(std::move(values));
    }
    ws.close(freshName);
    return {};
}

}  // namespace sections
