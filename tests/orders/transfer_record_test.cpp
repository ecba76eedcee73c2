#include "orders/transfer_record.h"

#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/work/work_table.h"

#include "shell_database_test.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ShellDatabaseTest;

const data::TableDef& table(const char* name) { return *data::findTable(QString::fromLatin1(name)); }

// Employee 7 (row 100) in accounting at half rate with a typed allowance, a vacancy (row
// 200) in the store, both posts in the directories, and the employee's open salary period.
class TransferAdd : public ShellDatabaseTest {
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t->g.usid = u"kadry"_qs;
        insert("vade", {{u"nono"_qs, 100}, {u"nfam"_qs, 7}, {u"nfil"_qs, u"1"_qs}, {u"family"_qs, u"Петров"_qs},
                        {u"spod"_qs, u"Бухгалтерия"_qs}, {u"doltru"_qs, u"Бухгалтер"_qs}, {u"nspod"_qs, u"01"_qs},
                        {u"okl"_qs, 20000}, {u"dokl"_qs, 0.5}, {u"nadpro"_qs, 10}, {u"nadrub"_qs, 1500},
                        {u"nadpro1"_qs, 5}, {u"nadrub1"_qs, 500}, {u"ktu"_qs, 1.25}, {u"itogo"_qs, 12000}});
        insert("vade", {{u"nono"_qs, 200}, {u"nfam"_qs, 0}, {u"his"_qs, true}, {u"nfil"_qs, u"1"_qs},
                        {u"spod"_qs, u"Склад"_qs}, {u"doltru"_qs, u"Кладовщик"_qs}, {u"okl"_qs, 30000},
                        {u"dokl"_qs, 1}, {u"nadpro"_qs, 20}, {u"nadpro1"_qs, 10}, {u"ktu"_qs, 1.5},
                        {u"itogo"_qs, 39000}});
        insert("spstpod", {{u"nono"_qs, 1}, {u"nn"_qs, u"05"_qs}, {u"nam"_qs, u"Склад"_qs}, {u"rodit"_qs, u"Склада"_qs},
                           {u"dat"_qs, u"Складу"_qs}});
        insert("spdoll", {{u"nono"_qs, 1}, {u"nn"_qs, u"12"_qs}, {u"nam"_qs, u"Кладовщик"_qs},
                          {u"rodit"_qs, u"Кладовщика"_qs}, {u"dat"_qs, u"Кладовщику"_qs}});
        insert("oklad", {{u"nono"_qs, 900}, {u"nn"_qs, 7}, {u"nn1"_qs, 1}, {u"dat1"_qs, QDate(2020, 1, 1)},
                         {u"okl"_qs, 20000}});
        for (const char* name : {"vade", "perev", "oklad"})
            ASSERT_TRUE(data::zapros(db(), t->ws, QString::fromLatin1(name)).ok());
        vade().locate([](const data::WorkTable& v, int r) { return v.valueAt(r, u"nono").toInt() == 100; });
        t->g.nomrec = vade().recno();
        t->g.bal1 = 7;
    }

    void insert(const char* name, data::FieldValues values)
    {
        const data::Status s = data::insertRow(db(), table(name), values);
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
    }

    // The transfer onto the store vacancy as the dialog gives it, everything asked.
    orders::Transfer onVacancy()
    {
        orders::Transfer tr;
        tr.employeeRecno = t->g.nomrec;
        tr.before = orders::postPayOf(vade(), t->g.nomrec);
        int vacancy = 0;
        for (int r = 1; r <= vade().recordCount(); ++r)
            if (vade().valueAt(r, u"nono").toInt() == 200)
                vacancy = r;
        tr.after = orders::offeredPay(orders::postPayOf(vade(), vacancy));
        tr.vacancyKey = 200;
        tr.date = QDate(2024, 3, 1);
        tr.term = QDate(2024, 12, 31);
        tr.applyToEmployee = tr.openVacancy = tr.addSalaryPeriod = true;
        return tr;
    }

    // The server's value of one field of the row with key `key`.
    QVariant stored(const char* name, qint64 key, const char* field)
    {
        const QVariantList keys = t->column(name, "nono");
        const QVariantList values = t->column(name, field);
        for (int i = 0; i < keys.size(); ++i)
            if (keys[i].toLongLong() == key)
                return values[i];
        return QStringLiteral("<no row>");
    }
};

