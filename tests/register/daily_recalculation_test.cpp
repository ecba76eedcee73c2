/*
 * Checks the once-a-day recalculation of length-of-service texts in `vade`, which is guarded by
 * the day stored in `ldds`. Each test plants rows with recognisable old texts, sets the stored
 * day, calls `runDailyCheck` with a fixed date and compares the server columns, the stored day and
 * the messages shown. The return value tells whether this call recalculated. Setup writes go
 * through separate connections and not through the workspace, so tests that change tables between
 * rounds close the working tables first. The cases also cover a refused write and a second
 * workstation holding the day.
 */
#include "register/daily_recalculation.h"

#include "data/connection/connection.h"
#include "data/rows/loaders.h"
#include "data/rows/row_writer.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/values.h"
#include "shell_database_test.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

using testing_support::ShellDatabaseTest;

// An empty string gives an invalid date, which `addRow` relies on for a vacancy without a hire
// date.
QDate d(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy"));
}

// No calculation can produce this text, so a cell that still holds it was not rewritten.
const QString oldText = QStringLiteral("старый текст");

class DailyRecalculation : public ShellDatabaseTest {
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Switches the recalculation on for every test; the one about the setting turns it off
        // itself.
        t->g.stara = 1;
    }

    // A `vade` row with stale texts: `nfam` 0 with `his` makes a vacancy.
    void addRow(qint64 nono, qint64 nfam, const char* nfil, bool his, const char* dattru, const char* duvol = "",
                double koef0 = 1.0)
    {
        data::FieldValues v{{QStringLiteral("nono"), nono},
                            {QStringLiteral("nfam"), nfam},
                            {QStringLiteral("nfil"), QString::fromLatin1(nfil)},
                            {QStringLiteral("his"), his},
                            {QStringLiteral("dattru"), d(dattru)},
                            {QStringLiteral("duvol"), *duvol ? d(duvol) : QDate()},
                            {QStringLiteral("koef0"), koef0}};
        for (const char* f : {"stamsm", "staob", "stanep", "ifin", "nprz"})
            v[QString::fromLatin1(f)] = oldText;
        ASSERT_TRUE(data::insertRow(db(), *data::findTable(u"vade"), v).ok());
    }

    // `nn` is matched to the employee's `nfam`, and `flag` names the logical column of `intsta` to
    // set.
    void addPeriod(qint64 nn, const char* dat1, const char* dat2, const char* flag)
    {
        ASSERT_TRUE(data::insertRow(db(), *data::findTable(u"intsta"),
                                    {{QStringLiteral("nn"), nn},
                                     {QStringLiteral("dat1"), d(dat1)},
                                     {QStringLiteral("dat2"), d(dat2)},
                                     {QStringLiteral("koef"), 1.0},
                                     {QString::fromLatin1(flag), true}})
                        .ok());
    }

    // Updates whatever rows exist and inserts none, so it has no effect on an emptied `ldds`.
    void setStoredDay(const QString& dd)
    {
        data::Connection c = db().connect();
        ASSERT_TRUE(data::exec(c, QStringLiteral("день"), QStringLiteral("UPDATE \"ldds\" SET \"dd\" = ?"), {dd}).ok());
    }

    void exec(const char* sql)
    {
        data::Connection c = db().connect();
        ASSERT_TRUE(data::exec(c, QStringLiteral("тест"), QString::fromLatin1(sql)).ok());
    }

    // Ordered by `nono`, so with keys counted from 1 the row `nono` stands at index `nono` - 1.
    QVariantList column(const char* field) { return t->column("vade", field, "nono"); }
    // Counts since the start of the test, so a second completed pass gives 2, not 1.
    int finished() { return static_cast<int>(t->prompter.shown.count(QStringLiteral("Расчет стажа завершен!"))); }
};

// Both end days count: from 15.01.2020 to 14.01.2021 is exactly one year.
const QString yearText = QStringLiteral("1 год 0 месяцев 0 дней");

