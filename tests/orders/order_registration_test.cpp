/*
 * Checks registerOrder from the request to everything it leaves behind: the number and date on the
 * source row, the journal row, the series counter, the labour-book entry, and the working tables
 * and globals that mirror them. The fixture sets the counters and loads the working tables,
 * awardRow adds a source row and awardOrder turns it into a request that a test then adjusts.
 * Server columns are read with t->column and local state through t->ws and t->g, because the two
 * must agree after success and both stay as they were after a failure. The last suite uses the
 * counters of a newly made database.
 */
#include "orders/order_registration.h"

#include "data/rows/loaders.h"
#include "data/rows/statements.h"

#include "shell_database_test.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ShellDatabaseTest;
using testing_support::ShellTestContext;

// Starts each case with 15 as the next general number, written "К-15/у", and 3 as the next trip
// number, which has no affixes set.
class OrderRegistration : public ShellDatabaseTest {
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(data::updateRow(db(), *data::findTable(u"chbas"), 1,
                                    {{u"nompri"_qs, 15}, {u"prefpri1"_qs, u"К-"_qs}, {u"prefpri2"_qs, u"/у"_qs},
                                     {u"nompri1"_qs, 3}})
                        .ok());
        // Loaded after the update, so the working copy of chbas starts from the same counters as
        // the server.
        for (const char* table : {"chbas", "prikj", "prikjko", "trud"})
            ASSERT_TRUE(data::zapros(db(), t->ws, QString::fromLatin1(table)).ok());
    }

    // An award row as the source of the order: its number and date columns.
    data::WorkTable& awardRow(const QString& number, const QDate& date)
    {
        const data::TableDef& poosh = *data::findTable(u"poosh");
        // EXPECT rather than ASSERT, since gtest's fatal assertions can only be used in functions
        // returning void and this one returns a reference.
        EXPECT_TRUE(data::insertRow(db(), poosh, {{u"nono"_qs, 5}, {u"nn"_qs, 1}, {u"ndoc"_qs, number},
                                                  {u"datpoo"_qs, date}})
                        .ok());
        // The insert goes to the server only; this load brings the new row into the working table
        // that is returned.
        EXPECT_TRUE(data::zapros(db(), t->ws, u"poosh").ok());
        return t->ws.table(u"poosh");
    }

    // The request keeps a pointer to rows, which must therefore stay alive until registerOrder has
    // finished.
    orders::OrderRequest awardOrder(data::WorkTable& rows)
    {
        orders::OrderRequest r;
        r.title = u"Приказ о поощрении работника (Т-11)"_qs;
        r.person = u"Петров Иван Сергеевич"_qs;
        r.number = rows.valueAt(1, u"ndoc").toString();
        r.date = rows.valueAt(1, u"datpoo").toDate();
        // Names the place the result is written back to: the table, its working copy, row 1, and
        // the columns for the number and the date.
        r.source = {data::findTable(u"poosh"), &rows, 1, u"ndoc"_qs, u"datpoo"_qs};
        return r;
    }
};

