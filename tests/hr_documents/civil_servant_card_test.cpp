// The personal card of a state or municipal servant: what it prints beyond the T-2 (the
// academic degree, the class ranks section, its own section numbers, minimums and page
// marks), that it agrees with the T-2 of the same employee everywhere else, and the
// whole card in both formats as the office suite shows it.

#include "data/work/employee_records.h"
#include "documents/engine/document_file.h"
#include "hr_documents/personal_card_document.h"
#include "hr_documents/personal_card_fields.h"
#include "hr_documents/personal_card_kind.h"
#include "hr_documents/personal_card_sections.h"
#include "office_text.h"
#include "personal_card_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using hr_documents::CardProfile;
using hr_documents::CardSectionKind;
using documents::engine::Format;

class CivilServantCard : public testing::Test {
protected:
    void SetUp() override
    {
        personal_card_testing::fillWorkspace(ws);
        data::WorkTable& vade = ws.table(u"vade");
        vade.setValueAt(2, u"duvol", QDate(2024, 5, 31));
        vade.setValueAt(2, u"npruvol", QStringLiteral("У-7"));
        vade.setValueAt(2, u"dapruv", QDate(2024, 5, 30));
        vade.setValueAt(2, u"osuvol", QStringLiteral("в связи с выходом на пенсию"));
        documents::engine::setDocumentOpener([this](const QString& file, int) { opened << file; });
    }
    void TearDown() override { documents::engine::setDocumentOpener(nullptr); }

    hr_documents::EmployeeCardFacts facts(int recno = 2)
    {
        return hr_documents::gatherEmployeeCardFacts(ws, recno, QDate(2023, 3, 16), personal_card_testing::organisation());
    }
    std::map<int, QString> fields(const hr_documents::PersonalCardKind& kind, Format format, int recno = 2)
    {
        std::map<int, QString> out;
        for (const auto& f : hr_documents::personalCardFields(facts(recno), kind, format, QDate(2024, 1, 9)))
            out[f.number] = f.text;
        return out;
    }

    data::Workspace ws;
    QStringList opened;
};

TEST_F(CivilServantCard, PrintsTheAcademicDegreeAndAgreesWithTheT2OnEveryOtherField)
{
    for (Format format : {Format::Odf, Format::Ooxml}) {
        const auto gs = fields(hr_documents::t2gsCard(), format);
        const auto t2 = fields(hr_documents::t2Card(), format);
        EXPECT_EQ(gs.size(), format == Format::Odf ? 137u : 138u);
        EXPECT_EQ(gs.at(249), QStringLiteral("кандидат экономических наук"));
        EXPECT_EQ(gs.at(262), QStringLiteral("08"));  // found whatever the letter case
        for (const auto& [number, text] : t2)
            EXPECT_EQ(gs.at(number), text) << "field " << number;
        for (const auto& [number, text] : gs)
            EXPECT_TRUE(t2.count(number) || number == 249 || number == 262) << "field " << number;
    }
    // An employee without a degree prints none, and no code of another's.
    const auto empty = fields(hr_documents::t2gsCard(), Format::Odf, 1);
    EXPECT_EQ(empty.at(249), QString());
    EXPECT_EQ(empty.at(262), QString());
}

