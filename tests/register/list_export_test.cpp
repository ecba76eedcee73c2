#include "data/loaders.h"
#include "data/schema.h"
#include "data/workspace.h"
#include "register/list_export.h"
#include "register/register_view.h"
#include "register/vacancies.h"
#include "shell/globals.h"
#include "shell_test_context.h"
#include "office_text.h"
#include "test_databases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

}  // namespace
