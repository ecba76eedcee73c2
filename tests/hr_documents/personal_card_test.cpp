// The personal card T-2: the values gathered for it, its numbered fields, the section
// tables and their minimum rows in both renderings, amounts in words, and the whole card
// in both formats as the office suite shows it.

#include "documents/engine/document.h"
#include "documents/engine/document_file.h"
#include "documents/engine/field_table.h"
#include "documents/engine/template_store.h"
#include "documents/value_forms.h"
#include "hr_documents/personal_card_document.h"
#include "hr_documents/personal_card_fields.h"
#include "hr_documents/personal_card_sections.h"
#include "office_text.h"
#include "personal_card_fixture.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using hr_documents::CardProfile;
using documents::engine::Format;

class PersonalCard : public testing::Test {
protected:
    void SetUp() override
    {
        personal_card_testing::fillWorkspace(ws);
        data::WorkTable& vade = ws.table(u"vade");
        vade.setValueAt(2, u"duvol", QDate(2024, 5, 31));
        vade.setValueAt(2, u"npruvol", QStringLiteral("У-7"));
        vade.setValueAt(2, u"dapruv", QDate(2024, 5, 30));
        vade.setValueAt(2, u"osuvol", QStringLiteral("по собственному желанию"));
        vade.setValueAt(2, u"ispit", 0);
        documents::engine::setDocumentOpener([this](const QString& file, int) { opened << file; });
    }
    void TearDown() override { documents::engine::setDocumentOpener(nullptr); }

    hr_documents::EmployeeCardFacts facts(int recno = 2, const QDate& asOf = QDate(2023, 3, 16))
    {
        return hr_documents::gatherEmployeeCardFacts(ws, recno, asOf, personal_card_testing::organisation());
    }
    std::map<int, QString> fields(Format format, int recno = 2)
    {
        std::map<int, QString> out;
        for (const auto& f : hr_documents::personalCardFields(facts(recno), hr_documents::t2Card(), format, QDate(2024, 1, 9)))
            out[f.number] = f.text;
        return out;
    }

    data::Workspace ws;
    QStringList opened;
};

TEST_F(PersonalCard, FieldMapCarriesEveryNumberedValue)
{
    const auto office = fields(Format::Odf);
    const auto word = fields(Format::Ooxml);
    EXPECT_EQ(office.size(), 135u);
    EXPECT_EQ(word.size(), 136u);
    EXPECT_EQ(office.count(45), 0u);
    EXPECT_EQ(word.at(45), QStringLiteral("09.01.2024"));
    const std::pair<int, const char*> cases[] = {
        {1, "17/ТД"},        {111, "17/ТД"},     {151, "02.03.2015"},  {47, "12345678"},
        {200, "16.03.2023"}, {231, "16 марта 2023 года"},             {209, "12 апреля 1985 года"},
        {201, "Кравцова"},   {242, "0042"},      {248, "жен"},         {1000, "Для служебного пользования"},
        // A place of birth typed in other letter case still finds its code.
        {268, "11401000000"},
        // The stored speciality code wins over the code list.
        {265, "080109"},
        {263, "1"},
        // Graduation years; a date of 1900 is no date.
        {211, "2007"},       {218, ""},
        // The second language is the first that is not the first again, in whatever letter
        // case or shortened ("Англ").
        {206, "Английский"}, {251, "Немецкий"},
        // Without a main profession the first prints as main and no other is named.
        {229, "Бухгалтер"},  {230, ""},         {256, ""},
        // The earlier period counts toward the total service alone (5 whole years), and the
        // continuous service falls back to the service at the organisation.
        {234, "13"},         {233, "0"},         {232, "14"},          {240, "8"},   {238, "14"}, {237, "8"},
        {56, "101 рубль"},   {58, "1"},          {18, "0 дней"},       {20, "2 марта 2015 года"},
        {64, "\"31\" мая 2024 года"},            {44, "Соколов П. И."},
        {28, "163000, Архангельск, ул. Гайдара, д. 5, кв. 12"},
        {120, "сто рублей 60 копеек"},
    };
    for (const auto& [number, expected] : cases)
        EXPECT_EQ(office.at(number), QString::fromUtf8(expected)) << "field " << number;
}

// The lengths the card prints in its service block (years, months, days): hired on
// 02.03.2015, as of 16.03.2023 (8 years 0 months 14 days), with one earlier period.
struct CardServiceCase {
    const char* name;
    QDate first;
    QDate last;
    bool total;         // the period counts toward the total service only
    const char* years;  // fields 234 / 237 / 240: total, continuous, at the organisation
    const char* months;
    const char* days;
};

