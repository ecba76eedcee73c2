#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "register/list_export.h"
#include "register/list_workbook.h"
#include "register/register_view.h"
#include "register/vacancies.h"
#include "shell/globals.h"
#include "shell_test_context.h"
#include "office_text.h"
#include "test_databases.h"
#include "written_sheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Row = std::map<QString, QVariant>;

Row person(qint64 nono, const char* family, const char* nfil = "1")
{
    return {{QStringLiteral("nono"), nono},
            {QStringLiteral("nfam"), nono},
            {QStringLiteral("nfil"), QString::fromUtf8(nfil)},
            {QStringLiteral("family"), QString::fromUtf8(family)},
            {QStringLiteral("name"), QStringLiteral("Иван")},
            {QStringLiteral("name1"), QStringLiteral("Ильич")},
            {QStringLiteral("tn"), QString::number(100 - nono)},
            {QStringLiteral("spod"), QStringLiteral(" Склад ")},
            {QStringLiteral("doltru"), QStringLiteral("Кладовщик")},
            {QStringLiteral("dattru"), QDate(2020, 3, nono)},
            {QStringLiteral("staob"), QStringLiteral(" 5 лет 3 месяца 12 дней ")}};
}

// An organisation's register in memory: three working employees, one dismissed, a
// vacancy, a history snapshot and an employee of organisation 12.
class ListExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto vade = data::makeWorkTable(*data::findTable(u"vade"));
        for (const Row& r : {person(1, "Сидоров"), person(2, "Петров"), person(3, "Иванов"), person(4, "Пестов"),
                             person(6, "Петров"), person(7, "Петухов", "12")})
            vade->append(r);
        vade->setValueAt(4, u"duvol", QDate(2025, 12, 31));
        vade->setValueAt(5, u"his", true);  // a snapshot of employee 6
        vade->append({{QStringLiteral("nono"), qint64{5}}, {QStringLiteral("nfil"), QStringLiteral("1")},
                      {QStringLiteral("his"), true}, {QStringLiteral("spod"), QStringLiteral("Склад")}});
        t.ws.put(std::move(vade));
    }
    data::WorkTable& vade() { return t.ws.table(u"vade"); }
    QStringList families(const data::WorkTable& rows)
    {
        QStringList out;
        for (int recno : rows.view())
            out << QString::number(rows.valueAt(recno, u"pornom").toLongLong()) + QLatin1Char(' ')
                       + rows.valueAt(recno, u"family").toString();
        return out;
    }

    testing_support::ScratchDatabase scratch{testing_support::ScratchDatabase::Kind::Sqlite};
    testing_support::ShellTestContext t{scratch.db()};
};

TEST_F(ListExport, ListHoldsTheRowsOfTheViewNumberedFromOne)
{
    t.g.sotsoh = 5;  // surname begins with
    t.g.vvpos = QStringLiteral("пе");
    t.g.sotsor = 2;  // the grid sorted by personnel number
    EXPECT_EQ(reg::prepareListRows(t.ctx, 0), 2);
    EXPECT_EQ(families(t.ws.table(u"sotrud1")),
              (QStringList{QStringLiteral("1 Пестов"), QStringLiteral("2 Петров")}));
    // Only the printed rows are marked, and the grid stands in surname order afterwards.
    std::vector<qint64> marked;
    for (int recno = 1; recno <= vade().recordCount(); ++recno)
        if (vade().valueAt(recno, u"vibex").toBool())
            marked.push_back(vade().valueAt(recno, u"nono").toLongLong());
    EXPECT_EQ(marked, (std::vector<qint64>{2, 4}));
    EXPECT_EQ(vade().order(), QStringLiteral("1"));

    // The history view lists that employee's snapshots only.
    t.g.kluu1 = 1;
    EXPECT_EQ(reg::prepareListRows(t.ctx, 6), 1);
    EXPECT_EQ(families(t.ws.table(u"sotrud1")), QStringList{QStringLiteral("1 Петров")});
}

TEST_F(ListExport, VacancyPrintNumbersTheVacancyView)
{
    vade().setFilter(reg::vacancyFilter(vade(), t.g.upravl));
    vade().setOrder(QStringLiteral("8"));
    EXPECT_EQ(reg::printVacancies(t.ctx, true), 1);
    const ui::Report r = reg::jourv(vade(), t.g.basaooo1, QDate(2026, 1, 10));
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0].at(0), QStringLiteral("1"));
    EXPECT_EQ(r.rows[0].at(1), QStringLiteral("Склад"));
    EXPECT_EQ(r.footerLines, QStringList{QStringLiteral("Всего: 1 вакансия")});
}