TEST_P(DailyRecalculation, RecalculatesCurrentEmployeesOfEveryOrganisationOnceADay)
{
    addRow(1, 11, "1", false, "15.01.2020");                // current
    addRow(2, 12, "2", false, "01.03.2020", "", 0.0);      // current, another organisation
    addRow(3, 13, "1", false, "15.01.2020", "01.01.2021");  // dismissed
    addRow(4, 11, "1", true, "15.01.2020");                 // history snapshot
    addRow(5, 0, "1", true, "");                            // vacancy
    // Six full months before the current job. They are expected in `staob` but not in `stamsm` or
    // `nprz`.
    addPeriod(12, "01.01.2019", "30.06.2019", "kl");
    setStoredDay(QStringLiteral("13.01.2021"));

    // The register's own state of `vade` survives the pass.
    ASSERT_TRUE(data::zapros(db(), t->ws, u"vade").ok());
    data::WorkTable& vade = t->ws.table(u"vade");
    // The filter hides row 2, which the pass must still update, and leaves rows 1, 3, 4 and 5 in
    // view.
    vade.setFilter([](const data::WorkTable& w, int recno) { return w.valueAt(recno, u"nfil").toString() == u"1"; });
    vade.go(3);

    EXPECT_TRUE(reg::runDailyCheck(t->ctx, d("14.01.2021")));

    const QVariantList kept{oldText, oldText, oldText};
    // From 01.03.2020 to the end of the year is 10 months, and 1 to 14 January adds 14 days.
    EXPECT_EQ(column("stamsm"), (QVariantList{yearText, QStringLiteral("0 лет 10 месяцев 14 дней")} + kept));
    // The second employee's 10 months 14 days plus the 6 months of the period make 16 months 14
    // days, that is 1 year 4 months 14 days.
    EXPECT_EQ(column("staob"), (QVariantList{yearText, QStringLiteral("1 год 4 месяца 14 дней")} + kept));
    EXPECT_EQ(column("nprz"), (QVariantList{yearText, QStringLiteral("0 лет 10 месяцев 14 дней")} + kept));
    EXPECT_EQ(t->column("ldds", "dd"), (QVariantList{d("14.01.2021")}));
    EXPECT_EQ(finished(), 1);
    EXPECT_EQ(t->g.peza, 1);
    EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();

    EXPECT_EQ(vade.recno(), 3);
    EXPECT_EQ(vade.viewCount(), 4);
    EXPECT_EQ(vade.valueAt(2, u"staob").toString(), QStringLiteral("1 год 4 месяца 14 дней"));
    EXPECT_EQ(vade.valueAt(2, u"koef0").toDouble(), 1.0) << "the working row counts the current job once";
    EXPECT_EQ(column("koef0").at(1).toDouble(), 0.0) << "the server row keeps its coefficient";

    // Later the same day nothing happens, on this workstation or another.
    EXPECT_FALSE(reg::runDailyCheck(t->ctx, d("14.01.2021")));
    // With the working tables closed, the refusal cannot rest on rows loaded earlier.
    t->ws.closeAll();
    EXPECT_FALSE(reg::runDailyCheck(t->ctx, d("14.01.2021")));
    EXPECT_EQ(finished(), 1);

    // Left open past midnight: the next day's check recalculates again.
    EXPECT_TRUE(reg::runDailyCheck(t->ctx, d("15.01.2021")));
    EXPECT_EQ(column("stamsm").at(0).toString(), QStringLiteral("1 год 0 месяцев 1 день"));
    EXPECT_EQ(t->column("ldds", "dd"), (QVariantList{d("15.01.2021")}));
    EXPECT_EQ(finished(), 2);
}

TEST_P(DailyRecalculation, EveryRowGetsItsOwnTextsAcrossManyWrittenTogether)
{
    // More employees than one statement writes, with the last group short, and enough to be
    // worked out on more than one thread: each row must get the texts of its own hire date,
    // and a dismissed one keeps its old texts.
    const int rows = 4500;
    {
        // The inner block ends this connection before the check opens its own.
        data::Connection c = db().connect();
        ASSERT_TRUE(c.sql().transaction());
        const QStringList fields{QStringLiteral("nono"),   QStringLiteral("nfam"),  QStringLiteral("nfil"),
                                 QStringLiteral("his"),    QStringLiteral("dattru"), QStringLiteral("duvol"),
                                 QStringLiteral("koef0"),  QStringLiteral("stamsm"), QStringLiteral("staob"),
                                 QStringLiteral("stanep"), QStringLiteral("ifin"),  QStringLiteral("nprz")};
        data::RowWriter writer(c, *data::findTable(u"vade"), fields);
        for (int i = 1; i <= rows; ++i) {
            // The values follow the order of `fields` exactly. `nfam` differs in each row, so no
            // two rows belong to one person.
            const data::Status s = writer.write({i, 1000 + i, QStringLiteral("1"), false,
                                                 d(i % 3 == 0 ? "01.03.2020" : "15.01.2020"),
                                                 i % 50 == 7 ? d("01.01.2021") : QDate(), 1.0, oldText, oldText, oldText,
                                                 oldText, oldText});
            ASSERT_TRUE(s.ok()) << s.message().toStdString();
        }
        ASSERT_TRUE(c.sql().commit());
    }
    setStoredDay(QStringLiteral("13.01.2021"));

    EXPECT_TRUE(reg::runDailyCheck(t->ctx, d("14.01.2021")));
    EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();

    const QVariantList stamsm = column("stamsm");
    const QVariantList staob = column("staob");
    // Fatal, because the loop below indexes both lists by row number and a short list would be
    // read past its end.
    ASSERT_EQ(stamsm.size(), rows);
    int wrong = 0;
    for (int i = 1; i <= rows && wrong < 5; ++i) {
        // Dismissal is tested first: row 57 is divisible by 3 but also gives 7 modulo 50, so it
        // keeps the old text.
        const QString expected = i % 50 == 7   ? oldText
                                 : i % 3 == 0 ? QStringLiteral("0 лет 10 месяцев 14 дней")
                                              : yearText;
        EXPECT_EQ(stamsm.at(i - 1).toString(), expected) << "row " << i;
        EXPECT_EQ(staob.at(i - 1).toString(), expected) << "row " << i;
        // Stops the loop after five bad rows, so that one fault does not print thousands of
        // failures.
        wrong += stamsm.at(i - 1).toString() != expected || staob.at(i - 1).toString() != expected;
    }
}

