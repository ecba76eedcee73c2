// The summary lines of an employee (their labels and blank lines in each document's
// profile, their value forms) and the one-page summary they make, written in both formats
// and read back as the office suite shows it.

#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "documents/document_output.h"
#include "documents/engine/document_file.h"
#include "hr_documents/employee_summary.h"
#include "hr_documents/employee_summary_document.h"
#include "office_text.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using hr_documents::SummaryKind;
using hr_documents::SummaryLine;
using documents::engine::Format;

class EmployeeSummary : public testing::Test {
protected:
    void SetUp() override
    {
        vade = data::makeWorkTable(data::declaredTable(u"vade"));
        recno = vade->append({{"tn", QStringLiteral(" 0042 ")},
                              {"family", QStringLiteral(" Соколова ")},
                              {"name", QStringLiteral("Мария")},
                              {"name1", QString()},
                              {"drosh", QDate(1985, 7, 9)},
                              {"serpas", QStringLiteral("4510")},
                              {"sdip1", QStringLiteral("102918")},
                              {"ndip1", QStringLiteral(" 0012345")},
                              {"okl", 45000.5},
                              {"nadpro", 12.5},
                              {"nadrub", 1500.999},
                              {"nadrub1", -2.5},
                              {"itogo", 950.6},
                              {"ktu", 1.05},
                              {"stv", QStringLiteral("1,0")}});
    }
    std::vector<SummaryLine> lines(SummaryKind kind, Format format) const
    {
        return hr_documents::summaryLines(*vade, recno, kind, format);
    }
    // The first line whose label is `label`.
    static const SummaryLine* find(const std::vector<SummaryLine>& lines, const QString& label)
    {
        for (const SummaryLine& line : lines)
            if (line.label == label)
                return &line;
        return nullptr;
    }

    std::unique_ptr<data::WorkTable> vade;
    int recno = 0;
};

