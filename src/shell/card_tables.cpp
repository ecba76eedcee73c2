#include "shell/card_tables.h"

#include "data/rows/card_block.h"
#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"

namespace shell {

const QStringList& editCardTables()
{
    static const QStringList tables = {
        QStringLiteral("namnad"),  QStringLiteral("chbas"),  QStringLiteral("ldds"),  QStringLiteral("insa1"),
        QStringLiteral("trudog"),  QStringLiteral("prikj"),  QStringLiteral("prikjko"), QStringLiteral("intsta"),
        QStringLiteral("znap1"),   QStringLiteral("dop2"),   QStringLiteral("videos"),
    };
    return tables;
}

namespace {

data::Status loadEarlierPeriods(data::Connection& connection, data::Workspace& workspace)
{
    const data::TableDef* intsta = data::findTable(u"intsta");
    if (!intsta)
        return data::Status::failure(QStringLiteral("чтение данных (insa1)"),
                                     QStringLiteral("таблица intsta не описана в схеме базы"));
    if (data::Status s = data::loadWhere(connection, workspace, *intsta, QString(), {}, QStringLiteral("insa1")); !s)
        return s;
    data::WorkTable& insa1 = workspace.table(u"insa1");
    insa1.defineTag(QStringLiteral("1"), [](const data::WorkTable& t, int a, int b) {
        return t.valueAt(a, u"dat1").toDate() > t.valueAt(b, u"dat1").toDate();
    });
    insa1.setOrder(QStringLiteral("1"));
    insa1.first();
    return {};
}

}  // namespace

data::Status loadCardTables(data::Connection& connection, data::Workspace& workspace, bool editCard)
{
    if (editCard)
        for (const QString& table : editCardTables()) {
            data::Status s = table == QLatin1String("insa1") ? loadEarlierPeriods(connection, workspace)
                                                              : data::zapros0h(connection, workspace, table);
            if (!s)
                return s;
        }
    return data::loadCardBlock(connection, workspace);
}

}  // namespace shell
