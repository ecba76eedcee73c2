/*
 * Exercises adding, changing and removing holiday dates against a real database and the working
 * table loaded from it. The fixture writes four rows to the server, then loads them into its
 * workspace, so both sides start equal. A test passes the same working table to the section
 * functions, then compares it and a fresh SELECT with expected dates. Checking both sides shows a
 * change that reached only one of them.
 */
#include "sections/holiday_dates.h"

#include "data/connection/connection.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "test_databases.h"

#include <QDate>

#include <algorithm>

namespace {

using testing_support::OnEachDatabase;

// Day comes first and the year is fixed: d(23, 2) is 23.02.2024, the form the refusal texts quote.
QDate d(int day, int month) { return QDate(2024, month, day); }

// The server's calendar holds 01.01 twice (rows of an older program), 07.01 and 23.02.
class HolidayDates : public OnEachDatabase {
protected:
    void SetUp() override
    {
        OnEachDatabase::SetUp();
        // A fatal assertion or a skip in the base SetUp returns only from that function, so it has
        // to be checked again here before the database is used.
        if (HasFatalFailure() || IsSkipped())
            return;
        for (const QDate& date : {d(1, 1), d(1, 1), d(7, 1), d(23, 2)})
            ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"rasp"), {{QStringLiteral("prdat"), date}}).ok());
        // The inserts above go to the server only; this load has to follow them, or the working
        // table would lack the dates.
        ASSERT_TRUE(data::zapros(db(), ws, u"rasp").ok());
    }
    data::WorkTable& rasp() { return ws.table(u"rasp"); }
    // Sorting makes the comparison independent of row order, so expected lists must be written in
    // ascending order. Duplicates are kept, which lets a test count the rows of one date.
    static std::vector<QDate> datesOf(const data::WorkTable& rows)
    {
        std::vector<QDate> out;
        for (int recno : rows.view())
            out.push_back(rows.valueAt(recno, u"prdat").toDate());
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<QDate> server()
    {
        data::Connection c = db().connect();
        auto rows = data::select(c, QStringLiteral("праздничные дни"), QStringLiteral("SELECT * FROM \"rasp\""), {},
                                 &data::declaredTable(u"rasp"));
        // A non-fatal check, since ASSERT_* cannot be used in a function that returns a value; a
        // failed read gives an empty list.
        EXPECT_TRUE(rows.ok()) << rows.status.message().toStdString();
        return rows.ok() ? datesOf(*rows.value) : std::vector<QDate>{};
    }
    // Another workstation's change, which this one's working table has not seen.
    void elsewhere(const QString& sql, const QDate& date)
    {
        data::Connection c = db().connect();
        ASSERT_TRUE(data::exec(c, QStringLiteral("другое рабочее место"), sql, {date.toString(u"dd.MM.yyyy")},
                               data::ZeroRows::Allowed)
                        .ok());
    }
    data::Workspace ws;
};

TEST_P(HolidayDates, ADateIsAddedOnceAndOnlyWhenValid)
{
    ASSERT_TRUE(sections::addHoliday(db(), rasp(), d(12, 6)).ok());
    const data::Status twice = sections::addHoliday(db(), rasp(), d(1, 1));
    EXPECT_TRUE(twice.refused());
    EXPECT_EQ(twice.serverText(), QStringLiteral("Дата 01.01.2024 уже есть в списке"));
    const data::Status empty = sections::addHoliday(db(), rasp(), QDate());
    EXPECT_TRUE(empty.refused());
    EXPECT_EQ(empty.serverText(), QStringLiteral("Введите дату праздничного дня"));
    // One new row after three calls: the refused duplicate and the refused empty date added
    // nothing.
    const std::vector<QDate> expected{d(1, 1), d(1, 1), d(7, 1), d(23, 2), d(12, 6)};
    EXPECT_EQ(server(), expected);
    EXPECT_EQ(datesOf(rasp()), expected);
}

TEST_P(HolidayDates, AChangedDateMovesEveryRowOfItAndRefusesAListedOne)
{
    ASSERT_TRUE(sections::changeHoliday(db(), rasp(), d(1, 1), d(2, 1)).ok());
    const std::vector<QDate> moved{d(2, 1), d(2, 1), d(7, 1), d(23, 2)};
    EXPECT_EQ(server(), moved);
    EXPECT_EQ(datesOf(rasp()), moved);

    const data::Status listed = sections::changeHoliday(db(), rasp(), d(7, 1), d(23, 2));
    EXPECT_TRUE(listed.refused());
    EXPECT_EQ(listed.serverText(), QStringLiteral("Дата 23.02.2024 уже есть в списке"));
    EXPECT_TRUE(sections::changeHoliday(db(), rasp(), d(7, 1), QDate()).refused());
    // Both refusals leave the result of the first change as it was.
    EXPECT_EQ(server(), moved);
    EXPECT_EQ(datesOf(rasp()), moved);
}

// A date another workstation removed meanwhile: the change and the removal fail, and the
// working table keeps what it showed rather than claim a write that did not happen.
TEST_P(HolidayDates, ADateGoneFromTheServerIsAFailureNotASuccess)
{
    // Only the server loses 07.01; the working table still lists it, so the calls below start from
    // a stale row.
    elsewhere(QStringLiteral("DELETE FROM \"rasp\" WHERE \"prdat0\" = ?"), d(7, 1));
    EXPECT_TRUE(sections::changeHoliday(db(), rasp(), d(7, 1), d(8, 1)).rowGone());
    EXPECT_TRUE(sections::removeHoliday(db(), rasp(), d(7, 1)).rowGone());
    EXPECT_EQ(datesOf(rasp()), (std::vector<QDate>{d(1, 1), d(1, 1), d(7, 1), d(23, 2)}));
}

TEST_P(HolidayDates, ARemovedDateTakesEveryRowOfIt)
{
    ASSERT_TRUE(sections::removeHoliday(db(), rasp(), d(1, 1)).ok());
    const std::vector<QDate> left{d(7, 1), d(23, 2)};
    EXPECT_EQ(server(), left);
    EXPECT_EQ(datesOf(rasp()), left);
}

SHTATORIA_ON_EACH_DATABASE(HolidayDates);

}  // namespace