class PersonalCardService : public PersonalCard, public testing::WithParamInterface<CardServiceCase> {};

TEST_P(PersonalCardService, PrintsTheLengthsOfItsPeriods)
{
    const CardServiceCase& c = GetParam();
    data::WorkTable& intsta = ws.table(u"intsta");
    intsta.setValueAt(1, u"dat1", c.first);
    intsta.setValueAt(1, u"dat2", c.last);
    intsta.setValueAt(1, u"kl", c.total);
    intsta.setValueAt(1, u"kl1", !c.total);
    const auto f = fields(Format::Odf);
    const QString printed[] = {f.at(234), f.at(233), f.at(232), f.at(237), f.at(236), f.at(235), f.at(240),
                               f.at(239), f.at(238)};
    const QStringList years = QString::fromUtf8(c.years).split(u'/');
    const QStringList months = QString::fromUtf8(c.months).split(u'/');
    const QStringList days = QString::fromUtf8(c.days).split(u'/');
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_EQ(printed[3 * kind], years[kind]) << "kind " << kind;
        EXPECT_EQ(printed[3 * kind + 1], months[kind]) << "kind " << kind;
        EXPECT_EQ(printed[3 * kind + 2], days[kind]) << "kind " << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PersonalCardService,
    testing::Values(
        CardServiceCase{"LeapYearEndingOnThe31st", QDate(2020, 1, 1), QDate(2020, 12, 31), true, "9/8/8", "0/0/0",
                        "14/14/14"},
        CardServiceCase{"ShortFebruaryWhole", QDate(2021, 2, 1), QDate(2021, 2, 28), true, "8/8/8", "1/0/0",
                        "14/14/14"},
        CardServiceCase{"LeapFebruaryWhole", QDate(2020, 2, 1), QDate(2020, 2, 29), true, "8/8/8", "1/0/0",
                        "14/14/14"},
        CardServiceCase{"AnniversaryAtTheOrganisation", QDate(2010, 3, 15), QDate(2013, 3, 14), false, "11/11/11",
                        "0/0/0", "14/14/14"},
        CardServiceCase{"DaysCarriedIntoAMonth", QDate(2014, 1, 16), QDate(2014, 1, 31), true, "8/8/8", "1/0/0",
                        "0/14/14"}),
    [](const testing::TestParamInfo<CardServiceCase>& p) { return std::string(p.param.name); });

// A card of an employee with nothing filled prints no picture of an empty date and no
// separator without its parts.
TEST_F(PersonalCard, AnEmptyEmployeePrintsNoStrayPoints)
{
    const int empty = ws.table(u"vade").append({{"nfam", 555}, {"nfil", QStringLiteral("1")}});
    for (const hr_documents::PersonalCardKind* kind : {&hr_documents::t2Card(), &hr_documents::t2gsCard()}) {
        for (const auto& f : hr_documents::personalCardFields(facts(empty), *kind, Format::Odf, QDate(2024, 1, 9))) {
            const QString t = f.text.trimmed();
            EXPECT_FALSE(t.contains(u'.') && QString(t).remove(u'.').trimmed().isEmpty()) << "field " << f.number;
            EXPECT_FALSE(t.startsWith(u',') || t.endsWith(u',')) << "field " << f.number;
        }
    }
}

// Both templates carry the fields of the printed form's first page under the same numbers.
// An employee whose case forms were never filled (loaded from a workbook, the form closed
// empty) is named in the genitive all the same, never in the nominative.
TEST_F(PersonalCard, ANameWithoutItsStoredGenitiveIsDeclined)
{
    ws.table(u"vade").setValueAt(2, u"rpad", QString());
    for (Format format : {Format::Odf, Format::Ooxml})
        EXPECT_EQ(fields(format).at(53), QStringLiteral("Кравцовой Марии Олеговны"));
}