TEST_P(OrderRegistration, AutomaticNumberGoesToTheSourceRowTheJournalAndTheSeries)
{
    // The old number and the missing date must both give way: with automatic numbering and no
    // offered number, the row ends up with "К-15/у" and today.
    data::WorkTable& rows = awardRow(u"старый"_qs, QDate());
    orders::OrderRequest r = awardOrder(rows);
    r.automaticNumber = true;
    // Longer than the journal column takes: the server row keeps 240 characters, while the working
    // row checked further down keeps all 300.
    r.person = QString(300, QChar(u'Я'));

    auto done = orders::registerOrder(t->ctx, r);
    ASSERT_TRUE(done.ok()) << done.status.message().toStdString();
    const QDate today = QDate::currentDate();

    EXPECT_EQ(done.value.number, u"К-15/у"_qs);
    EXPECT_EQ(t->column("poosh", "ndoc"), QVariantList{u"К-15/у"_qs});
    EXPECT_EQ(t->column("poosh", "datpoo").value(0).toDate(), today);
    EXPECT_EQ(t->column("chbas", "nompri"), QVariantList{16});

    // The journal row, column by column as the server holds it.
    const QVariantList expected{1, u"К-15/у"_qs, today, u"Приказ о поощрении работника (Т-11)"_qs,
                                QString(240, QChar(u'Я')), 0, u"ООО «Ромашка»"_qs, u"1"_qs, QString(), 1};
    // Read in the same order as the expected list, so the index in a failure message points to the
    // column in both.
    QVariantList row;
    for (const char* c : {"nn", "nom", "datt", "namprik", "nakogo", "kl", "fill", "nfill", "prim", "nono"})
        row << t->column("prikj", c).value(0);
    EXPECT_EQ(row.size(), expected.size());
    // Compared as text, so that a number or date matches whichever variant type the database
    // driver returns it in.
    for (qsizetype i = 0; i < row.size(); ++i)
        EXPECT_EQ(row[i].toString(), expected[i].toString()) << "column " << i;
    // A general order leaves the trip journal empty.
    EXPECT_TRUE(t->column("prikjko", "nn").isEmpty());

    // The working tables follow the server; the journal's working row keeps the whole person.
    EXPECT_EQ(rows.valueAt(1, u"ndoc").toString(), u"К-15/у"_qs);
    EXPECT_EQ(rows.valueAt(1, u"datpoo").toDate(), QDate::currentDate());
    data::WorkTable& prikj = t->ws.table(u"prikj");
    // Fatal, because front() on the next line needs a row to exist.
    ASSERT_EQ(prikj.viewCount(), 1);
    EXPECT_EQ(prikj.valueAt(prikj.view().front(), u"nakogo").toString().size(), 300);
    t->ws.table(u"chbas").first();
    EXPECT_EQ(t->ws.table(u"chbas").integer(u"nompri"), 16);
    // Registration also leaves the affixes of the series it used in the globals.
    EXPECT_EQ(t->g.prepre1, u"К-"_qs);
    EXPECT_EQ(t->g.prepre2, u"/у"_qs);
}

TEST_P(OrderRegistration, NumberTypedOverTheOfferedOneStandsAndTheSeriesStays)
{
    data::WorkTable& rows = awardRow(QString(), QDate(2024, 3, 15));
    orders::OrderRequest r = awardOrder(rows);
    r.automaticNumber = true;
    // The offered text and the final number are what tell a typed number from an accepted one: 99
    // differs from "К-15/у", so nothing is drawn and the counter stays at 15.
    r.offeredNumber = u"К-15/у"_qs;
    r.number = u"99"_qs;
    auto done = orders::registerOrder(t->ctx, r);
    ASSERT_TRUE(done.ok());
    EXPECT_EQ(t->column("prikj", "nom"), QVariantList{u"99"_qs});
    EXPECT_EQ(t->column("prikj", "datt").value(0).toDate(), QDate(2024, 3, 15));
    // The series number was not used, so the next order still gets it.
    EXPECT_EQ(t->column("chbas", "nompri"), QVariantList{15});
    // The date the row had stays; the typed number is the row's number too.
    EXPECT_EQ(t->column("poosh", "datpoo").value(0).toDate(), QDate(2024, 3, 15));
    // The row began without a number, so this value was written by the registration.
    EXPECT_EQ(t->column("poosh", "ndoc"), QVariantList{u"99"_qs});
}

