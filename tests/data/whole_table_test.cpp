/*
 * Inserts three rows and reads them back with readWholeTable, on each database the parameterised
 * fixture runs against.
 */
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"

#include "test_databases.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using testing_support::OnEachDatabase;

class WholeTable : public OnEachDatabase {};

// Every row, each date text read as a date, in a table that belongs to no workspace.
TEST_P(WholeTable, GivesEveryRowWithItsDeclaredKinds)
{
    const data::TableDef& medk = data::declaredTable(u"medk");
    // Keys 1 and 2 share nn 7 and key 3 has 8, so two rows alike in nn must both come back, told
    // apart by their dates.
    for (int key : {1, 2, 3})
        ASSERT_TRUE(data::insertRow(db(), medk,
                                    {{QStringLiteral("nono"), key}, {QStringLiteral("nn"), key == 3 ? 8 : 7},
                                     {QStringLiteral("nach"), QDate(2024, 1, key)}})
                        .ok());
    const auto rows = data::readWholeTable(db(), medk);
    ASSERT_TRUE(rows.ok()) << rows.status.message().toStdString();
    QStringList seen;
    for (int recno : rows.value->view())
        seen << QStringLiteral("%1 %2").arg(rows.value->valueAt(recno, u"nn").toLongLong())
                    .arg(rows.value->valueAt(recno, u"nach").toDate().toString(u"dd.MM.yyyy"));
    // No order is asked of the read, so the lines are sorted before comparing; as text, 7
    // 01.01.2024 comes before 7 02.01.2024.
    seen.sort();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("7 01.01.2024"), QStringLiteral("7 02.01.2024"),
                                 QStringLiteral("8 03.01.2024")}));
}

SHTATORIA_ON_EACH_DATABASE(WholeTable);

}  // namespace
