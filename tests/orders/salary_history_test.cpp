#include "orders/salary_history.h"

#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/work/work_table.h"

#include "shell_database_test.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ShellDatabaseTest;

const data::TableDef& table(const char* name) { return *data::findTable(QString::fromLatin1(name)); }

// Employee 7, hired 01.02.2021 on a contract to 31.01.2026, with a salary, a rate below
// one, a main and a third allowance and a KTU.
class SalaryHistory : public ShellDatabaseTest {
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(data::insertRow(db(), table("vade"),
                                    {{u"nono"_qs, 100}, {u"nfam"_qs, 7}, {u"nfil"_qs, u"1"_qs},
                                     {u"dattru"_qs, QDate(2021, 2, 1)}, {u"sdtru"_qs, QDate(2026, 1, 31)},
                                     {u"okl"_qs, 850.5}, {u"dokl"_qs, 0.75}, {u"nadpro"_qs, 10}, {u"nadrub"_qs, 63.79},
                                     {u"upr"_qs, 3}, {u"kat"_qs, 19.14}, {u"ktu"_qs, 1.25}, {u"itogo"_qs, 720.81}})
                        .ok());
        for (const char* name : {"vade", "oklad"})
            ASSERT_TRUE(data::zapros(db(), t->ws, QString::fromLatin1(name)).ok());
        t->g.nomrec = 1;
        t->g.bal1 = 7;
    }
};

// The first opening records the card's pay as the first period, the allowance in roubles
// in `ktu`, the KTU in `dop1`; later openings record nothing, also after the user deleted
// every period.
TEST_P(SalaryHistory, FirstPeriodIsTheCardsPayOnceOnly)
{
    const auto begun = orders::beginSalaryHistory(t->ctx, 1);
    ASSERT_TRUE(begun.ok()) << begun.status.message().toStdString();
    EXPECT_TRUE(begun.value);
    const struct {
        const char* field;
        QVariant value;
    } period[] = {{"nn", 7},        {"nn1", 1},       {"dat1", QDate(2021, 2, 1)}, {"dat2", QDate(2026, 1, 31)},
                  {"okl", 850.5},   {"stv", 0.75},    {"proktu", 10},             {"ktu", 63.79},
                  {"nadpro3", 3},   {"nadrub3", 19.14}, {"dop1", 1.25}};
    for (const auto& c : period) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(t->column("oklad", c.field), QVariantList{c.value});
        EXPECT_EQ(t->ws.table(u"oklad").valueAt(1, QString::fromLatin1(c.field)), c.value);
    }
    EXPECT_EQ(t->column("vade", "oklnach"), QVariantList{true});

    const auto again = orders::beginSalaryHistory(t->ctx, 1);
    ASSERT_TRUE(again.ok());
    EXPECT_FALSE(again.value);
    ASSERT_TRUE(data::deleteRow(db(), table("oklad"), t->column("oklad", "nono").value(0)).ok());
    const auto afterDeleting = orders::beginSalaryHistory(t->ctx, 1);
    ASSERT_TRUE(afterDeleting.ok());
    EXPECT_FALSE(afterDeleting.value);
    EXPECT_TRUE(t->column("oklad", "nono").isEmpty());
}

// A period written before the mark existed (a transfer's) counts as a begun history.
TEST_P(SalaryHistory, AnExistingPeriodIsABegunHistory)
{
    ASSERT_TRUE(data::insertRow(db(), table("oklad"), {{u"nono"_qs, 50}, {u"nn"_qs, 7}, {u"nn1"_qs, 1}}).ok());
    const auto begun = orders::beginSalaryHistory(t->ctx, 1);
    ASSERT_TRUE(begun.ok());
    EXPECT_FALSE(begun.value);
    EXPECT_EQ(t->column("oklad", "nono"), QVariantList{50});
    EXPECT_EQ(t->column("vade", "oklnach"), QVariantList{true});
}

// A new period closes the one in force when it starts (the first one runs to the end of
// the contract), the day before it starts; a period ended before, or a new one without a
// start of its own, closes nothing. The employee's
// pay changes only when asked.
TEST_P(SalaryHistory, ANewPeriodClosesTheOpenOne)
{
    ASSERT_TRUE(orders::beginSalaryHistory(t->ctx, 1).ok());
    orders::SalaryPeriod change{7, QDate(2023, 7, 1), QDate(), orders::postPayOf(vade(), 1)};
    change.pay.salary = 1000;
    change.pay.total = 1100;
    const auto kept = orders::addSalaryChange(t->ctx, change, false, 1);
    ASSERT_TRUE(kept.ok()) << kept.status.message().toStdString();
    EXPECT_EQ(t->column("oklad", "dat2", "nn1"), (QVariantList{QDate(2023, 6, 30), QDate()}));
    EXPECT_EQ(t->column("vade", "okl"), QVariantList{850.5});

    change.from = QDate(2024, 1, 1);
    change.pay.salary = 1200;
    const auto applied = orders::addSalaryChange(t->ctx, change, true, 1);
    ASSERT_TRUE(applied.ok());
    EXPECT_EQ(t->column("oklad", "dat2", "nn1"), (QVariantList{QDate(2023, 6, 30), QDate(2023, 12, 31), QDate()}));
    EXPECT_EQ(t->column("vade", "okl"), QVariantList{1200});
    EXPECT_EQ(t->column("vade", "itogo"), QVariantList{1100});
    EXPECT_EQ(vade().valueAt(1, u"okl"), 1200);
    const data::WorkTable& shown = t->ws.table(u"oklad");
    EXPECT_EQ(shown.valueAt(applied.value, u"nn1"), 3);
    EXPECT_EQ(shown.valueAt(kept.value, u"dat2"), QDate(2023, 12, 31));

    change.from = QDate();
    ASSERT_TRUE(orders::addSalaryChange(t->ctx, change, false, 1).ok());
    EXPECT_EQ(t->column("oklad", "dat2", "nn1"),
              (QVariantList{QDate(2023, 6, 30), QDate(2023, 12, 31), QDate(), QDate()}));
}

SHTATORIA_ON_EACH_DATABASE(SalaryHistory);

}  // namespace