// Numbering on and off, with the number and the date typed or left empty: what the source
// row, the journal and the series hold afterwards. With automatic numbering the number
// offered from the series (К-15/у) is taken from it unless typed over, and an empty date
// becomes today; without it the number and the date are the ones typed and the series
// stays. No order is registered without a number or a date.
TEST_P(OrderRegistration, NumberDateAndSeriesWithNumberingOnAndOff)
{
    // Each case gives the state of the boxes and the state expected afterwards. The counter moves
    // to 16 only where numbering is on and the series number is really used; in the last case the
    // same "К-15/у" is typed with numbering off and the counter stays at 15.
    const QDate typedDate(2024, 3, 15);
    const QDate today = QDate::currentDate();
    const struct {
        const char* name;
        bool automatic;
        // No value means that no dialog was shown. This separates two blank numbers: with an
        // offer, the user erased it and the order is refused; without one, the number is drawn
        // from the series.
        std::optional<QString> offered;  // what the dialog showed in the number box
        QString number;                  // the number box as the user left it
        QDate date;                      // the date box as the user left it
        // Only a part of the message is compared. When both number and date are missing, the
        // number is the one reported.
        const char* refusal;             // empty when registered
        QString storedNumber;            // ndoc and the journal's nom
        QDate storedDate;                // datpoo and the journal's datt
        int series;                      // nompri afterwards
    } cases[] = {
        {"on, offered number, date typed", true, u"К-15/у"_qs, u"К-15/у"_qs, typedDate, "", u"К-15/у"_qs, typedDate, 16},
        {"on, offered number, no date", true, u"К-15/у"_qs, u"К-15/у"_qs, {}, "", u"К-15/у"_qs, today, 16},
        {"on, number typed over, date typed", true, u"К-15/у"_qs, u"99"_qs, typedDate, "", u"99"_qs, typedDate, 15},
        {"on, number typed over, no date", true, u"К-15/у"_qs, u"99"_qs, {}, "", u"99"_qs, today, 15},
        {"on, number erased", true, u"К-15/у"_qs, u"  "_qs, typedDate, "не указан номер приказа", {}, {}, 15},
        {"on, no dialog, no date", true, std::nullopt, QString(), {}, "", u"К-15/у"_qs, today, 16},
        {"off, number and date typed", false, std::nullopt, u"12-п"_qs, typedDate, "", u"12-п"_qs, typedDate, 15},
        {"off, number typed, no date", false, std::nullopt, u"12-п"_qs, {}, "не указана дата приказа", {}, {}, 15},
        {"off, no number, date typed", false, std::nullopt, QString(), typedDate, "не указан номер приказа", {}, {}, 15},
        {"off, neither", false, std::nullopt, QString(), {}, "не указан номер приказа", {}, {}, 15},
        {"off, the series' number typed", false, u"К-15/у"_qs, u"К-15/у"_qs, typedDate, "", u"К-15/у"_qs, typedDate,
         15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings every case back to the same start: no award, no journal row, counter at 15. These
        // statements bypass the working tables, so chbas and prikj are loaded again, and awardRow
        // does the same for poosh.
        run(u"DELETE FROM poosh"_qs);
        run(u"DELETE FROM prikj"_qs);
        run(u"UPDATE chbas SET nompri = 15"_qs);
        ASSERT_TRUE(data::zapros(db(), t->ws, u"chbas").ok());
        ASSERT_TRUE(data::zapros(db(), t->ws, u"prikj").ok());
        data::WorkTable& rows = awardRow(QString(), QDate());
        orders::OrderRequest r = awardOrder(rows);
        r.automaticNumber = c.automatic;
        // Replaces what awardOrder copied from the empty row, so the number and date come from the
        // case alone.
        r.offeredNumber = c.offered;
        r.number = c.number;
        r.date = c.date;

        const auto done = orders::registerOrder(t->ctx, r);
        const bool registered = QByteArray(c.refusal).isEmpty();
        ASSERT_EQ(done.ok(), registered) << done.status.message().toStdString();
        if (!registered) {
            EXPECT_TRUE(done.status.message().contains(QString::fromUtf8(c.refusal)))
                << done.status.message().toStdString();
        }
        // The same checks serve the refused cases. Their expected number is null, which equals an
        // empty string in Qt, and their expected date is invalid, as is the date read from an
        // empty cell or an empty journal.
        EXPECT_EQ(t->column("poosh", "ndoc").value(0).toString(), c.storedNumber);
        EXPECT_EQ(t->column("poosh", "datpoo").value(0).toDate(), c.storedDate);
        EXPECT_EQ(rows.valueAt(1, u"ndoc").toString().trimmed(), c.storedNumber);
        EXPECT_EQ(rows.valueAt(1, u"datpoo").toDate(), c.storedDate);
        // Compares the whole column, so a second journal row would fail as well as a wrong number.
        EXPECT_EQ(t->column("prikj", "nom"), registered ? QVariantList{c.storedNumber} : QVariantList());
        EXPECT_EQ(t->column("prikj", "datt").value(0).toDate(), c.storedDate);
        EXPECT_EQ(t->column("chbas", "nompri"), QVariantList{c.series});
    }
}

TEST_P(OrderRegistration, TripOrderWithItsOwnSeriesLeavesTheGeneralOneAlone)
{
    data::WorkTable& rows = awardRow(QString(), QDate(2024, 3, 15));
    orders::OrderRequest r = awardOrder(rows);
    r.automaticNumber = true;
    // Series and journal are separate choices in the request, so both have to be set. Passing
    // false selects the trip counter and the trip journal: 3 is issued, nompri1 becomes 4, and the
    // general counter and journal are untouched.
    r.series = orders::tripOrderSeries(false);
    r.journal = orders::tripOrderJournal(false);
    ASSERT_TRUE(orders::registerOrder(t->ctx, r).ok());
    EXPECT_EQ(t->column("prikjko", "nom"), QVariantList{u"3"_qs});
    EXPECT_EQ(t->column("chbas", "nompri1"), QVariantList{4});
    EXPECT_EQ(t->column("chbas", "nompri"), QVariantList{15});
    EXPECT_TRUE(t->column("prikj", "nn").isEmpty());
}

TEST_P(OrderRegistration, LabourContractGoesToTheContractJournalWithItsTerm)
{
    // The fixture does not set the contract series. The working copy of chbas was loaded before
    // this update and is not refreshed, so the "ТД-8" expected below shows that the number is
    // drawn from the server and not from that copy.
    ASSERT_TRUE(data::updateRow(db(), *data::findTable(u"chbas"), 1, {{u"nomdog"_qs, 8}, {u"prefdog1"_qs, u"ТД-"_qs}}).ok());
    ASSERT_TRUE(data::zapros(db(), t->ws, u"trudog"_qs).ok());
    // No source is given, so the number is written to the contract journal without any row to
    // carry it back to.
    orders::OrderRequest r;
    r.title = u"Трудовой договор"_qs;
    r.person = u"Петров Иван Сергеевич"_qs;
    r.date = QDate(2024, 1, 9);
    r.automaticNumber = true;
    r.series = orders::Series::Contract;
    r.journal = orders::Journal::Contracts;
    r.contractPosition = u"Кладовщик"_qs;
    // Stored twice: as a date in datdog and as wording in prim, with the day first.
    r.contractTerm = QDate(2024, 12, 31);
    auto done = orders::registerOrder(t->ctx, r);
    ASSERT_TRUE(done.ok()) << done.status.message().toStdString();

    EXPECT_EQ(t->column("trudog", "nom"), QVariantList{u"ТД-8"_qs});
    EXPECT_EQ(t->column("trudog", "namprik"), QVariantList{u"Трудовой договор"_qs});
    EXPECT_EQ(t->column("trudog", "prim"), QVariantList{u"Срок договора 31.12.2024"_qs});
    EXPECT_EQ(t->column("trudog", "dol"), QVariantList{u"Кладовщик"_qs});
    EXPECT_EQ(t->column("trudog", "datdog").value(0).toDate(), QDate(2024, 12, 31));
    EXPECT_EQ(t->column("chbas", "nomdog"), QVariantList{9});
    EXPECT_EQ(t->column("chbas", "nompri"), QVariantList{15});
    EXPECT_TRUE(t->column("prikj", "nn").isEmpty());
    EXPECT_EQ(t->ws.table(u"trudog").viewCount(), 1);
    // Without a term the note is empty, not a phrase with a blank date.
    EXPECT_EQ(orders::contractTermNote(QDate()), QString());
}

TEST_P(OrderRegistration, LabourBookEntriesAreNumberedWithinTheEmployee)
{
    data::WorkTable& rows = awardRow(u"7"_qs, QDate(2024, 3, 15));
    orders::OrderRequest r = awardOrder(rows);
    orders::LabourBookEntry entry;
    entry.event = orders::LabourEvent::Transfer;
    // The ordinal is counted for this employee, the same number the vade row below holds in nfam.
    entry.employee = 1;
    ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"vade"), {{u"nono"_qs, 10}, {u"nfam"_qs, 1}}).ok());
    // Three days after the order's own date, so that the event date in dattr and the document date
    // in datadok cannot be mixed up unnoticed.
    entry.eventDate = QDate(2024, 3, 18);
    // The blanks around both names must not reach the sentence checked below.
    entry.text = orders::transferEntryText(u" Склад "_qs, u"Кладовщик "_qs);
    entry.position = u"Кладовщик"_qs;
    entry.department = u"Склад"_qs;
    r.labourBook = entry;

    // The same request is registered twice. The row already holds its number 7 and both calls
    // succeed, so the entries get ordinals 1 and 2.
    auto first = orders::registerOrder(t->ctx, r);
    auto second = orders::registerOrder(t->ctx, r);
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_EQ(first.value.labourBookOrdinal, 1);
    EXPECT_EQ(second.value.labourBookOrdinal, 2);
    // The extra parentheses keep the comma inside the braces from being taken as a separator of
    // macro arguments.
    EXPECT_EQ(t->column("trud", "nn1", "nono"), (QVariantList{1, 2}));
    // The event chosen in the entry sets both the code and its name; the basis, document number
    // and document date come from the order itself.
    EXPECT_EQ(t->column("trud", "vidkod").value(0), u"2"_qs);
    EXPECT_EQ(t->column("trud", "vidkadr").value(0), u"Перевод"_qs);
    EXPECT_EQ(t->column("trud", "sveper").value(0), u"Перевод в отдел Склад на должность Кладовщик"_qs);
    EXPECT_EQ(t->column("trud", "osnov").value(0), u"Приказ"_qs);
    EXPECT_EQ(t->column("trud", "dattr").value(0).toDate(), QDate(2024, 3, 18));
    EXPECT_EQ(t->column("trud", "datadok").value(0).toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(t->column("trud", "nomerdok").value(0), u"7"_qs);
    EXPECT_EQ(t->ws.table(u"trud").viewCount(), 2);
}