// Each document in each format: how many lines, a label of its own, and the blank lines
// where the profiles differ.
TEST_F(EmployeeSummary, LabelsAndBlankLinesFollowTheDocumentAndTheFormat)
{
    const struct {
        const char* name;
        SummaryKind kind;
        Format format;
        size_t count;
        const char* email;
        const char* allowance;  // the label of the main allowance in per cent
        const char* roubles;    // the label of the first additional allowance in roubles
        int afterNumber;        // blank lines after "Таб. №:   "
        int afterRank;          // after "Воинское звание:   ", within its part
        int afterCommissariat;  // after "Комиссариат:   ", the last of its part
        int afterLast;          // after "Ставка:   "
    } cases[] = {
        {"one page, office", SummaryKind::OnePage, Format::Odf, 87, "E-mail:   ", "Надбавка %:   ",
         "Доп. надбавка 1 руб.:   ", 1, 0, 1, 1},
        {"one page, Word", SummaryKind::OnePage, Format::Ooxml, 87, "E-mail:   ", "Надбавка %:   ",
         "Доп. надбавка 1 руб.:   ", 0, 0, 1, 1},
        {"full report, office", SummaryKind::FullReport, Format::Odf, 88, "E-mail, WWW:   ", "Надбавка %.:   ",
         "Доп. надбавка 1 руб.:   ", 1, 0, 1, 1},
        {"full report, Word", SummaryKind::FullReport, Format::Ooxml, 88, "E-mail, WWW:   ", "Надбавка %:   ",
         "Доп. надбавка 1 руб.:  ", 0, 0, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<SummaryLine> got = lines(c.kind, c.format);
        ASSERT_EQ(got.size(), c.count);
        EXPECT_EQ(got.front().label, QStringLiteral("Таб. №:   "));
        EXPECT_EQ(got.back().label, QStringLiteral("Ставка:   "));
        EXPECT_NE(find(got, QString::fromUtf8(c.email)), nullptr);
        EXPECT_NE(find(got, QString::fromUtf8(c.allowance)), nullptr);
        EXPECT_NE(find(got, QString::fromUtf8(c.roubles)), nullptr);
        EXPECT_EQ(find(got, QStringLiteral("Национальность:   ")) != nullptr, c.kind == SummaryKind::FullReport);
        EXPECT_EQ(got.front().blankLinesAfter, c.afterNumber);
        EXPECT_EQ(find(got, QStringLiteral("Воинское звание:   "))->blankLinesAfter, c.afterRank);
        EXPECT_EQ(find(got, QStringLiteral("Комиссариат:   "))->blankLinesAfter, c.afterCommissariat);
        EXPECT_EQ(got.back().blankLinesAfter, c.afterLast);
        // The passport's term closes the passport, not the unit code before it.
        EXPECT_EQ(find(got, QStringLiteral("Код подразделения:   "))->blankLinesAfter, 0);
        EXPECT_EQ(find(got, QStringLiteral("Срок действия:   "))->blankLinesAfter, 1);
    }
}

// The seven headings carry no value and open the parts the card reports choose by.
TEST_F(EmployeeSummary, HeadingsOpenTheirParts)
{
    using G = hr_documents::SummaryGroup;
    std::vector<std::pair<QString, G>> headings;
    for (const SummaryLine& line : lines(SummaryKind::OnePage, Format::Odf)) {
        if (line.heading) {
            EXPECT_TRUE(line.value.isEmpty()) << line.label.toStdString();
            headings.emplace_back(line.label, line.group);
        }
    }
    const std::vector<std::pair<QString, G>> expected = {
        {QStringLiteral("Общегражданский паспорт"), G::Passport},
        {QStringLiteral("Место регистрации"), G::Registration},
        {QStringLiteral("Место фактического проживания"), G::Residence},
        {QStringLiteral("Заграничный паспорт"), G::ForeignPassport},
        {QStringLiteral("Образование 1"), G::Education},
        {QStringLiteral("Сведения о воинском учете"), G::Military},
        {QStringLiteral("Трудовая деятельность"), G::Employment}};
    EXPECT_EQ(headings, expected);
    const std::vector<SummaryLine> all = lines(SummaryKind::OnePage, Format::Odf);
    EXPECT_EQ(find(all, QStringLiteral("Гражданство:   "))->group, G::Personal);
    EXPECT_EQ(find(all, QStringLiteral("КТУ:   "))->group, G::Employment);
}

// Texts trimmed, the full name without a missing part, dates with their blanks kept,
// amounts with their kopecks rounded once and one sign, each in its width.
TEST_F(EmployeeSummary, ValuesTakeTheirForms)
{
    const std::vector<SummaryLine> got = lines(SummaryKind::OnePage, Format::Odf);
    const struct {
        const char* label;
        const char* value;
        int width;  // the value right-aligned in so many characters; 0 as it is
    } cases[] = {
        {"Таб. №:   ", "0042", 0},
        {"Фамилия Имя Отчество: ", "Соколова Мария", 0},
        {"Дата рождения:   ", "09.07.1985", 0},
        {"Дата выдачи:   ", "  .  .    ", 0},
        {"Серия паспорта:   ", "4510", 0},
        {"Серия и № Диплома:   ", "102918 0012345", 0},
        {"Кабинет:   ", "", 0},
        {"Оклад:   ", "45000,50", 10},
        {"Оклад с надбавкой:   ", "950,60", 10},
        {"Надбавка %:   ", "12,50", 20},
        {"Надбавка руб.:   ", "1501,00", 20},
        {"Доп. надбавка 1 руб.:   ", "-2,50", 20},
        {"Доп. надбавка 2 %:   ", "0,00", 20},
        {"КТУ:   ", "1,05", 0},
        {"Ставка:   ", "1,0", 0},
    };
    for (const auto& c : cases) {
        const SummaryLine* line = find(got, QString::fromUtf8(c.label));
        ASSERT_NE(line, nullptr) << c.label;
        EXPECT_EQ(line->value, QString::fromUtf8(c.value).rightJustified(c.width)) << c.label;
        EXPECT_TRUE(line->text().startsWith(line->label));
    }
    // A diploma's series or number alone, as the card may hold it.
    const struct {
        const char* series;
        const char* number;
        const char* text;
    } diplomas[] = {{"", "0012345", "0012345"}, {"102918", "", "102918"}, {" ", " ", ""}};
    for (const auto& c : diplomas) {
        vade->setValueAt(recno, u"sdip1", QString::fromUtf8(c.series));
        vade->setValueAt(recno, u"ndip1", QString::fromUtf8(c.number));
        EXPECT_EQ(hr_documents::summaryValue(*vade, recno, u"ndip1", hr_documents::SummaryValue::SeriesAndNumber),
                  QString::fromUtf8(c.text))
            << c.series << "|" << c.number;
    }
    const struct {
        double ktu;
        const char* text;
    } coefficients[] = {{0, "0,00"}, {2, "2,00"}, {1.5, "1,50"}, {1.999, "2,00"}, {-1.5, "-1,50"}};
    for (const auto& c : coefficients) {
        vade->setValueAt(recno, u"ktu", c.ktu);
        EXPECT_EQ(hr_documents::summaryValue(*vade, recno, u"ktu", hr_documents::SummaryValue::Coefficient),
                  QString::fromLatin1(c.text))
            << c.ktu;
    }
}

class OnePageSummary : public EmployeeSummary, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        EmployeeSummary::SetUp();
        documents::engine::setDocumentOpener([this](const QString& file, int) { opened << file; });
    }
    void TearDown() override { documents::engine::setDocumentOpener(nullptr); }
    QTemporaryDir home;
    QStringList opened;
};

