/*
 * Follows transfer and salary orders from the dialog to the printed page. The database tests
 * insert rows, load them into the workspace, set a form handler that plays the user, and only then
 * run the order; the outcome is read back from the server's columns and from the list of opened
 * documents. The document test at the end skips the dialog and the database: it fills work tables
 * in memory, builds the prints from them and looks for the values in the rendered text. Both parts
 * replace the process-wide document opener and have to put it back.
 */
#include "orders/order_registration.h"
#include "orders/transfer_orders.h"

#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "documents/document_output.h"
#include "documents/engine/document_file.h"
#include "hr_documents/employee_document_facts.h"

#include "office_text.h"
#include "shell_database_test.h"
#include "written_document.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testing_support::ShellDatabaseTest;

// Finds the button by its object name. The assertion needs a function returning void and leaves
// only this helper, so a missing button is a recorded failure instead of a null pointer call, and
// the caller goes on.
void click(QDialog& d, const char* button)
{
    auto* b = d.findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_TRUE(b) << button;
    b->click();
}

// The result of the lookup is dereferenced unchecked, so `name` has to be a declared table.
const data::TableDef& table(const char* name) { return *data::findTable(QString::fromLatin1(name)); }

// A transfer of employee 7 to the store, its order not yet made.
class TransferOrder : public ShellDatabaseTest {
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The opener keeps `this`, so it must not outlive the fixture; TearDown removes it before
        // anything else.
        documents::engine::setDocumentOpener([this](const QString& file, int) { opened << file; });
        // The next number 15 and the prefix "К-" make "К-15" when an order is registered, which
        // moves the counter to 16.
        ASSERT_TRUE(data::updateRow(db(), table("chbas"), 1, {{u"nompri"_qs, 15}, {u"prefpri1"_qs, u"К-"_qs}}).ok());
        // The employee's number 7 in `nfam` is what ties this row to the transfer's `nn` and to
        // `bal1` below; 100 is only the key of the row.
        ASSERT_TRUE(data::insertRow(db(), table("vade"), {{u"nono"_qs, 100}, {u"nfam"_qs, 7}, {u"nfil"_qs, u"1"_qs},
                                                          {u"tn"_qs, u"0042"_qs}})
                        .ok());
        // The order's number `npri` and date `dapri` are left out, which is what makes the order
        // one still to be made.
        ASSERT_TRUE(data::insertRow(db(), table("perev"),
                                    {{u"nono"_qs, 3}, {u"nn"_qs, 7}, {u"nn1"_qs, 1}, {u"n0"_qs, 9},
                                     {u"dperev"_qs, QDate(2024, 3, 1)}, {u"oldotd"_qs, u"Бухгалтерия"_qs},
                                     {u"newotd"_qs, u"Склад"_qs}, {u"newdol"_qs, u"Кладовщик"_qs},
                                     {u"newokl"_qs, 30000.5}})
                        .ok());
        // Loaded after the inserts, because the working tables show only what the server held when
        // they were read.
        for (const char* name : {"vade", "perev", "chbas", "prikj", "trud"})
            ASSERT_TRUE(data::zapros(db(), t->ws, QString::fromLatin1(name)).ok());
        t->g.nomrec = 1;
        t->g.bal1 = 7;
        t->g.norga1 = u"Петров Пётр Ильич"_qs;
        t->g.avtoprik = true;
        t->g.pripri = 1;
        t->g.oof = 1;
    }
    void TearDown() override
    {
        documents::engine::setDocumentOpener(nullptr);
        ShellDatabaseTest::TearDown();
    }
    QStringList opened;
};