// A write of the caller that fails takes the whole order back with it.
TEST_P(OrderRegistration, FailingCallerWriteLeavesServerAndWorkingTablesUntouched)
{
    data::WorkTable& rows = awardRow(u"старый"_qs, QDate());
    orders::OrderRequest r = awardOrder(rows);
    r.automaticNumber = true;
    // Runs on the connection that the registration uses, so its failure can undo the writes made
    // there. Updating a table that does not exist makes the failure certain.
    r.alsoWrite = [](data::Connection& c, const orders::RegisteredOrder&) {
        return data::exec(c, u"ошибка"_qs, u"UPDATE \"no_such_table\" SET \"x\" = 1"_qs);
    };
    auto done = orders::registerOrder(t->ctx, r);
    EXPECT_FALSE(done.ok());
    EXPECT_TRUE(t->column("prikj", "nn").isEmpty());
    EXPECT_EQ(t->column("chbas", "nompri"), QVariantList{15});
    EXPECT_EQ(t->column("poosh", "ndoc"), QVariantList{u"старый"_qs});
    // The working row, the journal view and the globals are checked besides the server: local
    // state may change only once the server writes have succeeded, or the screen would show an
    // order that was never stored.
    EXPECT_EQ(rows.valueAt(1, u"ndoc").toString(), u"старый"_qs);
    EXPECT_EQ(t->ws.table(u"prikj").viewCount(), 0);
    EXPECT_TRUE(t->g.prepre1.isEmpty());
}

