/*
 * Runs card::applyPayStep on an employee's row in each database and reads the outcome twice, from
 * the server and from the working row in memory. Before a step the tests put the same inputs on
 * both sides, so a difference afterwards comes from the step itself. Three steps are covered: the
 * salary step recomputes the amounts, the percent step replaces the main amount only, and the
 * amount step keeps what was typed and renews the total. A failed write must leave the working row
 * untouched. The regime lookup at the end works on a table built in memory and needs no database.
 */
#include "card_fixture.h"

#include "card/card_pay.h"
#include "card/work_regime.h"

namespace {

using card::PayStep;
using card_testing::EmployeePageTest;

// The amount is okl * percent / 100 * rate, and the total adds okl * rate to it. The half rate
// gives 800 * 15 / 100 * 0.5 = 60 and 400 + 60 = 460.
struct PayCase {
    const char* name;
    double okl;
    double rate;
    double percent;
    double amount;  // the main allowance
    double total;   // without the further allowance the fixture adds
};

// The salary step on each database: the amounts and the total reach the server as values
// and the working row holds exactly what the server holds.
class CardPayOnServer : public EmployeePageTest {};

TEST_P(CardPayOnServer, SalaryStepWritesAmountsAndTotalAsTheServerKeepsThem)
{
    const PayCase cases[] = {
        {"full rate", 800, 1, 15, 120, 920},
        {"half rate", 800, 0.5, 15, 60, 460},
        {"three-decimal rate", 800, 0.125, 15, 15, 115},
        {"rate 0", 800, 0, 15, 0, 0},
    };
    addEmployee({{QStringLiteral("nadpro1"), 10.0}, {QStringLiteral("nadrub2"), 999.0}});
    const int recno = t->g.nomrec;
    for (const PayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one row, so the amounts of the case before are still in it: rate 0
        // starts with the 15 left by rate 0.125 and must bring it back to 0.
        changeElsewhere("vade", "okl", c.okl);
        changeElsewhere("vade", "dokl", c.rate);
        changeElsewhere("vade", "nadpro", c.percent);
        vade().setValueAt(recno, u"okl", c.okl);
        vade().setValueAt(recno, u"dokl", c.rate);
        vade().setValueAt(recno, u"nadpro", c.percent);
        ASSERT_TRUE(card::applyPayStep(db(), vade(), recno, PayStep::SalaryOrRate).ok());
        EXPECT_DOUBLE_EQ(serverVade("dokl").toDouble(), c.rate);
        EXPECT_DOUBLE_EQ(serverVade("nadrub").toDouble(), c.amount);
        // The second allowance pair has no percent: its stale amount is recomputed to 0.
        EXPECT_DOUBLE_EQ(serverVade("nadrub2").toDouble(), 0.0);
        // The 10 percent set in nadpro1 also follows the rate: at half rate it is 800 * 10 / 100 *
        // 0.5 = 40, so itogo is 460 + 40 = 500.
        const double further = c.okl * 10 / 100 * c.rate;
        EXPECT_DOUBLE_EQ(serverVade("nadrub1").toDouble(), further);
        EXPECT_DOUBLE_EQ(serverVade("itogo").toDouble(), c.total + further);
        // EXPECT_EQ compares exactly here, while EXPECT_DOUBLE_EQ above allows a few units in the
        // last place.
        for (const char* field : {"nadrub", "nadrub1", "nadrub2", "itogo"})
            EXPECT_EQ(vade().valueAt(recno, QString::fromLatin1(field)).toDouble(), serverVade(field).toDouble())
                << field;
    }
}

TEST_P(CardPayOnServer, TypedAmountStandsUntilThePercentOrSalaryStepReplacesIt)
{
    addEmployee({{QStringLiteral("okl"), 800.0}, {QStringLiteral("nadpro"), 15.0}, {QStringLiteral("nadrub"), 120.0},
                 {QStringLiteral("nadrub1"), 30.0}});
    const int recno = t->g.nomrec;
    vade().setValueAt(recno, u"nadrub", 200.0);  // typed over, already written by the box
    changeElsewhere("vade", "nadrub", 200.0);
    ASSERT_TRUE(card::applyPayStep(db(), vade(), recno, PayStep::MainAmount).ok());
    EXPECT_DOUBLE_EQ(serverVade("nadpro").toDouble(), 15.0);
    EXPECT_DOUBLE_EQ(serverVade("nadrub").toDouble(), 200.0);
    // 800 + 200 + 30: the typed amount counts, although 15 percent of 800 would be 120.
    EXPECT_DOUBLE_EQ(serverVade("itogo").toDouble(), 1030.0);

    ASSERT_TRUE(card::applyPayStep(db(), vade(), recno, PayStep::MainPercent).ok());
    EXPECT_DOUBLE_EQ(serverVade("nadrub").toDouble(), 120.0);
    // The percent step leaves the further amounts as they stand.
    EXPECT_DOUBLE_EQ(serverVade("nadrub1").toDouble(), 30.0);
    // 800 + 120 + 30, with the main amount back at its percent.
    EXPECT_DOUBLE_EQ(serverVade("itogo").toDouble(), 950.0);
}

TEST_P(CardPayOnServer, RefusedWriteLeavesTheRowAsTheServerHasIt)
{
    addEmployee({{QStringLiteral("okl"), 800.0}, {QStringLiteral("nadpro"), 15.0}});
    const int recno = t->g.nomrec;
    // The database file lies in a folder that does not exist, so the step fails on the server side
    // while the working row stays usable.
    data::ConnectionSettings nowhere;
    nowhere.embeddedFile = QStringLiteral("/nonexistent/folder/shtatoria.db");
    data::Database unreachable(nowhere);
    const data::Status s = card::applyPayStep(unreachable, vade(), recno, PayStep::SalaryOrRate);
    EXPECT_FALSE(s.ok());
    // A step that filled the working row before the server accepted the write would show 120 here
    // and 920 in the total.
    EXPECT_DOUBLE_EQ(vade().valueAt(recno, u"nadrub").toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(vade().valueAt(recno, u"itogo").toDouble(), 0.0);
}

SHTATORIA_ON_EACH_DATABASE(CardPayOnServer);

TEST(WorkRegimeDays, WholeTrimmedNameOrTheDefault)
{
    data::WorkTable dop2(QStringLiteral("dop2"), {{QStringLiteral("nam"), data::FieldKind::Text},
                                                  {QStringLiteral("dney"), data::FieldKind::Number}});
    // The space after this name and the one before the name looked up below must both be ignored
    // for the two to match.
    dop2.append({{QStringLiteral("nam"), QStringLiteral("Северный ")}, {QStringLiteral("dney"), 52.0}});
    dop2.append({{QStringLiteral("nam"), QStringLiteral("Вредный")}, {QStringLiteral("dney"), 35.0}});
    EXPECT_EQ(card::workRegimeDays(&dop2, QStringLiteral(" Северный")), 52);
    EXPECT_EQ(card::workRegimeDays(&dop2, QStringLiteral("Вредный")), 35);
    // A regime not in the directory takes the default, whatever was looked up before.
    EXPECT_EQ(card::workRegimeDays(&dop2, QStringLiteral("Вред")), 28);
    // An empty name and a null directory are both allowed and give the default of 28 days.
    EXPECT_EQ(card::workRegimeDays(&dop2, QString()), 28);
    EXPECT_EQ(card::workRegimeDays(nullptr, QStringLiteral("Вредный")), 28);
}

}  // namespace