// The vacancy list is one list wherever it is printed from (the register's button, «Отчеты»):
// its rows numbered from 1 in the view's order, whoever numbered `pornom` or not, and its
// amounts as the screen shows them, in groups of three with a decimal comma.
TEST_F(ListExport, VacancyListIsNumberedAndShowsAmountsAsTheScreenDoesForEveryCaller)
{
    vade().append({{QStringLiteral("nono"), qint64{8}}, {QStringLiteral("nfil"), QStringLiteral("1")},
                   {QStringLiteral("his"), true}, {QStringLiteral("spod"), QStringLiteral("Бухгалтерия")},
                   {QStringLiteral("doltru"), QStringLiteral("Главный бухгалтер")}, {QStringLiteral("okl"), 85000.0},
                   {QStringLiteral("nadpro"), 10.0}, {QStringLiteral("itogo"), 93500.0},
                   {QStringLiteral("ktu"), 1.25}});
    vade().setFilter(reg::vacancyFilter(vade(), t.g.upravl));
    vade().setOrder(QStringLiteral("8"));
    ASSERT_EQ(vade().view().size(), 2u);
    for (int recno : vade().view())
        vade().setValueAt(recno, u"pornom", 0);  // nobody numbered them

    const ui::Report r = reg::jourv(vade(), t.g.basaooo1, QDate(2026, 1, 10));
    ASSERT_EQ(r.rows.size(), 2u);
    const QString nbsp(QChar(0x00A0));
    QStringList numbers;
    for (const QStringList& row : r.rows)
        numbers << row.at(0);
    EXPECT_EQ(numbers, (QStringList{u"1"_qs, u"2"_qs}));
    const auto accountant = std::find_if(r.rows.begin(), r.rows.end(),
                                         [](const QStringList& row) { return row.at(1) == u"Бухгалтерия"_qs; });
    ASSERT_NE(accountant, r.rows.end());
    EXPECT_EQ(accountant->mid(3), (QStringList{u"85"_qs + nbsp + u"000,00"_qs, u"10,00"_qs,
                                               u"93"_qs + nbsp + u"500,00"_qs, u"1,25"_qs}));
}

TEST_F(ListExport, EmptyListInTheOfficeSuiteLayoutWritesNothing)
{
    t.g.oof = 1;
    t.g.sotsoh = 5;
    t.g.vvpos = QStringLiteral("Я");
    bool opened = false;
    reg::printEmployeeList(t.ctx, 0, true, true, [&](const QString&) { return opened = true; });
    EXPECT_FALSE(opened);
    EXPECT_FALSE(QFile::exists(QDir(t.g.progdir).filePath(QStringLiteral("shabl/Список сотрудников.xlsx"))));
}

// The file's place is named only when nothing could open the workbook.
TEST_F(ListExport, TheWorkbooksPlaceIsNamedOnlyWhenItCannotBeOpened)
{
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens ? "opened" : "not opened");
        t.prompter.errors.clear();
        reg::printEmployeeList(t.ctx, 0, true, true, [opens](const QString&) { return opens; });
        if (opens) {
            EXPECT_EQ(t.prompter.errors, QStringList());
        } else {
            ASSERT_EQ(t.prompter.errors.size(), 1);
            EXPECT_TRUE(t.prompter.errors[0].contains(QStringLiteral("Список сотрудников.xlsx")))
                << t.prompter.errors[0].toStdString();
        }
    }
}

// The cells of the first sheet as LibreOffice reads them; a sheet it cannot read fails the test.
std::vector<QStringList> cellsOf(const QString& xlsx)
{
    QTemporaryDir out;
    const testing_support::OfficeConversion converted = testing_support::convertWithOffice(
        xlsx, out.path(), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral("csv"));
    QFile csv(converted.file);
    if (converted.file.isEmpty() || !csv.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "LibreOffice did not read " << xlsx.toStdString() << ": " << converted.failure.toStdString();
        return {};
    }
    std::vector<QStringList> rows;
    for (const QString& line : QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'))) {
        QStringList cells;
        QString cell;
        bool quoted = false;
        for (QChar ch : line) {
            if (ch == QLatin1Char('"'))
                quoted = !quoted;
            else if (ch == QLatin1Char(',') && !quoted) {
                cells << cell;
                cell.clear();
            } else if (ch != QLatin1Char('\r'))
                cell += ch;
        }
        cells << cell;
        rows.push_back(cells);
    }
    return rows;
}

