/*
 * These tests check what card::writeHistorySnapshot puts into "vade", where history rows sit
 * beside the employee's row and are told apart by "his" = 1. The fixture stores one filled
 * employee row, loads it into the workspace table and keeps its record number. Each test passes
 * that number to the call, then reads the server's rows back through a separate workspace and
 * compares them with the loaded table or with the stored row. Columns that are meant to differ are
 * left out of the column-by-column comparison and, for the most part, checked one by one.
 */
#include "card/history_snapshot.h"

#include "shell/globals.h"
#include "shell_database_test.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <memory>

namespace {

using testing_support::ShellDatabaseTest;

// The row's bookkeeping marks, which tell nothing about the employee.
const QStringList& workingMarks()
{
    static const QStringList marks{QStringLiteral("zap"), QStringLiteral("vibex"), QStringLiteral("pornom"),
                                   QStringLiteral("kl2"), QStringLiteral("kl"),    QStringLiteral("kl1"),
                                   QStringLiteral("kf"),  QStringLiteral("org")};
    return marks;
}

// True for the columns where a snapshot may rightly differ from its source: its key, its history
// flag, its stamps and the working marks. The comparison loops skip these, so a column added here
// is no longer covered by them.
bool isMark(const QString& field)
{
    static const QStringList marks{QStringLiteral("nono"),   QStringLiteral("his"),    QStringLiteral("datt"),
                                   QStringLiteral("datizm"), QStringLiteral("polizm"), QStringLiteral("user1"),
                                   QStringLiteral("levv")};
    return marks.contains(field) || workingMarks().contains(field);
}

// A value for every column of an employee row, each telling its column apart.
data::FieldValues filledEmployee()
{
    data::FieldValues row;
    // Counts every column, including kinds that get no value, so a number follows the column's
    // position: the third column gets 103.25 as Number, 1003 as Integer or 2001-01-04 as DateText.
    int n = 0;
    for (const data::ColumnDef& c : data::declaredTable(u"vade").columns) {
        const QString field = data::fieldName(c);
        ++n;
        switch (c.kind) {
            case data::ColumnKind::Text:
            case data::ColumnKind::Memo:
                row[field] = QStringLiteral("з") + field;
                break;
            case data::ColumnKind::DateText:
                row[field] = QDate(2001, 1, 1).addDays(n);
                break;
            case data::ColumnKind::DateTimeText:
                row[field] = QDateTime(QDate(2002, 2, 2), QTime(10, 11, 12));
                break;
            case data::ColumnKind::Number:
                row[field] = 100.0 + n + 0.25;
                break;
            case data::ColumnKind::Integer:
                row[field] = 1000 + n;
                break;
            case data::ColumnKind::Logical:
                row[field] = true;
                break;
            default:
                break;
        }
    }
    // These overwrite what the loop gave. The tests look the row up by key 40, and "his" must be
    // false, because the loop's true would make the employee's own row count as a snapshot.
    row[QStringLiteral("nono")] = 40;
    row[QStringLiteral("nfam")] = 7;
    row[QStringLiteral("his")] = false;
    row[QStringLiteral("dokl")] = 0.125;
    row[QStringLiteral("kluvol")] = true;
    return row;
}

class HistorySnapshot : public ShellDatabaseTest {
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        signInAsOfficer();
        ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"vade"), filledEmployee()).ok());
        ASSERT_TRUE(data::zapros(db(), t->ws, u"vade").ok());
        data::WorkTable& vade = t->ws.table(u"vade");
        vade.first();
        recno = vade.recno();
    }

    // The caller owns the returned workspace and must keep it alive as long as it uses a reference
    // to its "rows" table.
    std::unique_ptr<data::Workspace> snapshots() { return serverRows("vade", QStringLiteral("\"his\" = 1"), {}); }

    int recno = 0;
};

TEST_P(HistorySnapshot, CopiesEveryDataColumnAndSetsOnlyItsOwnMarks)
{
    // A second of slack on each side lets a stamp cut to whole seconds pass: a call at
    // 10:00:00.700 stored as 10:00:00 is still after 09:59:59.700.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const data::Status s = card::writeHistorySnapshot(t->ctx, recno);
    ASSERT_TRUE(s.ok()) << s.message().toStdString();
    EXPECT_EQ(t->prompter.shown, QStringList{QStringLiteral("База сотрудников обновляется - ЖДИТЕ!")});

    auto own = snapshots();
    data::WorkTable& rows = own->table(u"rows");
    ASSERT_EQ(rows.viewCount(), 1);
    rows.first();
    const data::WorkTable& vade = t->ws.table(u"vade");
    for (const data::FieldDef& f : rows.fields()) {
        if (isMark(f.name))
            continue;
        EXPECT_EQ(rows.value(f.name), vade.valueAt(recno, f.name)) << f.name.toStdString();
    }
    // The loop only shows that two copies agree; the literal also catches both having lost
    // decimals.
    EXPECT_DOUBLE_EQ(rows.number(u"dokl"), 0.125);
    EXPECT_NE(rows.integer(u"nono"), 40);
    EXPECT_EQ(rows.date(u"datt"), QDate::currentDate());
    const QDateTime moment = rows.dateTime(u"datizm");
    EXPECT_TRUE(moment >= before && moment <= QDateTime::currentDateTime().addSecs(1))
        << moment.toString().toStdString();
    for (const char16_t* who : {u"polizm", u"user1"})
        EXPECT_EQ(rows.text(who), QStringLiteral("kadry"));
    EXPECT_EQ(rows.text(u"levv"), QStringLiteral("3"));
    const data::WorkTable& bridge = t->ws.table(u"vade");
    // One row was loaded in SetUp, so a count of 2 means the call added one to the workspace
    // table, and record 2 below is that row.
    EXPECT_EQ(bridge.recordCount(), 2);  // the bridge row until the register reloads
    for (const QString& mark : workingMarks()) {
        // The source marks must be nonzero, otherwise the zeros expected in the snapshot would not
        // show that they were cleared.
        EXPECT_NE(vade.valueAt(recno, mark).toDouble(), 0) << "the employee's row keeps " << mark.toStdString();
        EXPECT_EQ(rows.value(mark).toDouble(), 0) << mark.toStdString();
        EXPECT_EQ(bridge.valueAt(2, mark).toDouble(), 0) << mark.toStdString();
    }
}

