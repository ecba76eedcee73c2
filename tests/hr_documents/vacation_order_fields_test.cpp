// What the vacation order T-6 prints of a vacation row: the period phrases, the parts of
// the vacation as the row stores them, and the filled form as the office suite shows it.

#include "hr_documents/vacation_order_fields.h"

#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "documents/document_output.h"
#include "documents/engine/document_file.h"
#include "office_text.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The phrase needs both days: if either date is invalid, the result is empty rather than half a
// phrase. The day is written without a leading zero and the year is repeated on both sides, even
// when it is the same.
TEST(VacationOrderDocument, PeriodPhrase)
{
    const struct {
        const char* name;
        QDate from, to;
        const char* phrase;
    } cases[] = {
        {"into the next year", {2023, 12, 25}, {2024, 1, 10}, "с \"25\" декабря 2023 года по \"10\" января 2024 года"},
        {"days below 10 with one digit", {2024, 5, 1}, {2024, 5, 9}, "с \"1\" мая 2024 года по \"9\" мая 2024 года"},
        {"no start", {}, {2024, 5, 9}, ""},
        {"no end", {2024, 5, 1}, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hr_documents::periodPhrase(c.from, c.to), QString::fromUtf8(c.phrase));
    }
}

// The columns that differ between the cases. The others are the same for all of them and are
// filled in the loop. An unset vidot means that the row names no kind of main vacation.
struct Row {
    int koldn, dopot, vsego;
    QDate okonch, pmm1, pmm2;
    const char* vidot = "";
};