struct SheetCase {
    const char* name;
    int oof;
    int headerRow;  // 1-based, as the sheet shows them
    QString firstNumber;
    QString firstService;
};

class ListWorkbook : public ListExport, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(ListWorkbook, RowsAndTotalWhereTheLayoutPutsThem)
{
    SHTATORIA_REQUIRE_TOOL(testing_support::programInstalled(QStringLiteral("soffice")), "LibreOffice (soffice)");
    const SheetCase& c = GetParam();
    t.g.oof = c.oof;
    QString written;
    reg::printEmployeeList(t.ctx, 0, true, true, [&](const QString& file) {
        written = file;
        return true;
    });
    ASSERT_FALSE(written.isEmpty()) << t.prompter.errors.join(u'\n').toStdString();
    const std::vector<QStringList> rows = cellsOf(written);
    ASSERT_GT(rows.size(), static_cast<size_t>(c.headerRow + 5)) << "LibreOffice did not read the file";
    auto cell = [&](int row, int column) {
        const QStringList& r = rows.at(static_cast<size_t>(row - 1));
        return column < r.size() ? r.at(column) : QString();
    };
    EXPECT_EQ(cell(c.headerRow, 0), QStringLiteral("№пп"));
    EXPECT_EQ(cell(c.headerRow, 9), QStringLiteral("Стаж работы на предприятии"));
    // Three working employees of the organisation in surname order.
    EXPECT_EQ(cell(c.headerRow + 1, 0), c.firstNumber);
    EXPECT_EQ(cell(c.headerRow + 1, 2).trimmed(), QStringLiteral("Иванов Иван Ильич"));
    EXPECT_EQ(cell(c.headerRow + 1, 3).trimmed(), QStringLiteral("Склад"));
    EXPECT_EQ(cell(c.headerRow + 1, 5).trimmed(), QStringLiteral("03.03.2020"));
    EXPECT_EQ(cell(c.headerRow + 1, 7), c.firstService);
    EXPECT_EQ(cell(c.headerRow + 3, 2).trimmed(), QStringLiteral("Сидоров Иван Ильич"));
    EXPECT_TRUE(cell(c.headerRow + 4, 2).isEmpty());
    EXPECT_EQ(cell(c.headerRow + 5, 2), QStringLiteral(" Всего:   3"));
    EXPECT_FALSE(QFile::exists(written + QStringLiteral(".part")));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ListWorkbook,
    ::testing::Values(SheetCase{"OfficeSuite", 1, 3, QStringLiteral("1"), QStringLiteral("5 лет 3 месяца 12 дней")},
                      SheetCase{"Excel", 0, 5, QStringLiteral(" 1"), QStringLiteral(" 5 лет 3 месяца 12 дней ")}),
    [](const ::testing::TestParamInfo<SheetCase>& p) { return std::string(p.param.name); });

// One row of awkward texts as each layout writes it, the sheet's XML read back: markup
// characters as entities, control characters in Excel's _xHHHH_ form, blanks at either
// end kept, empty texts as framed blank cells, and the title, the row below and the total.
struct AwkwardCase {
    const char* name;
    reg::ListSheetLayout layout;
    std::string dimension;
    int rows;  // <row> elements
    // reference, format, text ("" with no text: a blank cell), blanks kept
    std::vector<std::tuple<std::string, int, std::string, bool>> cells;
    std::vector<std::string> absent;
};

class AwkwardTexts : public ::testing::TestWithParam<AwkwardCase> {};