// Each section in the form's order with its own number, the heading and number rows, the
// employee's rows and blank rows up to the form's minimum in each rendering.
TEST_F(CivilServantCard, SectionsKeepTheFormsOrderAndMinimumRows)
{
    const personal_card_testing::SectionRowsCase cases[] = {
        {"10. Состав семьи", 2, 2, 4, 12},
        {"III. ПРИЕМ НА РАБОТУ И ПЕРЕВОДЫ НА ДРУГУЮ РАБОТУ", 2, 2, 6, 6},
        {"IV. ПРИСВОЕНИЕ КВАЛИФИКАЦИОННОГО РАЗРЯДА, КЛАССНОГО ЧИНА", 2, 1, 4, 6},
        {"V. АТТЕСТАЦИЯ", 3, 1, 4, 6},
        {"VI. ПОВЫШЕНИЕ КВАЛИФИКАЦИИ", 3, 1, 3, 4},
        {"VII. ПРОФЕССИОНАЛЬНАЯ ПЕРЕПОДГОТОВКА", 3, 1, 3, 3},
        {"VIII. ГОСУДАРСТВЕННЫЕ И ВЕДОМСТВЕННЫЕ НАГРАДЫ", 3, 2, 5, 6},
        {"IX. ОТПУСК", 3, 3, 6, 13},
        {"X. СОЦИАЛЬНЫЕ ЛЬГОТЫ,", 3, 1, 4, 6},
        {"XI. ДОПОЛНИТЕЛЬНЫЕ СВЕДЕНИЯ", 0, 2, 3, 4},
    };
    personal_card_testing::expectSectionRows(
        ws, [this](int employee) { return facts(employee); }, hr_documents::t2gsCard(), cases);
    // Class ranks keep a free row for the next grant: three records fit the four rows, a
    // fourth brings a fifth row.
    auto rankRows = [&](CardProfile profile) {
        const auto grown = hr_documents::personalCardSections(ws, facts(), hr_documents::t2gsCard());
        return hr_documents::sectionTable(grown[2], profile).rows.size() - 2;
    };
    const std::pair<int, size_t> ranks[] = {{2, 4u}, {3, 4u}, {4, 5u}, {7, 8u}};
    for (const auto& [records, office] : ranks) {
        while (static_cast<int>(data::employeeRecords(ws.table(u"klass"), 70).size()) < records)
            ws.table(u"klass").append({{"nn", 70}, {"nam", QStringLiteral("советник 2 класса")}});
        EXPECT_EQ(rankRows(CardProfile::Office), office) << records;
        EXPECT_EQ(rankRows(CardProfile::Word), std::max<size_t>(office, 6u)) << records;
    }
    // Other sections' rows beyond the minimum leave no free row.
    for (int i = 0; i < 4; ++i)
        ws.table(u"attest").append({{"nn", 70}, {"reshkom", QStringLiteral("соответствует")}});
    const auto grown = hr_documents::personalCardSections(ws, facts(), hr_documents::t2gsCard());
    EXPECT_EQ(hr_documents::sectionTable(grown[3], CardProfile::Office).rows.size(), 3u + 5u);
}

TEST_F(CivilServantCard, ClassRanksPrintTheirDateRankAllowanceAndBasis)
{
    ws.table(u"klass").append({{"nn", 70}, {"nam", QStringLiteral("  референт  ")}, {"nadb", 0.0}});
    const auto sections = hr_documents::personalCardSections(ws, facts(), hr_documents::t2gsCard());
    EXPECT_EQ(sections[2].rows,
              (std::vector<std::vector<QString>>{
                  {QStringLiteral("01.04.2016"), QStringLiteral("советник 3 класса"), QStringLiteral("2501"),
                   QStringLiteral("Приказ № 21-к"), QString()},
                  {QString(), QStringLiteral("референт"), QStringLiteral("0"), QString(), QString()}}));
    // The allowance stands to the right of its column.
    const auto table = hr_documents::sectionTable(sections[2], CardProfile::Office);
    ASSERT_TRUE(table.rows[2].cells[2].align.has_value());
    EXPECT_EQ(*table.rows[2].cells[2].align, documents::engine::Align::Right);
}

// Every section the two cards share prints the same rows; only their numbers, minimums
// and a few widths differ.
TEST_F(CivilServantCard, SharedSectionsPrintWhatTheT2Prints)
{
    const auto t2 = hr_documents::personalCardSections(ws, facts(), hr_documents::t2Card());
    const auto gs = hr_documents::personalCardSections(ws, facts(), hr_documents::t2gsCard());
    const auto& t2Kinds = hr_documents::t2Card().sections;
    const auto& gsKinds = hr_documents::t2gsCard().sections;
    int shared = 0;
    for (size_t i = 0; i < t2Kinds.size(); ++i)
        for (size_t j = 0; j < gsKinds.size(); ++j)
            if (t2Kinds[i].section == gsKinds[j].section) {
                ++shared;
                EXPECT_EQ(t2[i].rows, gs[j].rows) << gs[j].title.toStdString();
                EXPECT_EQ(t2[i].columns.size(), gs[j].columns.size()) << gs[j].title.toStdString();
            }
    EXPECT_EQ(shared, 9);
}

class CivilServantCardFormats : public CivilServantCard, public testing::WithParamInterface<Format> {};