// Registered with the labour-book entry: the number from the series into the transfer row,
// today as its date, one journal row, one entry "Перевод" of the transfer's date and new
// post, and the order from the T-5 template opened.
TEST_P(TransferOrder, RegisteringNumbersJournalsTheLabourBookAndPrints)
{
    // The handler has to be in place before the order is run, since the dialog is opened and
    // answered inside that call.
    t->prompter.onForm([](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("nopet"));
        auto* book = d.findChild<QCheckBox*>(QStringLiteral("labourBook"));
        // isVisibleTo asks whether the box would show together with its dialog, so the answer
        // doesn't depend on the dialog being on the screen already.
        ASSERT_TRUE(book && book->isVisibleTo(&d));
        book->setChecked(true);
        click(d, "register");
    });
    orders::runTransferOrder(t->ctx, 1, nullptr);
    EXPECT_EQ(t->g.j_perev, 0);
    EXPECT_EQ(t->reported, QStringList());
    // Whole columns are compared with one-element lists, so a second row would fail the test as
    // surely as a wrong value.
    EXPECT_EQ(t->column("perev", "npri"), QVariantList{u"К-15"_qs});
    EXPECT_EQ(t->column("perev", "dapri"), QVariantList{QDate::currentDate()});
    EXPECT_EQ(t->column("chbas", "nompri"), QVariantList{16});
    EXPECT_EQ(t->column("prikj", "namprik"), QVariantList{u"Приказ о переводе работника на другую работу (Т-5)"_qs});
    EXPECT_EQ(t->column("prikj", "nakogo"), QVariantList{u"Петров Пётр Ильич"_qs});
    EXPECT_EQ(t->column("trud", "vidkod"), QVariantList{u"2"_qs});
    EXPECT_EQ(t->column("trud", "sveper"), QVariantList{u"Перевод в отдел Склад на должность Кладовщик"_qs});
    // The entry bears the date of the transfer, 1 March 2024, while the order above is dated
    // today.
    EXPECT_EQ(t->column("trud", "dattr"), QVariantList{QDate(2024, 3, 1)});
    EXPECT_EQ(opened, QStringList{documents::engine::outputPath(t->g.progdir, u"prikaz_t5"_qs,
                                                                 documents::engine::Format::Odf)});
}

// Printing only writes nothing; closing the dialog neither writes nor prints.
TEST_P(TransferOrder, PrintingOnlyOrClosingWritesNothing)
{
    t->prompter.onForm([](QDialog& d) { click(d, "printOnly"); });
    orders::runTransferOrder(t->ctx, 1, nullptr);
    EXPECT_EQ(opened.size(), 1);
    orders::runTransferOrder(t->ctx, 1, nullptr);  // no handler: the dialog is closed
    EXPECT_EQ(opened.size(), 1);
    // The transfer row is still there, its number empty; the journal and the labour book below
    // have no rows at all.
    EXPECT_EQ(t->column("perev", "npri"), QVariantList{QString()});
    EXPECT_EQ(t->column("chbas", "nompri"), QVariantList{15});
    EXPECT_TRUE(t->column("prikj", "nn").isEmpty());
    EXPECT_TRUE(t->column("trud", "nono").isEmpty());
}

