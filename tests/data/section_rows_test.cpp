#include "data/rows/loaders.h"
#include "data/rows/section_rows.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"

#include "test_databases.h"

#include <gtest/gtest.h>

namespace {

using testing_support::OnEachDatabase;

class SectionRows : public OnEachDatabase {
protected:
    // Employees 5, 6 and 7, whose rows the tests add.
    void SetUp() override
    {
        OnEachDatabase::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        for (qint64 nfam : {5, 6, 7})
            ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"vade"),
                                        {{QStringLiteral("nono"), nfam * 10}, {QStringLiteral("nfam"), nfam}})
                            .ok());
    }

    data::SectionRow row(const char* table, qint64 employee, const QString& text = {})
    {
        data::SectionRow r;
        r.table = data::findTable(QString::fromLatin1(table));
        r.employee = employee;
        r.organisation = 3;
        if (!text.isEmpty())
            r.values[QStringLiteral("svedpov")] = text;
        return r;
    }

    data::WorkTable& loaded(const char* table)
    {
        EXPECT_TRUE(data::zapros(db(), ws, QString::fromLatin1(table)).ok());
        return ws.table(QString::fromLatin1(table));
    }

    // "nn nn1 nono" of every server row of the table, in key order.
    QStringList serverRows(const char* table)
    {
        data::Connection c = db().connect();
        auto r = data::select(c, QStringLiteral("rows"),
                              QStringLiteral("SELECT \"nn\", \"nn1\", \"nono\" FROM \"") + QLatin1String(table)
                                  + QStringLiteral("\" ORDER BY \"nono\""));
        EXPECT_TRUE(r.ok()) << r.status.message().toStdString();
        QStringList out;
        for (int recno : r.value->view())
            out << QStringLiteral("%1 %2 %3")
                       .arg(r.value->valueAt(recno, 0).toLongLong())
                       .arg(r.value->valueAt(recno, 1).toLongLong())
                       .arg(r.value->valueAt(recno, 2).toLongLong());
        return out;
    }

    data::Status run(const QString& sql)
    {
        data::Connection c = db().connect();
        return data::exec(c, QStringLiteral("test step"), sql, {}, data::ZeroRows::Allowed);
    }

    data::Workspace ws;
};

// Numbers are not closed up: after a middle row is deleted the next row is still the
// largest + 1, counted within the employee alone; the key comes from the table's counter.
TEST_P(SectionRows, OrdinalIsTheEmployeesLargestPlusOneAndTheKeyComesFromTheCounter)
{
    ASSERT_TRUE(run(QStringLiteral("INSERT INTO \"lnpovkv\" (\"pn\", \"pn1\") VALUES (40, 1)")).ok());
    data::WorkTable& rows = loaded("povkv");
    for (qint64 employee : {5, 5, 5, 6}) {
        auto added = data::addSectionRow(db(), row("povkv", employee), &rows);
        ASSERT_TRUE(added.ok()) << added.status.message().toStdString();
    }
    EXPECT_EQ(serverRows("povkv"), (QStringList{u"5 1 41"_qs, u"5 2 42"_qs, u"5 3 43"_qs, u"6 1 44"_qs}));
    ASSERT_TRUE(run(QStringLiteral("DELETE FROM \"povkv\" WHERE \"nono\" = 42")).ok());

    auto added = data::addSectionRow(db(), row("povkv", 5, u"Курсы"_qs), &rows);
    ASSERT_TRUE(added.ok()) << added.status.message().toStdString();
    EXPECT_EQ(added.value.ordinal, 4);
    EXPECT_EQ(added.value.key, 45);
    EXPECT_EQ(serverRows("povkv").last(), u"5 4 45"_qs);
    // The working row is the new current row, with what the server row got.
    EXPECT_EQ(rows.value(u"nono").toLongLong(), 45);
    EXPECT_EQ(rows.value(u"nn1").toLongLong(), 4);
    EXPECT_EQ(rows.value(u"svedpov").toString(), u"Курсы"_qs);
    EXPECT_EQ(rows.viewCount(), 5);
}

// The organisation goes into nfil where the table has the column, so the start-up
// reminders find the row; a table without it takes the row all the same.
TEST_P(SectionRows, OrganisationIsStoredWhereTheTableHasIt)
{
    for (const char* table : {"povkv", "semja"}) {
        SCOPED_TRACE(table);
        data::WorkTable& rows = loaded(table);
        auto added = data::addSectionRow(db(), row(table, 7), &rows);
        ASSERT_TRUE(added.ok()) << added.status.message().toStdString();
        EXPECT_EQ(added.value.key, 1);
        EXPECT_EQ(added.value.ordinal, 1);
        if (QByteArray(table) == "povkv") {
            data::WorkTable& reread = loaded(table);
            EXPECT_EQ(reread.valueAt(reread.view().front(), u"nfil").toLongLong(), 3);
            EXPECT_EQ(ws.table(u"povkv"_qs).viewCount(), 1);
        }
    }
}

