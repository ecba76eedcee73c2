#include "card/additional_record.h"

#include "data/connection.h"
#include "data/schema.h"
#include "data/statements.h"
#include "data/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"

#include <QDate>

namespace card {

namespace {

const QString purpose()
{
    return QStringLiteral("запись дополнительных сведений сотрудника");
}

data::FieldValues newRecord(qint64 employee, const QDate& hired)
{
    const QString empty;
    return {
        {QStringLiteral("nfam"), employee},      {QStringLiteral("sgoda"), 0},
        {QStringLiteral("sdati"), empty},        {QStringLiteral("smenna"), 0},
        {QStringLiteral("datsmenn"), hired},     {QStringLiteral("vred"), empty},
        {QStringLiteral("instb"), empty},        {QStringLiteral("inspg"), empty},
        {QStringLiteral("ztru"), 0},             {QStringLiteral("ztrudat"), empty},
        {QStringLiteral("zpredost"), 0},         {QStringLiteral("zpredostdat"), empty},
        {QStringLiteral("statuvol"), empty},
    };
}

data::FieldValues blankedColumns()
{
    data::FieldValues out;
    for (const char* field : {"dvodit", "katvodit", "dzasel", "vnam", "vnom", "vkem", "vdat", "vdsnat", "vdsved",
                              "vnsved", "vdsvedu", "vnsvedu"})
        out[QString::fromLatin1(field)] = QString();
    return out;
}

}  // namespace

data::Status ensureAdditionalRecord(shell::Context& ctx, bool blanking)
{
    data::WorkTable& vade = ctx.ws.table(u"vade");
    vade.go(ctx.g.nomrec);
    const qint64 employee = vade.integer(u"nfam");
    const QDate hired = vade.date(u"dattru");

    data::WorkTable& sotrdop = ctx.ws.table(u"sotrdop");
    sotrdop.clearFilter();
    const int nfam = sotrdop.fieldIndex(u"nfam");
    const auto ofEmployee = [nfam, employee](const data::WorkTable& t, int recno) {
        return t.valueAt(recno, nfam).toLongLong() == employee;
    };
    if (sotrdop.locate(ofEmployee))
        return {};

    const data::TableDef& table = data::declaredTable(u"sotrdop");
    {
        data::Connection c = ctx.db.connect();
        data::Transaction t(c);
        if (data::Status s = t.begin(purpose()); !s)
            return s;
        if (data::Status s = data::insertRow(c, table, newRecord(employee, hired)); !s)
            return s;
        // The table's key is the employee number: the update reaches this employee's row only.
        if (blanking)
            if (data::Status s = data::updateRow(c, table, employee, blankedColumns()); !s)
                return s;
        if (data::Status s = t.commit(purpose()); !s)
            return s;
    }
    sotrdop.append({{QStringLiteral("nfam"), employee}, {QStringLiteral("datsmenn"), hired}});
    vade.go(ctx.g.nomrec);
    return {};
}

}  // namespace card