TEST(OrderTexts, LabourBookWording)
{
    EXPECT_EQ(orders::hireEntryText(u" Бухгалтерия "_qs, u" Бухгалтер"_qs),
              u"Зачисление в отдел Бухгалтерия на должность Бухгалтер"_qs);
    // Only what the card holds is named, without the blanks of what it does not.
    const struct {
        // Null, empty and blank parts are treated alike in the wording: with neither part left,
        // the hire text ends in "на работу" and the transfer text in "на другую работу".
        const char16_t* department;
        const char16_t* position;
        const char16_t* hire;
        const char16_t* transfer;
    } cases[] = {
        {u"Склад", u"", u"Зачисление в отдел Склад", u"Перевод в отдел Склад"},
        {u"  ", u"Кладовщик", u"Зачисление на должность Кладовщик", u"Перевод на должность Кладовщик"},
        {u"", u" ", u"Зачисление на работу", u"Перевод на другую работу"},
        {u"Склад", u"Кладовщик", u"Зачисление в отдел Склад на должность Кладовщик",
         u"Перевод в отдел Склад на должность Кладовщик"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orders::hireEntryText(QString::fromUtf16(c.department), QString::fromUtf16(c.position)),
                  QString::fromUtf16(c.hire));
        EXPECT_EQ(orders::transferEntryText(QString::fromUtf16(c.department), QString::fromUtf16(c.position)),
                  QString::fromUtf16(c.transfer));
    }
    // Surrounding blanks are ignored in this check too.
    EXPECT_TRUE(orders::isSecondJob(u" по совместительству "_qs));
    EXPECT_FALSE(orders::isSecondJob(u"Основное"_qs));
}

