/*
 * Checks how addScanRow numbers, names and stores an employee's scans. The add helper sends one
 * scan and server reads the whole fpas table back in key order, so the tests compare what the
 * database holds and not just what the call returned. Numbers run separately for each employee and
 * go on from the highest one still standing.
 */
#include "card/scan_rows.h"

#include "data/connection/connection.h"
#include "data/rows/file_store.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "test_databases.h"

#include <QTemporaryDir>

namespace {

using testing_support::OnEachDatabase;

// Employees 7 and 8, no scan of either yet; files kept in the rows (no file tables).
class ScanRows : public OnEachDatabase {
protected:
    void SetUp() override
    {
        OnEachDatabase::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // The key is ten times the employee number, 70 for employee 7, so a row that took the key
        // for the number would show up in the results.
        for (int employee : {7, 8})
            ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"vade"),
                                        {{QStringLiteral("nono"), employee * 10}, {QStringLiteral("nfam"), employee}})
                            .ok());
    }
    data::Result<qint64> add(qint64 employee, const char* title, const QByteArray& bytes)
    {
        // The store is made anew for each call and carries nothing over, so the numbering has to
        // come from the database.
        data::FileStore store(db(), 0, folder.path());
        // The letter and the picked file's extension go into the stored name: employee 7 with
        // number 1 gives file7p1.jpg. The folder part of the path is dropped.
        return card::addScanRow(db(), store, kind, employee, QLatin1Char('p'), QString::fromUtf8(title),
                                {bytes, QStringLiteral("/home/hr/scan.jpg")});
    }
    // The server's rows as "employee:dopn:pdf:nam:bytes", in key order.
    QStringList server()
    {
        data::Connection c = db().connect();
        auto rows = data::select(c, QStringLiteral("сканы"), QStringLiteral("SELECT * FROM \"fpas\" ORDER BY \"nono\""),
                                 {}, &data::declaredTable(u"fpas"));
        EXPECT_TRUE(rows.ok()) << rows.status.message().toStdString();
        QStringList out;
        data::WorkTable& t = *rows.value;
        for (t.first(); !t.eof(); t.next())
            out << QStringLiteral("%1:%2:%3:%4:%5")
                       .arg(t.value(u"nn").toString(), t.value(u"dopn").toString(), t.value(u"pdf").toString().trimmed(),
                            t.value(u"nam").toString().trimmed(), QString::fromLatin1(t.value(u"foto0").toByteArray()));
        return out;
    }
    QTemporaryDir folder;
    sections::RowFileKind kind = card::scanFileKind(QStringLiteral("fpas"));
};

TEST_P(ScanRows, FilesAreNumberedPerEmployeeAndANumberIsNotReusedWhileALaterOneStands)
{
    ASSERT_TRUE(add(7, " Разворот ", "page one").ok());
    ASSERT_TRUE(add(7, "Прописка", "page two").ok());
    ASSERT_TRUE(add(8, "Разворот", "his page").ok());
    EXPECT_EQ(server(), (QStringList{QStringLiteral("7:1:file7p1.jpg:Разворот:page one"),
                                     QStringLiteral("7:2:file7p2.jpg:Прописка:page two"),
                                     QStringLiteral("8:1:file8p1.jpg:Разворот:his page")}));
    {
        // The row is deleted directly, without addScanRow taking part, and the connection goes out
        // of scope before the next scan is added.
        data::Connection c = db().connect();
        ASSERT_TRUE(data::exec(c, QStringLiteral("другое рабочее место"),
                               QStringLiteral("DELETE FROM \"fpas\" WHERE \"pdf\" = ?"), {QStringLiteral("file7p1.jpg")})
                        .ok());
    }
    // Employee 7 now has one row, number 2. Counting rows would give 2 again and repeat
    // file7p2.jpg, while going on from the highest gives 3.
    const data::Result<qint64> third = add(7, "Семья", "page three");
    ASSERT_TRUE(third.ok()) << third.status.message().toStdString();
    EXPECT_EQ(server().last(), QStringLiteral("7:3:file7p3.jpg:Семья:page three"));
}

// An employee another workstation deleted gets no row, no number and no file.
TEST_P(ScanRows, ARowThatCannotBeAddedLeavesNothing)
{
    // SetUp inserts only 7 and 8, so employee 9 has no row in vade and the scan has nobody to
    // belong to.
    const data::Result<qint64> added = add(9, "Разворот", "page");
    EXPECT_FALSE(added.ok());
    EXPECT_TRUE(server().isEmpty());
}

SHTATORIA_ON_EACH_DATABASE(ScanRows);

}  // namespace