TEST_P(DailyRecalculation, SettingOffMovesTheDayOnlyAndSaysNothing)
{
    t->g.stara = 0;
    addRow(1, 11, "1", false, "15.01.2020");
    setStoredDay(QStringLiteral("13.01.2021"));

    EXPECT_FALSE(reg::runDailyCheck(t->ctx, d("14.01.2021")));
    EXPECT_EQ(column("stamsm"), (QVariantList{oldText}));
    EXPECT_EQ(t->column("ldds", "dd"), (QVariantList{d("14.01.2021")}));
    EXPECT_EQ(finished(), 0);
    EXPECT_TRUE(t->prompter.shown.isEmpty()) << t->prompter.shown.join(u'\n').toStdString();

    // Switching the setting on later the same day does not bring the pass back, because the day
    // has already been moved.
    t->g.stara = 1;
    EXPECT_FALSE(reg::runDailyCheck(t->ctx, d("14.01.2021"))) << "the day is already stored";
}

TEST_P(DailyRecalculation, KeepsExactlyOneDayRow)
{
    addRow(1, 11, "1", false, "15.01.2020");
    // A new database holds one row with an empty day; a table emptied by hand gets one.
    for (bool emptied : {false, true}) {
        SCOPED_TRACE(emptied ? "emptied table" : "row with an empty day");
        if (emptied)
            exec("DELETE FROM \"ldds\"");
        else
            setStoredDay(QString());
        // `ldds` was changed over another connection, so working copies from the previous round
        // must not be reused.
        t->ws.closeAll();
        EXPECT_TRUE(reg::runDailyCheck(t->ctx, d("14.01.2021")));
        // Comparing the whole column checks the number of rows along with the day.
        EXPECT_EQ(t->column("ldds", "dd"), (QVariantList{d("14.01.2021")}));
        EXPECT_EQ(column("stamsm"), (QVariantList{yearText}));
        EXPECT_FALSE(reg::runDailyCheck(t->ctx, d("14.01.2021")));
        EXPECT_EQ(t->column("ldds", "dd"), (QVariantList{d("14.01.2021")}));
        // Clears the result so that the second round has to write the text anew instead of finding
        // the first round's.
        exec("UPDATE \"vade\" SET \"stamsm\" = ''");
    }
}

