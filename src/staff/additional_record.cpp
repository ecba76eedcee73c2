#include "staff/additional_record.h"

#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "data/work/values.h"
#include "data/work/workspace.h"

namespace staff {

namespace {

data::Result<bool> exists(data::Connection& connection, const data::TableDef& table, qint64 key)
{
    const QString sql = QStringLiteral("SELECT COUNT(*) AS n FROM \"%1\" WHERE \"%2\" = ?")
                            .arg(QString::fromLatin1(table.name), QString::fromLatin1(table.key));
    auto found = data::select(connection, QStringLiteral("поиск строки %1").arg(QString::fromLatin1(table.name)), sql,
                              {key});
    if (!found.ok())
        return {false, found.status};
    data::WorkTable& rows = *found.value;
    rows.first();
    return {!rows.eof() && rows.valueAt(rows.recno(), 0).toLongLong() > 0, {}};
}

}  // namespace

int additionalRecordOf(const data::WorkTable& sotrdop, qint64 nfam)
{
    const int field = sotrdop.fieldIndex(u"nfam");
    for (int recno = 1; recno <= sotrdop.recordCount(); ++recno)
        if (!sotrdop.isDeleted(recno) && sotrdop.valueAt(recno, field).toLongLong() == nfam)
            return recno;
    return 0;
}

data::FieldValues additionalRecordTemplate(qint64 nfam, const QDate& hireDate)
{
    data::FieldValues row;
    for (const data::ColumnDef& column : data::declaredTable(u"sotrdop").columns)
        row[data::fieldName(column)] = data::blankValue(data::fieldKind(column.kind));
    row[QStringLiteral("nfam")] = nfam;
    row[QStringLiteral("datsmenn")] = hireDate;
    return row;
}

data::Status ensureCompanionRows(data::Connection& connection, qint64 nfam, const QDate& hireDate, bool withFileRow)
{
    const data::TableDef& sotrdop = data::declaredTable(u"sotrdop");
    auto have = exists(connection, sotrdop, nfam);
    if (!have.ok())
        return have.status;
    if (!have.value)
        if (data::Status s = data::insertRow(connection, sotrdop, additionalRecordTemplate(nfam, hireDate)); !s)
            return s;
    if (!withFileRow)
        return {};
    const data::TableDef& filesotr = data::declaredTable(u"filesotr");
    have = exists(connection, filesotr, nfam);
    if (!have.ok())
        return have.status;
    if (have.value)
        return {};
    return data::insertRow(connection, filesotr, {{QStringLiteral("nom"), nfam}});
}

data::Result<int> ensureAdditionalRecord(data::Database& db, data::Workspace& ws, qint64 nfam, const QDate& hireDate)
{
    data::WorkTable& rows = ws.table(u"sotrdop");
    if (const int recno = additionalRecordOf(rows, nfam))
        return {recno, {}};
    const data::FieldValues row = additionalRecordTemplate(nfam, hireDate);
    if (data::Status s = data::insertRow(db, data::declaredTable(u"sotrdop"), row); !s)
        return {0, s};
    return {rows.append(row), {}};
}

data::Result<int> takeServerAdditionalRecord(data::Database& db, data::Workspace& ws, qint64 nfam)
{
    data::WorkTable& rows = ws.table(u"sotrdop");
    if (const int recno = additionalRecordOf(rows, nfam))
        return recno;
    const data::TableDef& sotrdop = data::declaredTable(u"sotrdop");
    data::Connection c = db.connect();
    auto found = data::select(c, QStringLiteral("дополнительные сведения сотрудника"),
                              QStringLiteral("SELECT * FROM \"sotrdop\" WHERE \"nfam\" = ?"), {nfam}, &sotrdop);
    if (!found.ok())
        return found.status;
    data::WorkTable& server = *found.value;
    if (server.eof())
        return 0;
    data::FieldValues values;
    for (int i = 0; i < server.fieldCount(); ++i)
        if (rows.hasField(server.field(i).name))
            values[server.field(i).name] = server.valueAt(server.recno(), i);
    return rows.append(values);
}

}  // namespace staff
