#include "card/history_snapshot.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/rows/one_transaction.h"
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

QString purpose()
{
    return QStringLiteral("запись истории сотрудника");
}

}  // namespace

data::Status writeHistorySnapshot(shell::Context& ctx, int vadeRecno)
{
    ctx.prompter.message(QStringLiteral("База сотрудников обновляется - ЖДИТЕ!"), 0.5);

    data::WorkTable& vade = ctx.ws.table(u"vade");
    if (!vade.go(vadeRecno))
        return data::Status::failure(purpose(), QStringLiteral("строка сотрудника не найдена"));
    const data::TableDef& table = data::declaredTable(u"vade");
    const QString keyField = QString::fromLatin1(table.key);
    const QVariant employeeKey = vade.valueAt(vadeRecno, keyField);

    const data::Result<qint64> key = data::drawNumber(ctx.db, QStringLiteral("lnsotr"));
    if (!key)
        return key.status;

    const QDateTime now = QDateTime::currentDateTime();
    const data::FieldValues marks{
        {keyField, key.value},
        {QStringLiteral("his"), true},
        {QStringLiteral("datt"), now.date()},
        {QStringLiteral("datizm"), now},
        {QStringLiteral("polizm"), ctx.g.usid},
        {QStringLiteral("user1"), ctx.g.usid},
        {QStringLiteral("levv"), ctx.g.lev},
    };
    // The snapshot copies the row as the server holds it, held against other workstations'
    // writes until the copy is in: the working row may be older than a change another
    // workstation saved meanwhile, and a history row must show a state the employee had.
    QStringList columns;
    for (const data::ColumnDef& column : table.columns)
        columns << data::Dialect::quote(QString::fromLatin1(column.name));
    const QString condition = data::Dialect::quote(keyField) + QStringLiteral(" = ?");
    data::FieldValues values;
    data::Connection connection = ctx.db.connect();
    const data::Status s = data::inOneTransaction(connection, purpose(), [&](data::Connection& c) -> data::Status {
        if (data::Status locked = c.dialect().lockRows(c, purpose(), QStringLiteral("vade"), condition, {employeeKey});
            !locked)
            return locked;
        auto stored = data::select(c, purpose(),
                                   QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
                                       + QStringLiteral(" FROM ") + data::Dialect::quote(QStringLiteral("vade"))
                                       + QStringLiteral(" WHERE ") + condition,
                                   {employeeKey}, &table);
        if (!stored.ok())
            return stored.status;
        if (stored.value->viewCount() == 0)
            return data::Status::rowGone(purpose());
        const data::WorkTable& row = *stored.value;
        const int at = row.view().front();
        for (const data::ColumnDef& column : table.columns) {
            const QString field = data::fieldName(column);
            if (const auto mark = marks.find(field); mark != marks.end())
                values[field] = mark->second;
            else if (isWorkingMark(field))
                values[field] = 0;
            else if (row.hasField(field))
                values[field] = row.valueAt(at, field);
        }
        // The card shows what the server holds from now on; the row's working marks (the
        // register's selection and running number) are this workstation's own.
        for (int i = 0; i < row.fieldCount(); ++i)
            if (const QString& field = row.field(i).name; vade.hasField(field) && !isWorkingMark(field))
                vade.setValueAt(vadeRecno, field, row.valueAt(at, i));
        return data::insertRow(c, table, values);
    });
    connection.close();
    if (!s)
        return s;

    std::map<QString, QVariant> row(values.begin(), values.end());
    const int kept = vade.recno();
    vade.append(row);
    vade.go(kept);
    return {};
}

}  // namespace card