TEST_P(AwkwardTexts, StandInTheSheetAsAReaderTakesThem)
{
    const AwkwardCase& c = GetParam();
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("list.xlsx"));
    bool given = false;
    const auto oneRow = [&given](reg::ListSheetRow& row) {
        row = {QStringLiteral("1"), QStringLiteral("7&8"), QStringLiteral("<Петров> \"П\" 'П'"), QStringLiteral(" Склад "),
               QStringLiteral("a\x01z\rb"), QStringLiteral("01.02.2020"), QString(), QStringLiteral(" 5 лет "), QString(),
               QStringLiteral("x\ty")};
        return !std::exchange(given, true);
    };
    ASSERT_EQ(reg::writeListWorkbook(file, oneRow, 1, c.layout), QString());
    QString error;
    const std::optional<testing_support::WrittenSheet> sheet = testing_support::readWrittenSheet(file, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    EXPECT_EQ(sheet->dimension, c.dimension);
    EXPECT_EQ(sheet->rows, c.rows);
    for (const auto& [ref, format, text, kept] : c.cells) {
        SCOPED_TRACE(ref);
        const auto cell = sheet->cells.find(ref);
        ASSERT_NE(cell, sheet->cells.end());
        EXPECT_EQ(cell->second.format, format);
        EXPECT_EQ(cell->second.hasText, !text.empty());
        EXPECT_EQ(cell->second.text, text);
        EXPECT_EQ(cell->second.keepsBlanks, kept);
    }
    for (const std::string& ref : c.absent)
        EXPECT_EQ(sheet->cells.count(ref), 0u) << ref;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, AwkwardTexts,
    ::testing::Values(
        // Header in row 3 and the row in 4, both in format 2; the service texts trimmed, the
        // rest as given; a framed blank row below, the total in C6.
        AwkwardCase{"OfficeSuite",
                    reg::ListSheetLayout::OfficeSuite,
                    "A1:J6",
                    5,
                    {{"A1", 1, "Список сотрудников", false},
                     {"J1", 1, "", false},
                     {"A3", 2, "№пп", false},
                     {"A4", 2, "1", false},
                     {"B4", 2, "7&8", false},
                     {"C4", 2, "<Петров> \"П\" 'П'", false},
                     {"D4", 2, " Склад ", true},
                     {"E4", 2, "a_x0001_z_x000D_b", false},
                     {"F4", 2, "01.02.2020", false},
                     {"G4", 2, "", false},
                     {"H4", 2, "5 лет", false},
                     {"I4", 2, "", false},
                     {"J4", 2, "x\ty", false},
                     {"A5", 3, "", false},
                     {"J5", 3, "", false},
                     {"C6", 4, " Всего:   1", true}},
                    {"A6", "K4"}},
        // Title in B2 alone, header in row 5 (format 2) and the row in 6 (format 3): a blank
        // before each value up to the end of contract, the service texts as stored; no row
        // below, the total in C8.
        AwkwardCase{"Excel",
                    reg::ListSheetLayout::Excel,
                    "A2:J8",
                    4,
                    {{"B2", 1, "Список сотрудников", false},
                     {"A5", 2, "№пп", false},
                     {"A6", 3, " 1", true},
                     {"B6", 3, " 7&8", true},
                     {"C6", 3, " <Петров> \"П\" 'П'", true},
                     {"D6", 3, " Склад", true},
                     {"E6", 3, " a_x0001_z_x000D_b", true},
                     {"G6", 3, " ", true},
                     {"H6", 3, " 5 лет ", true},
                     {"I6", 3, "", false},
                     {"J6", 3, "x\ty", false},
                     {"C8", 4, " Всего:   1", true}},
                    {"A2", "A7", "C7"}}),
    [](const ::testing::TestParamInfo<AwkwardCase>& p) { return std::string(p.param.name); });

// A list whose sheet text runs over several deflated blocks: every row in its place and in
// order, the extent and the total after the last one.
TEST(ListWorkbookRows, ALongListKeepsEveryRowInOrder)
{
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("list.xlsx"));
    constexpr int kRows = 4000;  // about 4 MB of sheet text
    const QString filler(60, QChar(u'щ'));
    int given = 0;
    const auto rows = [&](reg::ListSheetRow& row) {
        if (given == kRows)
            return false;
        ++given;
        row.fill(filler);
        row[0] = QString::number(given);
        return true;
    };
    ASSERT_EQ(reg::writeListWorkbook(file, rows, kRows, reg::ListSheetLayout::OfficeSuite), QString());
    QString error;
    const std::optional<testing_support::WrittenSheet> sheet = testing_support::readWrittenSheet(file, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    // Title, header, the rows from row 4, the blank row and the total two rows below the last.
    EXPECT_EQ(sheet->dimension, "A1:J" + std::to_string(kRows + 5));
    EXPECT_EQ(sheet->rows, kRows + 4);
    int inPlace = 0;
    for (int k = 1; k <= kRows; ++k) {
        const auto number = sheet->cells.find("A" + std::to_string(k + 3));
        const auto last = sheet->cells.find("J" + std::to_string(k + 3));
        inPlace += number != sheet->cells.end() && number->second.text == std::to_string(k) && last != sheet->cells.end()
                   && last->second.text == filler.toStdString();
    }
    EXPECT_EQ(inPlace, kRows);
    const auto total = sheet->cells.find("C" + std::to_string(kRows + 5));
    ASSERT_NE(total, sheet->cells.end());
    EXPECT_EQ(total->second.text, " Всего:   4000");
}

}  // namespace
