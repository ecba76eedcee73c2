#include "register/companion_rows.h"

#include "data/loaders.h"
#include "data/schema.h"
#include "data/statements.h"
#include "data/values.h"
#include "data/workspace.h"

#include <stdexcept>

namespace reg {

namespace {

const data::TableDef& declared(QStringView name)
{
    const data::TableDef* t = data::findTable(name);
    if (!t)
        throw std::logic_error("undeclared table " + name.toString().toStdString());
    return *t;
}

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

data::FieldValues sotrdopTemplate(qint64 nfam, const QDate& hireDate)
{
    data::FieldValues row;
    for (const data::ColumnDef& column : declared(u"sotrdop").columns)
        row[data::fieldName(column)] = data::blankValue(data::fieldKind(column.kind));
    row[QStringLiteral("nfam")] = nfam;
    row[QStringLiteral("datsmenn")] = hireDate;
    return row;
}

}  // namespace

data::Status ensureCompanionRows(data::Connection& connection, qint64 nfam, const QDate& hireDate, bool withFileRow)
{
    const data::TableDef& sotrdop = declared(u"sotrdop");
    auto have = exists(connection, sotrdop, nfam);
    if (!have.ok())
        return have.status;
    if (!have.value)
        if (data::Status s = data::insertRow(connection, sotrdop, sotrdopTemplate(nfam, hireDate)); !s)
            return s;
    if (!withFileRow)
        return {};
    const data::TableDef& filesotr = declared(u"filesotr");
    have = exists(connection, filesotr, nfam);
    if (!have.ok())
        return have.status;
    if (have.value)
        return {};
    return data::insertRow(connection, filesotr, {{QStringLiteral("nom"), nfam}});
}

data::Result<int> ensureSotrdopRow(data::Database& db, data::Workspace& ws, qint64 nfam, const QDate& hireDate)
{
    data::WorkTable& rows = ws.table(u"sotrdop");
    // Any live row counts, whatever filter the table stands under.
    for (int recno = 1; recno <= rows.recordCount(); ++recno)
        if (!rows.isDeleted(recno) && rows.valueAt(recno, u"nfam").toLongLong() == nfam)
            return {recno, {}};

    data::Connection connection = db.connect();
    if (!connection.isOpen())
        return {0, data::Status::failure(QStringLiteral("соединение с базой данных"), connection.error())};
    if (data::Status s = ensureCompanionRows(connection, nfam, hireDate, false); !s)
        return {0, s};
    return {rows.append(sotrdopTemplate(nfam, hireDate)), {}};
}

}  // namespace reg