// The employee signs page 2 in a block of three rows, the signature's line, its caption and
// a line under the first two cells; the dismissal on the last page in the first two rows
// alone. Both cards, both renderings.
TEST_F(CivilServantCard, EmployeeSignsPageTwoOnTwoLinesAndTheDismissalOnOne)
{
    using documents::engine::Lines;
    for (const hr_documents::PersonalCardKind* kind : {&hr_documents::t2gsCard(), &hr_documents::t2Card()})
        for (CardProfile profile : {CardProfile::Office, CardProfile::Word}) {
            SCOPED_TRACE(kind->formName.toStdString() + (profile == CardProfile::Office ? " office" : " word"));
            std::vector<documents::engine::GridTable> signatures;
            for (const hr_documents::CardBlock& b : hr_documents::personalCardBlocks(
                     hr_documents::personalCardSections(ws, facts(), *kind), facts(), *kind, profile))
                if (!b.paragraph && !b.table.rows.empty() && !b.table.rows[0].cells.empty()
                    && b.table.rows[0].cells[0].text == QStringLiteral("Работник"))
                    signatures.push_back(b.table);
            ASSERT_EQ(signatures.size(), 2u);
            const auto& page2 = signatures.front();
            ASSERT_EQ(page2.rows.size(), 3u);
            EXPECT_EQ(page2.rows[1].cells[1].text, QStringLiteral("(личная подпись)"));
            ASSERT_EQ(page2.rows[2].cells.size(), 3u);
            for (size_t c = 0; c < 3; ++c) {
                EXPECT_EQ(page2.rows[2].cells[c].text.trimmed(), QString()) << c;
                EXPECT_EQ(page2.rows[2].cells[c].lines == Lines::under(), c < 2) << c;
            }
            EXPECT_EQ(page2.rows[0].cells[1].lines, Lines::under());
            const auto& last = signatures.back();
            ASSERT_EQ(last.rows.size(), 2u);
            EXPECT_EQ(last.rows[0].cells[1].lines, Lines::under());
            EXPECT_EQ(last.rows[1].cells[1].text, QStringLiteral("(личная подпись)"));
        }
}

TEST_P(CivilServantCardFormats, FullyFilledCardAsTheOfficeSuiteShowsIt)
{
    QTemporaryDir home;
    const int oof = GetParam() == Format::Odf ? 1 : 0;
    const data::Status made =
        hr_documents::producePersonalCard(home.path(), oof, ws, facts(), hr_documents::t2gsCard(), QDate(2024, 1, 9));
    ASSERT_TRUE(made.ok()) << made.message().toStdString();
    ASSERT_EQ(opened.size(), 1);
    // The personal card's file, the same as the T-2's.
    EXPECT_TRUE(opened.front().endsWith(GetParam() == Format::Odf ? QStringLiteral("/shabl/t2.odt")
                                                                   : QStringLiteral("/shabl/t2.docx")));
    SHTATORIA_REQUIRE_OFFICE();
    const auto shown = testing_support::renderWithOffice(opened.front(), home.path());
    ASSERT_TRUE(shown.converted) << shown.failure.toStdString();
    const QString text = QString(shown.text).simplified();
    for (const char* expected :
         {"Т-2ГС(МС)", "0301016", "государственного (муниципального) служащего", "Ученая степень",
          "кандидат экономических наук", "Кравцова", "16 марта 2023 года", "10. Состав семьи", "Кравцов Илья Андреевич",
          "II. СВЕДЕНИЯ О ВОИНСКОМ УЧЕТЕ", "3-я страница формы № Т-2ГС(МС)", "45000,00", "ПРИСВОЕНИЕ",
          "советник 3 класса", "2501", "Приказ № 21-к", "V. АТТЕСТАЦИЯ", "соответствует должности",
          "VI. ПОВЫШЕНИЕ КВАЛИФИКАЦИИ", "ИПК, г.", "Финансовый менеджмент", "4-я страница формы № Т-2ГС(МС)",
          "ГОСУДАРСТВЕННЫЕ И ВЕДОМСТВЕННЫЕ", "Почетная грамота", "88-л", "IX. ОТПУСК", "29.01.2024", "30.01.2024",
          "ст. 262 ТК РФ", "XI. ДОПОЛНИТЕЛЬНЫЕ СВЕДЕНИЯ", "5. Член профсоюза", "XII. Основание прекращения",
          "в связи с выходом на пенсию", "31 мая 2024 года", "У-7", "/Е.В. Лаптева/"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    for (const char* absent : {"Чужой отдел", "чужой", "Удаленный перевод", "удаленный чин", "формы № Т-2 "})
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
    // Retraining closes page 3; the awards open page 4.
    const qsizetype retraining = text.indexOf(QStringLiteral("Финансовый менеджмент"));
    const qsizetype page4 = text.indexOf(QStringLiteral("4-я страница"));
    const qsizetype awards = text.indexOf(QStringLiteral("Почетная грамота"));
    EXPECT_TRUE(retraining < page4 && page4 < awards) << retraining << " " << page4 << " " << awards;
    EXPECT_GE(testing_support::pdfPageCount(shown.pdf), 4);
}

INSTANTIATE_TEST_SUITE_P(BothFormats, CivilServantCardFormats, testing::Values(Format::Odf, Format::Ooxml),
                         [](const testing::TestParamInfo<Format>& p) { return p.param == Format::Odf ? "Odt" : "Docx"; });

}  // namespace