TEST_F(PersonalCard, TemplatesCarryTheFormsFields)
{
    for (Format format : {Format::Odf, Format::Ooxml}) {
        auto doc = documents::engine::openTemplate(QStringLiteral("t2"), format);
        ASSERT_TRUE(doc);
        const auto values = fields(format);
        ASSERT_TRUE(documents::engine::fillFields(*doc, QStringLiteral("t2"),
                                                  hr_documents::personalCardFields(facts(), hr_documents::t2Card(), format, QDate(2024, 1, 9)),
                                                  documents::engine::MissingFields::Skip)
                        .ok());
        for (int number : {1, 8, 47, 151, 200, 201, 202, 203, 204, 205, 206, 207, 209, 210, 211, 216, 224, 229, 230,
                           231, 232, 234, 237, 240, 241, 242, 243, 244, 248, 251, 253, 255, 256, 265, 268, 1000})
            EXPECT_EQ(doc->field(number), values.at(number)) << "field " << number;
    }
}

TEST_F(PersonalCard, EmptyEmployeePrintsNoBorrowedValues)
{
    const auto f = fields(Format::Odf, 1);
    for (int number : {206, 229, 230, 64, 209, 211, 227, 268, 1})
        EXPECT_EQ(f.at(number), QString()) << "field " << number;
    EXPECT_EQ(f.at(200), QStringLiteral("16.03.2023"));
}

TEST(PersonalCardValues, AmountsAndDatesInTheirForms)
{
    EXPECT_EQ(documents::payText(900, 150.5), QStringLiteral("900,00, 150,50"));
    EXPECT_EQ(documents::payText(800, 0), QStringLiteral("800,00"));
    EXPECT_EQ(documents::amountText(0.07), QStringLiteral("0,07"));
    EXPECT_EQ(documents::dateInWords(QDate()), QString());
    EXPECT_EQ(documents::dateInWords(QDate(1900, 1, 1)), QString());
    EXPECT_EQ(documents::dateText(QDate()), QStringLiteral("  .  .    "));
}

TEST_F(PersonalCard, HiringRowTakesThePostAndPayBeforeTheFirstTransfer)
{
    const auto sections = hr_documents::personalCardSections(ws, facts(), hr_documents::t2Card());
    const auto& transfers = sections[1].rows;
    ASSERT_EQ(transfers.size(), 2u);  // the hiring row and the one live transfer of the employee
    EXPECT_EQ(transfers[0], (std::vector<QString>{QStringLiteral("02.03.2015"), QStringLiteral("Касса"),
                                                  QStringLiteral("Кассир"), QStringLiteral("45000,00, 1500,50"),
                                                  QStringLiteral("Приказ № 17-к"), QString()}));
    EXPECT_EQ(transfers[1][3], QStringLiteral("800,00, 123,45"));
}

TEST_F(PersonalCard, TwoPartVacationSplitsWhereItsMainPartEnds)
{
    data::WorkTable& otpusk1 = ws.table(u"otpusk1");
    // Counted from the holidays when the recalculation stored no split dates.
    auto rows = hr_documents::vacationRows(ws, 70);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][3], QStringLiteral("14"));
    EXPECT_EQ(rows[1][5], QStringLiteral("29.01.2024"));
    EXPECT_EQ(rows[2][4], QStringLiteral("30.01.2024"));
    EXPECT_EQ(rows[2][0], QStringLiteral("за ненормированный рабочий день"));
    // The stored split dates are taken as they are; a main part of no days prints no row.
    otpusk1.setValueAt(2, u"pmm1", QDate(2024, 1, 28));
    otpusk1.setValueAt(2, u"pmm2", QDate(2024, 1, 29));
    rows = hr_documents::vacationRows(ws, 70);
    EXPECT_EQ(rows[1][5], QStringLiteral("28.01.2024"));
    EXPECT_EQ(rows[2][4], QStringLiteral("29.01.2024"));
    otpusk1.setValueAt(2, u"koldn", 0);
    otpusk1.setValueAt(2, u"pmm1", QDate());
    otpusk1.setValueAt(2, u"pmm2", QDate());
    rows = hr_documents::vacationRows(ws, 70);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][4], QStringLiteral("25.12.2023"));
}

// A vacation row with nothing set prints its row with no days in it: no "0" where the
// officer wrote nothing.
TEST_F(PersonalCard, AnEmptyVacationPrintsNoDays)
{
    const size_t before = hr_documents::vacationRows(ws, 70).size();
    ws.table(u"otpusk1").append({{"nn", 70}});
    const auto rows = hr_documents::vacationRows(ws, 70);
    ASSERT_EQ(rows.size(), before + 1);
    EXPECT_EQ(rows.back(), (std::vector<QString>(7, QString()))) << rows.back()[3].toStdString();
}