TEST_P(DailyRecalculation, FailedWriteChangesNothingAndIsNotReportedAsDone)
{
    addRow(1, 11, "1", false, "15.01.2020");
    addRow(2, 12, "1", false, "01.03.2020");
    setStoredDay(QStringLiteral("13.01.2021"));
    // Both tables are loaded before the refusal is set up, so there is a working copy that a
    // failed pass could wrongly change.
    ASSERT_TRUE(data::zapros(db(), t->ws, u"vade").ok());
    ASSERT_TRUE(data::zapros(db(), t->ws, u"intsta").ok());
    // The server refuses the second employee's texts, after it has taken the first one's.
    const bool sqlite = GetParam() == testing_support::ScratchDatabase::Kind::Sqlite;
    if (sqlite) {
        // `RAISE(ABORT)` undoes only the failing statement and leaves the transaction open, so
        // texts written by earlier statements disappear only if the pass rolls back.
        exec("CREATE TRIGGER \"refuse2\" BEFORE UPDATE ON \"vade\" WHEN NEW.\"nono\" = 2 "
             "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    } else {
        // A PostgreSQL trigger runs a function, which therefore has to exist first. It needs no
        // RETURN, since it always raises.
        exec("CREATE FUNCTION refuse2() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
             "LANGUAGE plpgsql");
        exec("CREATE TRIGGER \"refuse2\" BEFORE UPDATE ON \"vade\" FOR EACH ROW WHEN (NEW.\"nono\" = 2) "
             "EXECUTE FUNCTION refuse2()");
    }

    EXPECT_FALSE(reg::runDailyCheck(t->ctx, d("14.01.2021")));
    EXPECT_EQ(finished(), 0);
    EXPECT_EQ(t->reported.size(), 1) << "the user is told why";
    EXPECT_EQ(t->ws.table(u"vade").valueAt(1, u"stamsm").toString(), oldText);
    EXPECT_EQ(t->column("ldds", "dd"), (QVariantList{d("13.01.2021")})) << "the next check tries again";
    EXPECT_EQ(column("stamsm"), (QVariantList{oldText, oldText})) << "the first employee's texts are undone";

    // PostgreSQL requires the table name when a trigger is dropped; SQLite does not accept it.
    exec(sqlite ? "DROP TRIGGER \"refuse2\"" : "DROP TRIGGER \"refuse2\" ON \"vade\"");

    // The same date succeeds once the obstacle is gone, because the failed pass left the stored
    // day at the 13th.
    EXPECT_TRUE(reg::runDailyCheck(t->ctx, d("14.01.2021")));
    EXPECT_EQ(column("stamsm"), (QVariantList{yearText, QStringLiteral("0 лет 10 месяцев 14 дней")}));
    EXPECT_EQ(finished(), 1);
}

// Another workstation takes the day first and is still writing it when this one starts:
// this one waits, then finds the day done and writes nothing, neither texts nor a second
// day row (also when the table had no row and the other one made it).
TEST_P(DailyRecalculation, OfTwoWorkstationsOnlyTheFirstRecalculatesTheDay)
{
    addRow(1, 11, "1", false, "15.01.2020");
    const QString theirs = QStringLiteral("текст другого рабочего места");
    for (bool emptied : {false, true}) {
        SCOPED_TRACE(emptied ? "no day row" : "yesterday's row");
        exec(emptied ? "DELETE FROM \"ldds\"" : "UPDATE \"ldds\" SET \"dd\" = '13.01.2021'");
        // Removes the text left by the previous round, so `theirs` can only come from this round's
        // thread.
        exec("UPDATE \"vade\" SET \"stamsm\" = ''");
        t->ws.closeAll();
        std::promise<void> holding;
        std::thread other([&] {
            // A `Database` of its own, built from the same settings, stands for the other
            // workstation and shares no connection with this one.
            data::Database elsewhere(db().settings());
            data::Connection c = elsewhere.connect();
            data::Transaction tx(c);
            const QString step = QStringLiteral("другое рабочее место");
            // Its writes hold the table until its commit.
            bool ok = tx.begin(step).ok();
            if (ok && emptied)
                ok = data::exec(c, step, QStringLiteral("INSERT INTO \"ldds\" (\"dd\") VALUES ('14.01.2021')")).ok();
            else if (ok)
                ok = data::exec(c, step, QStringLiteral("UPDATE \"ldds\" SET \"dd\" = '14.01.2021'")).ok();
            ok = ok && data::exec(c, step, QStringLiteral("UPDATE \"vade\" SET \"stamsm\" = ?"), {theirs}).ok();
            // Not an ASSERT: that would leave the lambda before `set_value`, and the main thread
            // would wait on the promise for ever.
            EXPECT_TRUE(ok);
            // Signalled after the writes but before the commit, so the check below starts while
            // the day is taken but not yet visible to others.
            holding.set_value();
            // Keeps the transaction open long enough for the other side to run into it.
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            EXPECT_TRUE(tx.commit(step).ok());
        });
        holding.get_future().wait();
        // The result is kept and compared only after `join`: the thread uses locals of this round
        // by reference, and destroying a thread that is still joinable ends the program.
        const bool recalculated = reg::runDailyCheck(t->ctx, d("14.01.2021"));
        other.join();

        EXPECT_FALSE(recalculated);
        EXPECT_EQ(finished(), 0);
        EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
        EXPECT_EQ(column("stamsm"), (QVariantList{theirs}));
        EXPECT_EQ(t->column("ldds", "dd"), (QVariantList{d("14.01.2021")}));
    }
}

// The parameter is the kind of database, which `GetParam` returns where the SQL has to differ.
SHTATORIA_ON_EACH_DATABASE(DailyRecalculation);

}  // namespace