TEST_P(HistorySnapshot, EachSnapshotTakesAKeyOfItsOwnAndTheEmployeeRowStays)
{
    ASSERT_TRUE(card::writeHistorySnapshot(t->ctx, recno).ok());
    ASSERT_TRUE(card::writeHistorySnapshot(t->ctx, recno).ok());
    auto own = snapshots();
    data::WorkTable& rows = own->table(u"rows");
    ASSERT_EQ(rows.viewCount(), 2);
    // The view holds record numbers, which valueAt takes directly, so the current row need not be
    // moved.
    const qint64 first = rows.valueAt(rows.view()[0], u"nono").toLongLong();
    const qint64 second = rows.valueAt(rows.view()[1], u"nono").toLongLong();
    EXPECT_NE(first, second);
    for (int r : rows.view())
        EXPECT_EQ(rows.valueAt(r, u"nfam").toLongLong(), 7);
    testing_support::ShellTestContext reader(db());
    // Exactly one false "his" means the employee's row was neither turned into history nor
    // duplicated by the two calls.
    EXPECT_EQ(reader.column("vade", "his", "nono").count(QVariant(false)), 1);
}

// Another workstation changed a box and dismissed the employee after this one loaded the
// row: the history row is the row as the server holds it, not this workstation's old copy.
TEST_P(HistorySnapshot, CopiesTheRowAsTheServerHoldsItAfterAnotherWorkstationsChange)
{
    const QDate dismissed(2026, 11, 30);
    // This workstation's register marked the row for printing; the server keeps 0 there.
    t->ws.table(u"vade").setValueAt(recno, u"vibex", true);
    t->ws.table(u"vade").setValueAt(recno, u"pornom", 5);
    run(QStringLiteral("UPDATE \"vade\" SET \"vibex\" = 0, \"pornom\" = 0"));
    // Writes straight to the database, leaving the workspace table with the old values, so a
    // snapshot built from that table alone would fail the checks below.
    ASSERT_TRUE(data::updateRow(db(), data::declaredTable(u"vade"), 40,
                                {{QStringLiteral("family"), QStringLiteral("Сменённая")},
                                 {QStringLiteral("duvol"), dismissed},
                                 {QStringLiteral("kluvol"), false}})
                    .ok());
    ASSERT_TRUE(card::writeHistorySnapshot(t->ctx, recno).ok());

    auto own = snapshots();
    data::WorkTable& history = own->table(u"rows");
    ASSERT_EQ(history.viewCount(), 1);
    history.first();
    auto stored = serverRows("vade", QStringLiteral("\"nono\" = ?"), {40});
    data::WorkTable& employee = stored->table(u"rows");
    ASSERT_EQ(employee.viewCount(), 1);
    employee.first();
    EXPECT_EQ(history.text(u"family"), QStringLiteral("Сменённая"));
    EXPECT_EQ(history.date(u"duvol"), dismissed);
    for (const data::FieldDef& f : history.fields()) {
        if (isMark(f.name))
            continue;
        EXPECT_EQ(history.value(f.name), employee.value(f.name)) << f.name.toStdString();
    }
    // and the card's row shows that state too, keeping its own working marks
    EXPECT_EQ(t->ws.table(u"vade").valueAt(recno, u"family").toString(), QStringLiteral("Сменённая"));
    // The server holds 0 in both marks, so true and 5 surviving here shows that the refresh of the
    // row passes over them.
    EXPECT_EQ(t->ws.table(u"vade").valueAt(recno, u"vibex").toBool(), true);
    EXPECT_EQ(t->ws.table(u"vade").valueAt(recno, u"pornom").toLongLong(), 5);
}

// A row another workstation deleted gives no history row of it.
TEST_P(HistorySnapshot, AnEmployeeRowDeletedElsewhereWritesNoSnapshot)
{
    // Only the stored row goes; the workspace table still has the record, so recno stays a valid
    // argument and the failure has to come from the database's side.
    run(QStringLiteral("DELETE FROM \"vade\" WHERE \"nono\" = ?"), {40});
    const data::Status s = card::writeHistorySnapshot(t->ctx, recno);
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(serverCount("vade", QStringLiteral("\"his\" = 1"), {}), 0);
}

// TEST_P bodies run only for an instantiated suite, so the tests above depend on this line.
SHTATORIA_ON_EACH_DATABASE(HistorySnapshot);

}  // namespace