TEST_P(TransferAdd, OnAVacancyEverythingIsWrittenTogether)
{
    const auto added = orders::addTransfer(t->ctx, onVacancy());
    ASSERT_TRUE(added.ok()) << added.status.message().toStdString();
    EXPECT_TRUE(added.value.first);
    EXPECT_EQ(added.value.ordinal, 1);
    const qint64 key = added.value.key;

    // The transfer row keeps what the dialog gave: dates, the new post and its pay.
    const struct {
        const char* field;
        QVariant value;
    } row[] = {{"nn", 7},           {"fir", true},           {"dperev", QDate(2024, 3, 1)},
               {"srokper", QDate(2024, 12, 31)}, {"oldotd", u"Бухгалтерия"_qs}, {"oldokl", 20000},
               {"oldnrub", 1500},   {"oldstv", 0.5},          {"newotd", u"Склад"_qs},
               {"newdol", u"Кладовщик"_qs}, {"newokl", 30000}, {"nnadrub", 6000},
               {"nnadrub1", 3000},  {"newktu", 1.5},          {"newstv", 1}};
    for (const auto& c : row) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(stored("perev", key, c.field), c.value);
    }
    EXPECT_GT(stored("perev", key, "n0").toLongLong(), 0);

    // The employee: the new post with the directories' code and case forms, the new pay,
    // and the post and pay of before the first transfer.
    const struct {
        const char* field;
        QVariant value;
    } employee[] = {{"spod", u"Склад"_qs},  {"nspod", u"05"_qs},      {"rodot", u"Склада"_qs},
                    {"dodot", u"Складу"_qs}, {"doltru", u"Кладовщик"_qs}, {"ndoltru", u"12"_qs},
                    {"roddolsh", u"Кладовщика"_qs}, {"okl", 30000}, {"nadrub", 6000},
                    {"dokl", 1},            {"ktu", 1.5},             {"itogo", 39000},
                    {"perokl", 20000},      {"pernad", 1500},         {"perot", u"Бухгалтерия"_qs},
                    {"perdol", u"Бухгалтер"_qs}};
    for (const auto& c : employee) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(stored("vade", 100, c.field), c.value);
        EXPECT_EQ(vade().valueAt(t->g.nomrec, QString::fromLatin1(c.field)), c.value);
    }

    // The vacancy taken is gone; the old post is a vacancy at the full rate, its amounts
    // as its percents give them rather than as typed on the card.
    EXPECT_EQ(stored("vade", 200, "nono"), QStringLiteral("<no row>"));
    const QVariantList keys = t->column("vade", "nono", "nono");
    ASSERT_EQ(keys.size(), 2);
    const qint64 opened = keys[0].toLongLong() == 100 ? keys[1].toLongLong() : keys[0].toLongLong();
    for (const auto& [field, value] : {std::pair{"nfam", QVariant(0)}, {"his", true}, {"spod", u"Бухгалтерия"_qs},
                                       {"doltru", u"Бухгалтер"_qs}, {"okl", 20000}, {"nadrub", 2000},
                                       {"nadrub1", 1000}, {"dokl", 1}, {"itogo", 23000}, {"ktu", 1.25},
                                       {"user1", u"kadry"_qs}}) {
        SCOPED_TRACE(field);
        EXPECT_EQ(stored("vade", opened, field), value);
    }
    std::vector<qint64> shownVacancies;
    for (int r = 1; r <= vade().recordCount(); ++r)
        if (!vade().isDeleted(r) && vade().valueAt(r, u"nfam").toInt() == 0)
            shownVacancies.push_back(vade().valueAt(r, u"nono").toLongLong());
    EXPECT_EQ(shownVacancies, std::vector<qint64>{opened});

    // The salary period of the new pay: the allowance in roubles in `ktu`, the KTU in
    // `dop1`; the period open until then ends the day before.
    EXPECT_EQ(t->column("oklad", "dat2", "nn1"), (QVariantList{QDate(2024, 2, 29), QDate(2024, 12, 31)}));
    EXPECT_EQ(t->column("oklad", "ktu", "nn1"), (QVariantList{0, 6000}));
    EXPECT_EQ(t->column("oklad", "dop1", "nn1"), (QVariantList{0, 1.5}));
    EXPECT_EQ(t->column("oklad", "dat1", "nn1").value(1), QDate(2024, 3, 1));
    EXPECT_EQ(t->ws.table(u"oklad").viewCount(), 2);
    EXPECT_EQ(t->ws.table(u"perev").valueAt(added.value.recno, u"nono").toLongLong(), key);
}