// Heading and number rows, then the rows of the employee and blank rows up to the
// section's minimum in each rendering.
TEST_F(PersonalCard, SectionsKeepTheirMinimumRowsInBothRenderings)
{
    const personal_card_testing::SectionRowsCase cases[] = {
        {"10. Состав семьи", 2, 2, 6, 12},
        {"III. ПРИЕМ НА РАБОТУ И ПЕРЕВОДЫ НА ДРУГУЮ РАБОТУ", 2, 2, 8, 12},
        {"IV. АТТЕСТАЦИЯ", 3, 1, 4, 6},
        {"V. ПОВЫШЕНИЕ КВАЛИФИКАЦИИ", 3, 1, 5, 6},
        {"VI. ПРОФЕССИОНАЛЬНАЯ ПЕРЕПОДГОТОВКА", 3, 1, 5, 6},
        {"VII. НАГРАДЫ (ПООЩРЕНИЯ), ПОЧЕТНЫЕ ЗВАНИЯ", 3, 2, 5, 6},
        {"VIII. ОТПУСК", 3, 3, 6, 13},
        {"IX. СОЦИАЛЬНЫЕ ЛЬГОТЫ,", 3, 1, 4, 6},
        {"X. ДОПОЛНИТЕЛЬНЫЕ СВЕДЕНИЯ", 0, 2, 3, 4},
    };
    personal_card_testing::expectSectionRows(
        ws, [this](int employee) { return facts(employee); }, hr_documents::t2Card(), cases);
    // Rows beyond the minimum each get a row of their own.
    for (int i = 0; i < 7; ++i)
        ws.table(u"attest").append({{"nn", 70}, {"reshkom", QStringLiteral("соответствует")}});
    const auto grown = hr_documents::personalCardSections(ws, facts(), hr_documents::t2Card());
    EXPECT_EQ(hr_documents::sectionTable(grown[2], CardProfile::Office).rows.size(), 3u + 8u);
    EXPECT_EQ(hr_documents::sectionTable(grown[2], CardProfile::Word).rows.size(), 3u + 8u);
}

class PersonalCardFormats : public PersonalCard, public testing::WithParamInterface<Format> {};

TEST_P(PersonalCardFormats, FullyFilledCardAsTheOfficeSuiteShowsIt)
{
    QTemporaryDir home;
    const int oof = GetParam() == Format::Odf ? 1 : 0;
    const data::Status made = hr_documents::producePersonalCard(home.path(), oof, ws, facts(), hr_documents::t2Card(), QDate(2024, 1, 9));
    ASSERT_TRUE(made.ok()) << made.message().toStdString();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.front().endsWith(GetParam() == Format::Odf ? QStringLiteral("/shabl/t2.odt")
                                                                   : QStringLiteral("/shabl/t2.docx")));
    SHTATORIA_REQUIRE_OFFICE();
    const auto shown = testing_support::renderWithOffice(opened.front(), home.path());
    ASSERT_TRUE(shown.converted) << shown.failure.toStdString();
    for (const char* expected :
         {"ЛИЧНАЯ КАРТОЧКА", "0301002", "ООО «Северный ветер»", "Кравцова", "16 марта 2023 года", "11401000000",
          "Английский", "Немецкий", "10. Состав семьи", "Кравцов Илья Андреевич", "2012", "1105 654321",
          "20 мая 2005 года", "163001", "пр. Троицкий, д. 20, корп. 2", "Военный комиссариат г. Архангельска",
          "3-я страница формы № Т-2", "45000,00", "1500,50", "123,45", "соответствует должности",
          "ИПК, г.", "Финансовый менеджмент", "4-я страница формы № Т-2", "Почетная грамота", "88-л",
          "29.01.2024", "30.01.2024", "ст. 262 ТК РФ", "5. Член профсоюза", "по собственному желанию",
          "31 мая 2024 года", "У-7", "/Е.В. Лаптева/"})
        EXPECT_TRUE(shown.text.contains(QString::fromUtf8(expected))) << expected;
    for (const char* absent : {"Чужой отдел", "чужой", "Удаленный перевод"})
        EXPECT_FALSE(shown.text.contains(QString::fromUtf8(absent))) << absent;
    EXPECT_GE(testing_support::pdfPageCount(shown.pdf), 4);
}

INSTANTIATE_TEST_SUITE_P(BothFormats, PersonalCardFormats, testing::Values(Format::Odf, Format::Ooxml),
                         [](const testing::TestParamInfo<Format>& p) { return p.param == Format::Odf ? "Odt" : "Docx"; });

}  // namespace
