/*
 * Takes orders from their texts and table rows to what a reader sees. First the cutting of journal
 * text is checked alone, then a penalty order is registered through the real journal table, and
 * last the award, penalty and trip orders are written as documents and read back through the
 * office suite. The printing part needs no database: its rows sit in work tables built in memory,
 * and a replaced document opener collects the paths of the written files for rendering.
 */
#include "orders/section_orders.h"

#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "documents/document_output.h"
#include "documents/engine/document_file.h"
#include "office_text.h"
#include "shell_database_test.h"
#include "written_document.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testing_support::ShellDatabaseTest;

// A journal column holds what it can of a longer text, broken between words.
TEST(JournalText, CutsALongTextBetweenWords)
{
    // The full text has 17 characters. Width 12 ends inside the third word, so the cut goes back
    // to the blank after "о" and keeps 8. Width 8 ends exactly where a word ends, so that word
    // stays. A text without blanks has no place to go back to and is cut at the width itself.
    const struct {
        const char* name;
        QString text;
        int width;
        QString kept;
    } cases[] = {
        {"fits", u" Приказ о выговоре "_qs, 20, u"Приказ о выговоре"_qs},
        {"exactly", u"Приказ о выговоре"_qs, 17, u"Приказ о выговоре"_qs},
        {"between words", u"Приказ о выговоре"_qs, 12, u"Приказ о"_qs},
        {"the blank right at the width", u"Приказ о выговоре"_qs, 8, u"Приказ о"_qs},
        {"one long word", QString(300, u'Я'), 240, QString(240, u'Я')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(orders::journalText(c.text, c.width), c.kept);
    }
}

class SectionOrders : public ShellDatabaseTest {
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        // A skip or a fatal failure in the base set-up returns only from that function, so it has
        // to be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(data::zapros(db(), t->ws, u"prikj").ok());
    }
};

// A penalty whose text runs past the journal's title column is journalled under its first
// words, never refused by the server.
TEST_P(SectionOrders, ALongPenaltyTitleIsJournalledCutBetweenWords)
{
    QString penalty;
    // The phrase is 23 characters long: 13 repeats give 299, so a fourteenth is added and the text
    // reaches 322, well past the column.
    while (penalty.size() < 300)
        penalty += u"о применении взыскания "_qs;
    orders::OrderRequest r;
    r.title = orders::penaltyOrderTitle(penalty);
    r.person = u"Петров Пётр Ильич"_qs;
    r.number = u"5"_qs;
    r.date = QDate(2024, 3, 5);
    const auto done = orders::registerOrder(t->ctx, r);
    ASSERT_TRUE(done.ok()) << done.status.message().toStdString();
    // value(0) on an empty column gives an invalid value and so an empty text; a missing journal
    // row then fails the length check below.
    const QString kept = t->column("prikj", "namprik").value(0).toString();
    EXPECT_LE(kept.size(), 254);
    // The longest word of the phrase has ten letters, so going back to a word's end costs little;
    // a much shorter text would mean whole words were lost.
    EXPECT_GT(kept.size(), 230);
    // The blank after the kept part proves that the cut fell at the end of a word of the title.
    EXPECT_TRUE(r.title.startsWith(kept + u' ')) << kept.toStdString();
}

SHTATORIA_ON_EACH_DATABASE(SectionOrders);

// Each order as the office suite shows it, in both formats: the row, the employee and the
// employer in their places, the amount in words, and nothing printed for empty parts.
class WrittenOrders : public testing::TestWithParam<int> {};