// A refused INSERT or follow-up leaves neither a server row nor a working row; a follow-up
// that succeeds is committed with the row.
TEST_P(SectionRows, NothingIsLeftOfARowWhoseWritesFailed)
{
    enum class Failing { Insert, FollowUp, Nothing };
    struct Case {
        const char* name;
        Failing failing;
    };
    for (const Case& k : {Case{"insert refused", Failing::Insert}, Case{"follow-up refused", Failing::FollowUp},
                          Case{"follow-up taken", Failing::Nothing}}) {
        SCOPED_TRACE(k.name);
        ASSERT_TRUE(run(QStringLiteral("DELETE FROM \"povkv\"")).ok());
        ASSERT_TRUE(run(QStringLiteral("DELETE FROM \"lnpovkv\"")).ok());
        ASSERT_TRUE(run(QStringLiteral("INSERT INTO \"lnpovkv\" (\"pn\", \"pn1\") VALUES (10, 1)")).ok());
        // A row of another employee already holding key 11 makes the new row's INSERT fail.
        const qint64 blocking = k.failing == Failing::Insert ? 11 : 99;
        ASSERT_TRUE(run(QStringLiteral("INSERT INTO \"povkv\" (\"nn\", \"nn1\", \"nono\") VALUES (8, 1, %1)").arg(blocking)).ok());
        data::WorkTable& rows = loaded("povkv");
        const int current = rows.recno();

        const data::SectionFollowUp followUp = [&](data::Connection& c, const data::SectionRowNumbers& numbers) {
            if (k.failing == Failing::FollowUp)
                return data::Status::failure(QStringLiteral("follow-up"), QStringLiteral("refused"));
            return data::updateRow(c, *data::findTable(u"povkv"), numbers.key, {{QStringLiteral("zak"), true}});
        };
        auto added = data::addSectionRow(db(), row("povkv", 5), &rows, followUp);

        if (k.failing == Failing::Nothing) {
            ASSERT_TRUE(added.ok()) << added.status.message().toStdString();
            EXPECT_EQ(serverRows("povkv"), (QStringList{u"5 1 11"_qs, u"8 1 99"_qs}));
            data::WorkTable& reread = loaded("povkv");
            ASSERT_TRUE(reread.locate([](const data::WorkTable& t, int recno) { return t.valueAt(recno, u"nono").toLongLong() == 11; }));
            EXPECT_TRUE(reread.value(u"zak").toBool());
            continue;
        }
        EXPECT_FALSE(added.ok());
        EXPECT_EQ(serverRows("povkv"), QStringList{u"8 1 %1"_qs.arg(blocking)});
        EXPECT_EQ(rows.viewCount(), 1);
        EXPECT_EQ(rows.recno(), current);
    }
}

// An employee another workstation deleted meanwhile (only a history snapshot of them left)
// gets no row: the user is told the record is gone, and neither the server nor the working
// table has an orphan. The employee row is held while the row is added.
TEST_P(SectionRows, NoRowIsAddedForAnEmployeeDeletedElsewhere)
{
    ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"vade"),
                                {{QStringLiteral("nono"), 51}, {QStringLiteral("nfam"), 5}, {QStringLiteral("his"), true}})
                    .ok());
    data::WorkTable& rows = loaded("povkv");
    ASSERT_TRUE(run(QStringLiteral("DELETE FROM \"vade\" WHERE \"nono\" = 50")).ok());

    auto added = data::addSectionRow(db(), row("povkv", 5, u"Курсы"_qs), &rows);
    EXPECT_FALSE(added.ok());
    EXPECT_TRUE(added.status.rowGone());
    EXPECT_TRUE(added.status.message().contains(u"Запись удалена с другого рабочего места"_qs))
        << added.status.message().toStdString();
    EXPECT_TRUE(serverRows("povkv").isEmpty());
    EXPECT_EQ(rows.viewCount(), 0);

    // Another employee still there is served as before.
    ASSERT_TRUE(data::addSectionRow(db(), row("povkv", 6), &rows).ok());
    EXPECT_EQ(serverRows("povkv").size(), 1);
}

// A deletion's own writes and its DELETE stand or fall together: a refused write keeps the
// row, and a row another workstation deleted meanwhile takes back the write made for it.
TEST_P(SectionRows, ADeletionAndItsWritesStandOrFallTogether)
{
    ASSERT_TRUE(run(QStringLiteral("INSERT INTO \"povkv\" (\"nn\", \"nn1\", \"nono\") VALUES (5, 1, 11), (5, 2, 12), (6, 1, 13)")).ok());
    const data::TableDef& povkv = *data::findTable(u"povkv");
    // Marks the employee's other row, as a stored file's removal would change another table.
    const auto markOther = [&](data::Connection& c) {
        return data::updateRow(c, povkv, 12, {{QStringLiteral("zak"), true}});
    };
    const auto marked = [&] {
        data::WorkTable& rows = loaded("povkv");
        return rows.locate([](const data::WorkTable& t, int recno) { return t.valueAt(recno, u"nono").toLongLong() == 12; })
               && rows.value(u"zak").toBool();
    };

    const data::Status refused = data::deleteSectionRow(db(), povkv, 11, [](data::Connection&) {
        return data::Status::failure(QStringLiteral("stored file"), QStringLiteral("refused"));
    });
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(serverRows("povkv"), (QStringList{u"5 1 11"_qs, u"5 2 12"_qs, u"6 1 13"_qs}));

    ASSERT_TRUE(run(QStringLiteral("DELETE FROM \"povkv\" WHERE \"nono\" = 11")).ok());
    const data::Status gone = data::deleteSectionRow(db(), povkv, 11, markOther);
    EXPECT_TRUE(gone.rowGone());
    EXPECT_FALSE(marked());

    ASSERT_TRUE(data::deleteSectionRow(db(), povkv, 13).ok());
    ASSERT_TRUE(data::deleteSectionRow(db(), povkv, 12, [](data::Connection&) { return data::Status(); }).ok());
    EXPECT_TRUE(serverRows("povkv").isEmpty());
}

SHTATORIA_ON_EACH_DATABASE(SectionRows);

}  // namespace