// A vacancy another workstation took while the dialog was open, and a value the employee
// row cannot hold (refused after the transfer row and the vacancy were already written in
// the transaction): nothing of the transfer stays, on the server or in the working tables.
TEST_P(TransferAdd, NothingIsWrittenWhenAStepFails)
{
    const struct {
        const char* name;
        bool vacancyTaken;
        double salary;
        bool vacancyMessage;
    } cases[] = {{"employee's salary out of its column", false, 1e12, false},
                 {"vacancy taken meanwhile", true, 30000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        orders::Transfer tr = onVacancy();
        tr.after.salary = c.salary;
        if (c.vacancyTaken) {
            ASSERT_TRUE(data::deleteRow(db(), table("vade"), 200).ok());
        }
        const auto added = orders::addTransfer(t->ctx, tr);
        ASSERT_FALSE(added.ok());
        EXPECT_EQ(added.status.message() == orders::vacancyGoneMessage(), c.vacancyMessage)
            << added.status.message().toStdString();
        EXPECT_TRUE(t->column("perev", "nono").isEmpty());
        EXPECT_EQ(stored("vade", 100, "spod"), u"Бухгалтерия"_qs);
        EXPECT_EQ(stored("vade", 100, "perokl"), 0);
        EXPECT_EQ(t->column("vade", "nono").size(), c.vacancyTaken ? 1 : 2);
        EXPECT_EQ(t->column("oklad", "dat2"), QVariantList{QDate()});
        EXPECT_EQ(t->ws.table(u"perev").viewCount(), 0);
        EXPECT_EQ(vade().valueAt(t->g.nomrec, u"spod"), u"Бухгалтерия"_qs);
    }
}

// The second transfer is not the first: its row carries no mark and the post held before
// the first transfer stays as the first one wrote it. Only what was asked changes.
TEST_P(TransferAdd, OnlyTheFirstTransferKeepsThePostBeforeIt)
{
    orders::Transfer first = onVacancy();
    first.vacancyKey.reset();
    first.openVacancy = first.addSalaryPeriod = false;
    ASSERT_TRUE(orders::addTransfer(t->ctx, first).ok());

    orders::Transfer second;
    second.employeeRecno = t->g.nomrec;
    second.before = orders::postPayOf(vade(), t->g.nomrec);
    second.after = second.before;
    second.after.salary = 35000;
    const auto added = orders::addTransfer(t->ctx, second);
    ASSERT_TRUE(added.ok()) << added.status.message().toStdString();
    EXPECT_FALSE(added.value.first);
    EXPECT_EQ(added.value.ordinal, 2);
    EXPECT_EQ(t->column("perev", "fir", "nn1"), (QVariantList{true, false}));
    EXPECT_EQ(stored("vade", 100, "perokl"), 20000);
    EXPECT_EQ(stored("vade", 100, "perot"), u"Бухгалтерия"_qs);
    EXPECT_EQ(stored("vade", 100, "okl"), 30000);  // the second transfer was not applied
    EXPECT_EQ(t->column("vade", "nono").size(), 2);  // the store vacancy stays
    EXPECT_EQ(t->column("oklad", "nono").size(), 1);
}

// Deleting a transfer puts back the post and pay of before it only when asked.
TEST_P(TransferAdd, DeletingUndoesTheEmployeesPostOnlyWhenAsked)
{
    for (bool undo : {true, false}) {
        SCOPED_TRACE(undo);
        orders::Transfer tr = onVacancy();
        tr.vacancyKey.reset();
        tr.openVacancy = tr.addSalaryPeriod = false;
        const auto added = orders::addTransfer(t->ctx, tr);
        ASSERT_TRUE(added.ok());
        ASSERT_TRUE(orders::deleteTransfer(t->ctx, added.value.recno, undo).ok());
        EXPECT_TRUE(t->column("perev", "nono").isEmpty());
        EXPECT_EQ(stored("vade", 100, "spod"), undo ? u"Бухгалтерия"_qs : u"Склад"_qs);
        EXPECT_EQ(stored("vade", 100, "okl"), undo ? 20000 : 30000);
        EXPECT_EQ(stored("vade", 100, "nadrub"), undo ? 1500 : 6000);
        EXPECT_EQ(vade().valueAt(t->g.nomrec, u"doltru"), undo ? u"Бухгалтер"_qs : u"Кладовщик"_qs);
    }
}

// A post without a position leaves no vacancy, though the dialog asked for one: it would
// print as a blank row in every vacancy report. The rest of the transfer is written.
TEST_P(TransferAdd, APostWithoutAPositionLeavesNoVacancy)
{
    ASSERT_TRUE(data::updateRow(db(), table("vade"), 100, {{u"spod"_qs, u""_qs}, {u"doltru"_qs, u""_qs}}).ok());
    vade().setValueAt(t->g.nomrec, u"spod", QString());
    vade().setValueAt(t->g.nomrec, u"doltru", QString());
    const auto added = orders::addTransfer(t->ctx, onVacancy());
    ASSERT_TRUE(added.ok()) << added.status.message().toStdString();
    // The employee's row alone: the vacancy taken is gone and none was left behind.
    EXPECT_EQ(t->column("vade", "nono"), QVariantList{100});
    int kept = 0;
    for (int r = 1; r <= vade().recordCount(); ++r)
        kept += vade().isDeleted(r) ? 0 : 1;
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(stored("vade", 100, "doltru"), u"Кладовщик"_qs);
}

SHTATORIA_ON_EACH_DATABASE(TransferAdd);

}  // namespace