// A salary period without a topic: the order dialog still has a heading, the journal a
// title and the print a title, the one of a salary change; a topic given is the title.
TEST_P(TransferOrder, SalaryOrderWithoutATopicIsTheSalaryChangeOrder)
{
    // Each pair is the topic stored in the period and the title expected from it; the empty topic
    // has to fall back to the general title.
    for (const auto& [topic, title] : {std::pair{QString(), u"Приказ об изменении оклада"_qs},
                                       std::pair{u"О повышении оклада"_qs, u"О повышении оклада"_qs}}) {
        SCOPED_TRACE(title.toStdString());
        {
            // The second pass inserts key 4 again and expects a single journal title, so the rows
            // of the first pass must go. On the first pass there is nothing to delete, hence
            // ZeroRows::Allowed. The block releases the connection before the insert.
            data::Connection c = db().connect();
            ASSERT_TRUE(data::exec(c, u"очистка"_qs, u"DELETE FROM "_qs + u"oklad"_qs, {}, data::ZeroRows::Allowed).ok());
            ASSERT_TRUE(data::exec(c, u"очистка"_qs, u"DELETE FROM "_qs + u"prikj"_qs, {}, data::ZeroRows::Allowed).ok());
        }
        ASSERT_TRUE(data::insertRow(db(), table("oklad"), {{u"nono"_qs, 4}, {u"nn"_qs, 7}, {u"nn1"_qs, 1},
                                                           {u"dat1"_qs, QDate(2024, 3, 1)}, {u"okl"_qs, 30000},
                                                           {u"tema"_qs, topic}})
                        .ok());
        // Read anew on each pass, so that record 1 is the period just inserted and not the one
        // deleted.
        ASSERT_TRUE(data::zapros(db(), t->ws, u"oklad").ok());
        QString heading;
        t->prompter.onForm([&](QDialog& d) {
            // The heading is read before the click, while the dialog is still waiting for its
            // answer.
            heading = d.findChild<QLabel*>(QStringLiteral("title"))->text();
            click(d, "register");
        });
        opened.clear();
        orders::runSalaryOrder(t->ctx, 1, nullptr);
        EXPECT_EQ(heading, title);
        EXPECT_EQ(t->column("prikj", "namprik"), QVariantList{title});
        ASSERT_EQ(opened.size(), 1);
        QString error;
        const auto printed = testing_support::readWrittenDocument(opened.front(), &error);
        ASSERT_TRUE(printed) << error.toStdString();
        // The title is looked up by its place among the document's fields, so the same words
        // printed elsewhere would not satisfy the check.
        EXPECT_EQ(printed->field(5), title);
    }
}

SHTATORIA_ON_EACH_DATABASE(TransferOrder);

TEST(TransferOrderTexts, JournalTextIsCutOnAWordBoundary)
{
    // The first two words take 12 characters. Width 15 ends inside "оклада" and goes back to 12;
    // width 12 ends exactly at a word and loses nothing more. "Переименование" has no blank and is
    // cut after six letters.
    const struct {
        const char* text;
        int width;
        const char* kept;
    } cases[] = {{"Об изменении оклада", 30, "Об изменении оклада"},
                 {"Об изменении оклада", 15, "Об изменении"},
                 {"Об изменении оклада", 12, "Об изменении"},
                 {"Переименование", 6, "Переим"}};
    for (const auto& c : cases)
        EXPECT_EQ(orders::journalText(QString::fromUtf8(c.text), c.width), QString::fromUtf8(c.kept)) << c.text;
}

// The two orders as the office suite shows them, from our templates in both formats: the
// row's values in their places, amounts in roubles and kopecks, and nothing for the date
// and the number an order not yet made lacks.
class WrittenTransferOrder : public testing::TestWithParam<int> {};