// Two workstations register the order of one row, each having found none yet: the second
// finds the first one's number on the row, under the row's lock, and registers nothing (no
// second journal row, the row keeps the first number), telling the user why.
TEST_P(OrderRegistration, TheOrderOfOneRowIsRegisteredOnceFromTwoWorkstations)
{
    data::WorkTable& rows = awardRow(QString(), QDate(2024, 3, 15));
    // A second context on the same database with working tables of its own. Both contexts load the
    // row before either registers, so each sees it without a number; the calls then run one after
    // the other and need no threads.
    ShellTestContext other(db());
    ASSERT_TRUE(data::zapros(db(), other.ws, u"poosh").ok());
    orders::OrderRequest theirs = awardOrder(other.ws.table(u"poosh"));
    theirs.number = u"12"_qs;
    // Puts 12 on the server row and in the other context's tables, while rows here still shows an
    // empty number.
    ASSERT_TRUE(orders::registerOrder(other.ctx, theirs).ok());

    // Built from the outdated working row, so the refusal has to come from what the server holds.
    // The message names number 12, and 13 appears nowhere.
    orders::OrderRequest ours = awardOrder(rows);
    ours.number = u"13"_qs;
    auto second = orders::registerOrder(t->ctx, ours);
    EXPECT_FALSE(second.ok());
    EXPECT_TRUE(second.status.message().contains(u"оформлен приказ № 12"_qs)) << second.status.message().toStdString();
    EXPECT_EQ(t->column("prikj", "nom"), QVariantList{u"12"_qs});
    EXPECT_EQ(t->column("poosh", "ndoc"), QVariantList{u"12"_qs});
    EXPECT_EQ(rows.valueAt(1, u"ndoc").toString(), QString()) << "nothing local changes on a failure";
}

SHTATORIA_ON_EACH_DATABASE(OrderRegistration);

// The organisation of a new database, as it was made, issues № 1 first in each of its
// series, like one added in the settings; each series then holds 2, the next number.
class NewDatabaseSeries : public ShellDatabaseTest {};

// This suite sets no counters, so the numbers depend only on the values a database is created
// with.
TEST_P(NewDatabaseSeries, TheFirstOrderTripOrderAndContractAreNumberOne)
{
    for (const char16_t* table : {u"chbas", u"prikj", u"prikjko", u"trudog"})
        ASSERT_TRUE(data::zapros(db(), t->ws, table).ok());
    const struct {
        orders::Series series;
        orders::Journal journal;
        const char* journalTable;
    } kinds[] = {{orders::Series::General, orders::Journal::Orders, "prikj"},
                 {orders::Series::BusinessTrip, orders::Journal::TripOrders, "prikjko"},
                 {orders::Series::Contract, orders::Journal::Contracts, "trudog"}};
    // One order of each kind against its own counter: drawing from a shared one would give 1, 2
    // and 3 instead of 1 each time.
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.journalTable);
        // The date is left unset, which automatic numbering allows by using today. No source row
        // is given either, so only the journal and the counter change.
        orders::OrderRequest r;
        r.title = u"Приказ"_qs;
        r.person = u"Петров Иван Сергеевич"_qs;
        r.automaticNumber = true;
        r.series = k.series;
        r.journal = k.journal;
        const auto done = orders::registerOrder(t->ctx, r);
        ASSERT_TRUE(done.ok()) << done.status.message().toStdString();
        EXPECT_EQ(done.value.number, u"1"_qs);
        EXPECT_EQ(t->column(k.journalTable, "nom"), QVariantList{u"1"_qs});
    }
    // Checked after the whole loop, so a counter moved by an order of another kind would show as 3
    // or more.
    EXPECT_EQ(t->column("chbas", "nompri"), QVariantList{2});
    EXPECT_EQ(t->column("chbas", "nompri1"), QVariantList{2});
    EXPECT_EQ(t->column("chbas", "nomdog"), QVariantList{2});
}

SHTATORIA_ON_EACH_DATABASE(NewDatabaseSeries);

}  // namespace