TEST_P(WrittenOrders, OfficeSuiteShowsEachOrder)
{
    SHTATORIA_REQUIRE_OFFICE();
    QTemporaryDir home;
    QStringList opened;
    // The opener is shared by the whole process and here refers to a local list, so it is taken
    // out again at the end of the test.
    documents::engine::setDocumentOpener([&](const QString& file, int) { opened << file; });
    const hr_documents::OrderEmployee employee{u"Петров Пётр Ильич"_qs, u"0042"_qs, u"Склад"_qs, u"Кладовщик"_qs};
    hr_documents::EmployerFacts employer;
    employer.name = u"ООО «Ромашка»"_qs;
    employer.okpo = u"12345678"_qs;
    employer.headPosition = u"Директор"_qs;
    employer.headName = u"И.И. Иванов"_qs;

    auto poosh = data::makeWorkTable(data::declaredTable(u"poosh"));
    poosh->append({{"ndoc", u"15-п"_qs}, {"datpoo", QDate(2024, 3, 5)}, {"summ", 21534.5},
                   {"svpoosh", u"За высокие\nпоказатели"_qs}, {"vidpoosh", u"Премия"_qs}, {"osnov", u"Представление"_qs}});
    auto vsiska = data::makeWorkTable(data::declaredTable(u"vsiska"));
    vsiska->append({{"ndoc", u"7-в"_qs}, {"svvsi", u"О применении взыскания"_qs}, {"vidvsi", u"Выговор"_qs},
                    {"prich", u"Прогул"_qs}, {"osnov", u"Объяснительная записка"_qs}});
    // 2024 is a leap year, so 28 February to 1 March is three days, as `koldn` says.
    auto koma = data::makeWorkTable(data::declaredTable(u"koma"));
    koma->append({{"prikaz", u"Т3-к"_qs}, {"dapri", QDate(2024, 2, 20)}, {"kuda", u"Тверь"_qs},
                  {"sdat", QDate(2024, 2, 28)}, {"podat", QDate(2024, 3, 1)}, {"koldn", 3},
                  {"sel", u"Переговоры"_qs}, {"za", u"Собственных средств организации"_qs}});
    const struct {
        const char* name;
        orders::OrderPrint print;
        std::vector<const char*> shown;
        std::vector<const char*> absent;
    } cases[] = {
        {"award", orders::awardOrderPrint(*poosh, 1, employee, employer),
         {"Т-11", "о поощрении работника", "15-п", "05.03.2024", "Петров Пётр Ильич", "0042", "Склад", "Кладовщик",
          "За высокие показатели", "Премия", "Двадцать одна тысяча пятьсот тридцать четыре рубля 50 копеек", "21 534",
          "Представление", "Директор", "И.И. Иванов", "12345678"},
         {}},
        {"penalty", orders::penaltyOrderPrint(*vsiska, 1, employee, employer),
         {"ПРИКАЗ", "7-в", "О применении взыскания", "Петров Пётр Ильич", "Выговор", "Прогул",
          "Объяснительная записка", "Директор"},
         {"Прогул,", ".  .", "акт №", "записка;"}},
        {"trip", orders::tripOrderPrint(*koma, 1, employee, employer),
         {"Т-9", "о направлении работника в командировку", "Т3-к", "20.02.2024", "Петров Пётр Ильич", "Тверь",
          "с \"28\" февраля 2024 года по \"1\" марта 2024 года", "Переговоры",
          "Собственных средств организации"},
         // The count stands over the caption that names its unit.
         {"Тверь,", "3 календарных дня"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the count of one below speaks of this order alone.
        opened.clear();
        const data::Status made =
            documents::produceDocument(home.path(), GetParam(), c.print.templateName, c.print.baseName, {c.print.fields});
        ASSERT_TRUE(made) << made.message().toStdString();
        ASSERT_EQ(opened.size(), 1);
        QTemporaryDir out;
        const auto rendered = testing_support::renderWithOffice(opened.front(), out.path());
        ASSERT_TRUE(rendered.converted) << rendered.failure.toStdString();
        // Runs of white space become one blank, so the line break typed inside the award's reason
        // and the line wrapping of the page don't hide an expected text.
        const QString text = rendered.text.simplified();
        for (const char* expected : c.shown)
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
        for (const char* unexpected : c.absent)
            EXPECT_FALSE(text.contains(QString::fromUtf8(unexpected))) << unexpected;
    }
    documents::engine::setDocumentOpener(nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothWordProcessors, WrittenOrders, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& p) { return p.param == 1 ? "Office" : "Word"; });

}  // namespace