// The summary of both word processors, as the office suite shows it: the title with the
// short name, the lines in their order with their values.
TEST_P(OnePageSummary, IsWrittenOpenedAndReadsAsTheLines)
{
    const int oof = GetParam();
    const Format format = documents::engine::formatForSetting(oof);
    const std::vector<SummaryLine> summary = lines(SummaryKind::OnePage, format);
    const data::Status made = documents::produceDocument(
        home.path(), oof, QStringLiteral("spisok"), QStringLiteral("kart"), [&](documents::engine::Document& d) {
            return hr_documents::fillEmployeeSummary(d, QStringLiteral("Соколова М."), summary);
        });
    ASSERT_TRUE(made.ok()) << made.message().toStdString();
    const QString file = documents::engine::outputPath(home.path(), QStringLiteral("kart"), format);
    ASSERT_EQ(opened, QStringList{file});
    SHTATORIA_REQUIRE_OFFICE();
    const testing_support::OfficeRendering shown = testing_support::renderWithOffice(file, home.path());
    ASSERT_TRUE(shown.converted) << shown.failure.toStdString();
    const QString title = oof == 1 ? QStringLiteral("Информация о сотруднике: Соколова М.")
                                   : QStringLiteral("Карточка сотрудника - Соколова М.");
    EXPECT_TRUE(shown.text.startsWith(title)) << shown.text.toStdString();
    qsizetype at = 0;
    for (const char* expected : {"Таб. №: 0042", "Фамилия Имя Отчество: Соколова Мария", "Дата рождения: 09.07.1985",
                                 "Общегражданский паспорт", "Серия паспорта: 4510",
                                 "Серия и № Диплома: 102918 0012345", "Сведения о воинском учете",
                                 "Оклад: 45000,50", "Надбавка руб.: 1501,00", "КТУ: 1,05", "Ставка: 1,0"}) {
        const qsizetype found = shown.text.indexOf(QString::fromUtf8(expected), at);
        EXPECT_GE(found, 0) << expected << "\n" << shown.text.toStdString();
        if (found >= 0)
            at = found;
    }
}

INSTANTIATE_TEST_SUITE_P(BothFormats, OnePageSummary, testing::Values(1, 0),
                         [](const testing::TestParamInfo<int>& p) { return p.param == 1 ? "Odf" : "Ooxml"; });

}  // namespace