TEST_P(WrittenTransferOrder, OfficeSuiteShowsTheOrders)
{
    SHTATORIA_REQUIRE_OFFICE();
    // Nothing needs to be opened or collected here: the written file is found by its output path.
    documents::engine::setDocumentOpener([](const QString&, int) {});
    // The amounts are written in the user's number form, as the program sets it at start-up.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QTemporaryDir home;
    data::Workspace ws;
    // The workspace owns the table and hands back a reference, so `ws` has to live as long as
    // `perev` is used.
    data::WorkTable& perev = ws.put(data::makeWorkTable(data::declaredTable(u"perev")));
    // append returns the record number that the print is later built from. The salary 30000.5 is
    // looked for in two pieces, "30 000" roubles and "50" kopecks.
    const int transfer = perev.append({{u"npri"_qs, u"К-15"_qs}, {u"dapri"_qs, QDate(2024, 2, 20)},
                                       {u"dperev"_qs, QDate(2024, 3, 1)}, {u"vidper"_qs, u"постоянный"_qs},
                                       {u"oldotd"_qs, u"Бухгалтерия"_qs}, {u"olddol"_qs, u"Бухгалтер"_qs},
                                       {u"newotd"_qs, u"Склад"_qs}, {u"newdol"_qs, u"Кладовщик"_qs},
                                       {u"svperev"_qs, u"по заявлению"_qs}, {u"newokl"_qs, 30000.5},
                                       {u"nnadrub"_qs, 6000}});
    data::WorkTable& oklad = ws.put(data::makeWorkTable(data::declaredTable(u"oklad")));
    // The allowance in `ktu` is ten percent of the salary: 45200.75 gives 4520.075, rounded to
    // 4520.08. The percent and the amount are expected together on one line, while `dop1` is
    // expected as the plain factor "1,25".
    const int period = oklad.append({{u"tema"_qs, u"Об изменении оклада"_qs}, {u"dat1"_qs, QDate(2024, 7, 1)},
                                     {u"okl"_qs, 45200.75}, {u"stv"_qs, 1}, {u"proktu"_qs, 10}, {u"ktu"_qs, 4520.08},
                                     {u"dop1"_qs, 1.25}, {u"soder"_qs, u"в связи с индексацией"_qs}});
    hr_documents::EmployerFacts employer;
    employer.name = u"ООО «Ромашка»"_qs;
    employer.headPosition = u"Директор"_qs;
    employer.headName = u"И.И. Иванов"_qs;
    const hr_documents::OrderEmployee employee{u"Петров Пётр Ильич"_qs, u"0042"_qs, u"Склад"_qs, u"Кладовщик"_qs};

    const struct {
        orders::OrderPrint order;
        std::vector<const char*> shown;
        std::vector<const char*> absent;
    } cases[] = {
        {orders::transferOrderPrint(perev, transfer, employee, employer),
         {"о переводе работника на другую работу", "ООО «Ромашка»", "К-15", "20.02.2024", "01.03.2024",
          "Петров Пётр Ильич", "0042", "постоянный", "Бухгалтерия", "Кладовщик", "по заявлению", "30 000", "50",
          "6 000", "Директор", "И.И. Иванов"},
         {".  ."}},
        {orders::salaryOrderPrint(oklad, period, employee, employer),
         {"Об изменении оклада", "Петров Пётр Ильич", "01.07.2024", "45 200", "75", "10,00 % — 4 520,08 руб.",
          "1,25", "в связи с индексацией"},
         {".  .", "4520,00", "1,00 %"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order.templateName.toStdString());
        const orders::OrderPrint& again = c.order;
        const data::Status made =
            documents::produceDocument(home.path(), GetParam(), again.templateName, again.baseName, {again.fields});
        ASSERT_TRUE(made) << made.message().toStdString();
        QTemporaryDir out;
        // The path is built from the same setting that chose the format when writing; with another
        // one the rendering would look for a file that was not written.
        const auto shown = testing_support::renderWithOffice(
            documents::engine::outputPath(home.path(), again.baseName, documents::engine::formatForSetting(GetParam())),
            out.path());
        ASSERT_TRUE(shown.converted) << shown.failure.toStdString();
        for (const char* text : c.shown)
            EXPECT_TRUE(shown.text.contains(QString::fromUtf8(text))) << text << "\n" << shown.text.toStdString();
        for (const char* text : c.absent)
            EXPECT_FALSE(shown.text.contains(QString::fromUtf8(text))) << text;
    }
    // The default locale belongs to the process, so the Russian number form would otherwise reach
    // the tests run after this one.
    QLocale::setDefault(QLocale::c());
    documents::engine::setDocumentOpener(nullptr);
}

// 1 selects the ODF document and 0 the DOCX one.
INSTANTIATE_TEST_SUITE_P(Formats, WrittenTransferOrder, testing::Values(1, 0),
                         [](const testing::TestParamInfo<int>& format) { return format.param == 1 ? "Odt" : "Docx"; });

}  // namespace
