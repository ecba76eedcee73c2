#include "data/archive/restore_steps.h"
#include "data/tables/schema.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using data::ColumnKind;
using namespace data::restore_detail;

// The side database is named after the live one, so that the next restore or start finds
// what a restore killed midway left there; its drop is harmless when there is none, and the
// name is written as a literal and as a name whatever it holds.
TEST(MsSqlRestoreSide, IsNamedAfterTheLiveDatabaseAndDroppedOnlyWhenThere)
{
    const struct {
        const char* live;
        QStringList drop;
    } cases[] = {
        {"kadry",
         {QStringLiteral("IF DB_ID(N'kadry_shtatoria_restore') IS NOT NULL ALTER DATABASE \"kadry_shtatoria_restore\" "
                         "SET SINGLE_USER WITH ROLLBACK IMMEDIATE"),
          QStringLiteral("IF DB_ID(N'kadry_shtatoria_restore') IS NOT NULL DROP DATABASE \"kadry_shtatoria_restore\"")}},
        {" kadry ",
         {QStringLiteral("IF DB_ID(N'kadry_shtatoria_restore') IS NOT NULL ALTER DATABASE \"kadry_shtatoria_restore\" "
                         "SET SINGLE_USER WITH ROLLBACK IMMEDIATE"),
          QStringLiteral("IF DB_ID(N'kadry_shtatoria_restore') IS NOT NULL DROP DATABASE \"kadry_shtatoria_restore\"")}},
        {"o'k\"db",
         {QStringLiteral("IF DB_ID(N'o''k\"db_shtatoria_restore') IS NOT NULL ALTER DATABASE \"o'k\"\"db_shtatoria_restore\" "
                         "SET SINGLE_USER WITH ROLLBACK IMMEDIATE"),
          QStringLiteral("IF DB_ID(N'o''k\"db_shtatoria_restore') IS NOT NULL DROP DATABASE \"o'k\"\"db_shtatoria_restore\"")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.live);
        EXPECT_EQ(msSqlDropSide(QString::fromUtf8(c.live)), c.drop);
    }
    EXPECT_EQ(msSqlSideDatabase(QStringLiteral(" kadry ")), QStringLiteral("kadry_shtatoria_restore"));
}

// An older archive's table lacks a column a later version added: the copy names only the
// columns the side table has, in the declaration's order, so that the live table's default
// fills the one it lacks; a column of the side table in another case is the declared one.
TEST(MsSqlRestoreCopy, NamesTheDeclaredColumnsTheArchiveHasAndLeavesTheAddedOnesToTheirDefaults)
{
    const data::TableDef events{"sobit",
                                {{"nono", ColumnKind::Integer},
                                 {"nfam", ColumnKind::Integer},
                                 data::addedLater({"sobyt", ColumnKind::Text}),
                                 {"dat", ColumnKind::DateText}},
                                "nono"};
    const struct {
        const char* name;
        QStringList side;
        QString statement;
    } cases[] = {
        {"this version's archive", {QStringLiteral("nono"), QStringLiteral("nfam"), QStringLiteral("sobyt"), QStringLiteral("dat")},
         QStringLiteral("INSERT INTO \"sobit\" (\"nono\", \"nfam\", \"sobyt\", \"dat\") SELECT \"nono\", \"nfam\", \"sobyt\", \"dat\" "
                        "FROM \"kadry_shtatoria_restore\".\"dbo\".\"sobit\"")},
        {"an older archive", {QStringLiteral("nono"), QStringLiteral("nfam"), QStringLiteral("dat")},
         QStringLiteral("INSERT INTO \"sobit\" (\"nono\", \"nfam\", \"dat\") SELECT \"nono\", \"nfam\", \"dat\" "
                        "FROM \"kadry_shtatoria_restore\".\"dbo\".\"sobit\"")},
        {"another order and case", {QStringLiteral("DAT"), QStringLiteral("Nono"), QStringLiteral("nfam")},
         QStringLiteral("INSERT INTO \"sobit\" (\"nono\", \"nfam\", \"dat\") SELECT \"nono\", \"nfam\", \"dat\" "
                        "FROM \"kadry_shtatoria_restore\".\"dbo\".\"sobit\"")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(msSqlCopyRows(events, c.side, QStringLiteral("kadry_shtatoria_restore"), QStringLiteral("dbo")), c.statement);
    }
}

// The same on a declared table: an archive of vade made before the mark that the salary
// history was begun (oklnach) was added copies every column but that one.
TEST(MsSqlRestoreCopy, AnOlderEmployeeTableLeavesOutOnlyTheColumnAddedLater)
{
    const data::TableDef& vade = data::declaredTable(u"vade");
    QStringList older;
    for (const data::ColumnDef& c : vade.columns)
        if (qstrcmp(c.name, "oklnach") != 0)
            older << QString::fromLatin1(c.name);
    const QString statement = msSqlCopyRows(vade, older, QStringLiteral("kadry_shtatoria_restore"), QStringLiteral("dbo"));
    EXPECT_FALSE(statement.contains(QStringLiteral("oklnach"))) << statement.toStdString();
    EXPECT_TRUE(statement.startsWith(QStringLiteral("INSERT INTO \"vade\" (\"nono\", \"nfam\", "))) << statement.toStdString();
    EXPECT_EQ(statement.count(QStringLiteral("\"family\"")), 2);
}

}  // namespace