// The parts come from the row as its recalculation stored them; the end is always the
// recalculated one, whatever total was typed.
TEST(VacationOrderDocument, FactsOfEachShapeOfVacation)
{
    const QDate start(2024, 7, 1);
    // With both parts, the main one runs from the start to pmm1 and the additional one from pmm2
    // to okonch: 1 to 15 July, then 16 to 18 July. The main part takes 15 calendar days for its 14
    // because of the holiday. With a single part, its period ends at okonch and pmm1 is not used:
    // the second case prints 14 July although pmm1 is the 15th. The total is the sum of the parts,
    // 14 + 0, not the typed 20. Without stored dates the day counts remain and the periods are
    // empty.
    const struct {
        const char* name;
        Row row;
        std::vector<QString> fields;  // 10 to 17: main kind, days, period; additional; total, whole
    } cases[] = {
        {"both parts, a holiday inside the main part",
         {14, 3, 17, {2024, 7, 18}, {2024, 7, 15}, {2024, 7, 16}},
         {QStringLiteral("ежегодный основной оплачиваемый отпуск"), QStringLiteral("14"),
          QStringLiteral("с \"1\" июля 2024 года по \"15\" июля 2024 года"), QStringLiteral("Учебный"), QStringLiteral("3"),
          QStringLiteral("с \"16\" июля 2024 года по \"18\" июля 2024 года"), QStringLiteral("17"),
          QStringLiteral("с \"1\" июля 2024 года по \"18\" июля 2024 года")}},
        {"main part only, a typed total that disagrees",
         {14, 0, 20, {2024, 7, 14}, {2024, 7, 15}, {2024, 7, 15}, "Ежегодный"},
         {QStringLiteral("Ежегодный"), QStringLiteral("14"), QStringLiteral("с \"1\" июля 2024 года по \"14\" июля 2024 года"),
          {}, {}, {}, QStringLiteral("14"), QStringLiteral("с \"1\" июля 2024 года по \"14\" июля 2024 года")}},
        {"additional part only",
         {0, 3, 3, {2024, 7, 3}, {2024, 7, 1}, {2024, 7, 1}},
         {{}, {}, {}, QStringLiteral("Учебный"), QStringLiteral("3"), QStringLiteral("с \"1\" июля 2024 года по \"3\" июля 2024 года"),
          QStringLiteral("3"), QStringLiteral("с \"1\" июля 2024 года по \"3\" июля 2024 года")}},
        {"never recalculated", {14, 0, 14, {}, {}, {}}, {QStringLiteral("ежегодный основной оплачиваемый отпуск"),
                                                         QStringLiteral("14"), {}, {}, {}, {}, QStringLiteral("14"), {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table for each case, so no row of an earlier case can be read by mistake.
        auto t = data::makeWorkTable(data::declaredTable(u"otpusk1"));
        // The texts are padded with blanks to check that they are trimmed: " 15/к " must print as
        // "15/к". An empty vidot becomes two blanks, which must still count as empty and give the
        // standard name of the main vacation. The additional kind is filled in each case, yet it
        // may be printed only when dopot is above zero.
        const int r = t->append({{"nn", 7}, {"nach", start}, {"koldn", c.row.koldn}, {"dopot", c.row.dopot},
                                 {"vsego", c.row.vsego}, {"okonch", c.row.okonch}, {"pmm1", c.row.pmm1},
                                 {"pmm2", c.row.pmm2}, {"vidot", QString::fromUtf8(c.row.vidot) + QStringLiteral("  ")},
                                 {"dop3", QStringLiteral("Учебный ")}, {"plus", QStringLiteral(" 15/к ")},
                                 {"dapri", QDate(2024, 6, 20)}, {"period1", QDate(2023, 9, 1)},
                                 {"period2", QDate(2024, 8, 31)}});
        // The name has blanks around it and two inside, so the declined result also shows that
        // extra blanks are dropped.
        const hr_documents::VacationOrderFacts f =
            hr_documents::vacationOrderFacts(*t, r, nullptr, 0, QStringLiteral(" Петров  Пётр Ильич "), {});
        // The eight texts are compared as one list, so their order here must match the order of
        // the expected fields above. A failure then shows the whole set at once.
        EXPECT_EQ((std::vector<QString>{f.mainKind, f.mainDays, f.mainPeriod, f.additionalKind, f.additionalDays,
                                        f.additionalPeriod, f.totalDays, f.wholePeriod}),
                  c.fields);
        EXPECT_EQ(f.number, QStringLiteral("15/к"));
        EXPECT_EQ(f.date, QStringLiteral("20.06.2024"));
        // Without the employee's row the full name given is declined: the order names him in the dative.
        EXPECT_EQ(f.employee, QStringLiteral("Петрову Петру Ильичу"));
        // The working year comes from period1 and period2 and does not depend on the vacation's
        // own dates, so it is the same in each case.
        EXPECT_EQ(f.workingYear, QStringLiteral("с \"1\" сентября 2023 года по \"31\" августа 2024 года"));
    }
}

// Every field of the order is in our template of each word processor, and the office suite
// shows the filled form.
class WrittenVacationOrder : public testing::TestWithParam<int> {};

// The facts are filled by hand instead of being read from a row, so a failure here points to the
// field list, the template or the conversion, not to the reading of the row.
TEST_P(WrittenVacationOrder, OfficeSuiteShowsTheFilledForm)
{
    QTemporaryDir home;
    QStringList opened;
    // The opener records the path instead of opening the file, and this is how the test learns
    // where the order was written. It holds a reference to the local list, so it is reset right
    // after the document is made, before an assertion can leave the test early.
    documents::engine::setDocumentOpener([&](const QString& file, int) { opened << file; });
    hr_documents::VacationOrderFacts f;
    f.employer.name = QStringLiteral("ООО «Ромашка»");
    f.employer.okpo = QStringLiteral("12345678");
    f.employer.headPosition = QStringLiteral("Генеральный директор");
    f.employer.headName = QStringLiteral("П.И. Сидоров");
    f.number = QStringLiteral("О-17/к");
    f.date = QStringLiteral("20.06.2024");
    f.employee = QStringLiteral("Петрову Петру Ильичу");
    f.personnelNumber = QStringLiteral("117");
    f.department = QStringLiteral("Бухгалтерия");
    f.position = QStringLiteral("Бухгалтер");
    // The periods are built by the same function that fills them from a row, so the template gets
    // phrases of real length and form.
    f.workingYear = hr_documents::periodPhrase({2023, 9, 1}, {2024, 8, 31});
    f.mainKind = QStringLiteral("ежегодный основной оплачиваемый отпуск");
    f.mainDays = QStringLiteral("14");
    f.mainPeriod = hr_documents::periodPhrase({2024, 7, 1}, {2024, 7, 14});
    f.additionalKind = QStringLiteral("за ненормированный рабочий день");
    f.additionalDays = QStringLiteral("3");
    f.additionalPeriod = hr_documents::periodPhrase({2024, 7, 15}, {2024, 7, 17});
    f.totalDays = QStringLiteral("17");
    f.wholePeriod = hr_documents::periodPhrase({2024, 7, 1}, {2024, 7, 17});
    const data::Status made = documents::produceDocument(home.path(), GetParam(), QStringLiteral("t6"),
                                                         QStringLiteral("prikaz_t6"), {hr_documents::vacationOrderFields(f)});
    documents::engine::setDocumentOpener(nullptr);
    ASSERT_TRUE(made) << made.message().toStdString();
    // One order must give exactly one file. The check also protects opened.front() below, which
    // must not be called on an empty list.
    ASSERT_EQ(opened.size(), 1);
    SHTATORIA_REQUIRE_OFFICE();
    const auto shown = testing_support::renderWithOffice(opened.front(), home.path());
    ASSERT_TRUE(shown.converted) << shown.failure.toStdString();
    // Line breaks and runs of blanks become single spaces, so a phrase that wraps inside a table
    // cell is still found as one string.
    const QString text = shown.text.simplified();
    // The form's title, its code 0301005 and the heading are not among the facts set above, so
    // they must come from the template. The other strings show that their fields were filled.
    for (const char* expected :
         {"Унифицированная форма № Т-6", "0301005", "о предоставлении отпуска работнику", "ООО «Ромашка»", "12345678",
          "О-17/к", "20.06.2024", "Петрову Петру Ильичу", "117", "Бухгалтерия", "Бухгалтер",
          "с \"1\" сентября 2023 года по \"31\" августа 2024 года", "с \"1\" июля 2024 года по \"14\" июля 2024 года",
          "за ненормированный рабочий день", "с \"15\" июля 2024 года по \"17\" июля 2024 года",
          "с \"1\" июля 2024 года по \"17\" июля 2024 года", "Генеральный директор", "П.И. Сидоров"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

// Here the settings are 1 and 2, not the 1 and 0 of the list tests, and the names say which word
// processor's template is being checked.
INSTANTIATE_TEST_SUITE_P(BothWordProcessors, WrittenVacationOrder, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& p) { return p.param == 1 ? "Office" : "Word"; });

}  // namespace
