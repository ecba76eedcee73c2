#include "card/history_snapshot.h"

#include "data/connection/connection.h"
#include "data/rows/counter.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

#include <QDateTime>

namespace card {

namespace {

// The row's bookkeeping marks, not the employee's data: the register's print selection and
// running number, the jubilee mark, the creation mark and the flags nothing reads. A snapshot
// starts them at 0 rather than carrying whatever the employee row had.
bool isWorkingMark(QStringView field)
{
    for (QStringView mark : {u"vibex", u"pornom", u"kl2", u"zap", u"kl", u"kl1", u"kf", u"org"})
        if (field == mark)
            return true;
    return false;
}

}  // namespace

data::Status writeHistorySnapshot(shell::Context& ctx, int vadeRecno)
{
    ctx.prompter.message(QStringLiteral("База сотрудников обновляется - ЖДИТЕ!"), 0.5);

    data::WorkTable& vade = ctx.ws.table(u"vade");
    if (!vade.go(vadeRecno))
        return data::Status::failure(QStringLiteral("запись истории сотрудника"),
                                     QStringLiteral("строка сотрудника не найдена"));
    const data::TableDef& table = data::declaredTable(u"vade");

    const data::Result<qint64> key = data::drawNumber(ctx.db, QStringLiteral("lnsotr"));
    if (!key)
        return key.status;

    const QDateTime now = QDateTime::currentDateTime();
    const data::FieldValues marks{
        {QStringLiteral("nono"), key.value},
        {QStringLiteral("his"), true},
        {QStringLiteral("datt"), now.date()},
        {QStringLiteral("datizm"), now},
        {QStringLiteral("polizm"), ctx.g.usid},
        {QStringLiteral("user1"), ctx.g.usid},
        {QStringLiteral("levv"), ctx.g.lev},
    };
    data::FieldValues values;
    for (const data::ColumnDef& column : table.columns) {
        const QString field = data::fieldName(column);
        if (const auto mark = marks.find(field); mark != marks.end())
            values[field] = mark->second;
        else if (isWorkingMark(field))
            values[field] = 0;
        else if (vade.hasField(field))
            values[field] = vade.valueAt(vadeRecno, field);
    }

    if (data::Status s = data::insertRow(ctx.db, table, values); !s)
        return s;

    std::map<QString, QVariant> row(values.begin(), values.end());
    const int kept = vade.recno();
    vade.append(row);
    vade.go(kept);
    return {};
}

}  // namespace card
