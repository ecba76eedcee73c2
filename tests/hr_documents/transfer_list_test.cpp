// The transfers and salary history lists as the written package and the office suite show
// them: amounts with their kopecks, the KTU with its hundredths, and nothing for an empty
// date or an order not yet made.

#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "documents/engine/document_file.h"
#include "hr_documents/list_document.h"
#include "hr_documents/list_members.h"
#include "office_text.h"
#include "written_document.h"

#include <QDate>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using hr_documents::ListScope;

// The test parameter is the format setting, passed both to the printer and to the path lookup, so
// each test runs once per format. SetUp puts three tables into the workspace: one employee with
// the number 7, two transfers and two salary rows. In both lists the second row is the sparse one.
class WrittenTransferList : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // The Russian locale gives the decimal comma in cells such as "850,50". The default locale
        // is shared by the whole process, so TearDown sets it back to C.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        // The empty opener keeps a printed file from being opened on the machine that runs the
        // test.
        documents::engine::setDocumentOpener([](const QString&, int) {});
        data::WorkTable& vade = ws.put(data::makeWorkTable(data::declaredTable(u"vade")));
        vade.append({{u"family"_qs, u"Петров"_qs}, {u"name"_qs, u"Пётр"_qs}, {u"name1"_qs, u"Ильич"_qs}, {u"nfam"_qs, 7},
                     {u"nfil"_qs, u"1"_qs}});
        // The employee's row is made current. Its number and name are repeated in bal1 and norga1
        // below, which go into the print context, so they must be changed together.
        vade.go(1);
        data::WorkTable& perev = ws.put(data::makeWorkTable(data::declaredTable(u"perev")));
        perev.append({{u"nn"_qs, 7}, {u"nn1"_qs, 1}, {u"svperev"_qs, u"по заявлению"_qs},
                      {u"dperev"_qs, QDate(2024, 3, 1)}, {u"npri"_qs, u"К-15"_qs}, {u"dapri"_qs, QDate(2024, 2, 20)},
                      {u"osnov"_qs, u"заявление"_qs}});
        // No dates, order number or reason: row 3 of the printed list must show empty cells for
        // them.
        perev.append({{u"nn"_qs, 7}, {u"nn1"_qs, 2}, {u"svperev"_qs, u"временно"_qs}});
        data::WorkTable& oklad = ws.put(data::makeWorkTable(data::declaredTable(u"oklad")));
        oklad.append({{u"nn"_qs, 7}, {u"nn1"_qs, 1}, {u"dat1"_qs, QDate(2021, 2, 1)}, {u"dat2"_qs, QDate(2023, 6, 30)},
                      {u"okl"_qs, 850.5}, {u"ktu"_qs, 1500}, {u"nadrub3"_qs, 19.14}, {u"dop1"_qs, 1.25}});
        // An open salary period with one amount. The missing end date must print as an empty cell,
        // while the missing amounts print as "0,00".
        oklad.append({{u"nn"_qs, 7}, {u"nn1"_qs, 2}, {u"dat1"_qs, QDate(2023, 7, 1)}, {u"okl"_qs, 1000}});
        for (const char* name : {"perev", "oklad"}) {
            data::WorkTable& t = ws.table(QString::fromLatin1(name));
            // The filter is set before first(), so the current row is one that passes it.
            t.setFilter([](const data::WorkTable& w, int r) { return w.valueAt(r, u"nn").toLongLong() == 7; });
            t.first();
        }
    }
    void TearDown() override
    {
        documents::engine::setDocumentOpener(nullptr);
        QLocale::setDefault(QLocale::c());
    }
    // Prints one list and returns the path where it should have been written. A failed print is
    // reported but does not stop the caller. The salary list is stored under "okl", not under its
    // table's name, and member is wrapped in std::string because comparing two char pointers would
    // compare addresses.
    QString print(const char* member)
    {
        hr_documents::ListContext ctx{home.path(), ws, 1, QStringLiteral("1"), bal1, norga1};
        const data::Status made = hr_documents::printSectionList(ctx, QString::fromLatin1(member), ListScope::OneEmployee, GetParam());
        EXPECT_TRUE(made) << made.message().toStdString();
        return documents::engine::outputPath(home.path(), QString::fromLatin1(member == std::string("perev") ? "perev" : "okl"),
                                             documents::engine::formatForSetting(GetParam()));
    }

    QTemporaryDir home;
    data::Workspace ws;
    qint64 bal1 = 7;
    QString norga1 = QStringLiteral("Петров Пётр Ильич");
};

TEST_P(WrittenTransferList, CellsHoldWhatTheRowsHold)
{
    // Rows and columns count from 1 and the data start at row 2, so cells[0] of the first record
    // is read from column 1, row 2.
    const struct {
        const char* member;
        int row;
        std::vector<const char*> cells;
    } cases[] = {
        {"perev", 2, {"1", "по заявлению", "01.03.2024", "К-15, 20.02.2024", "заявление", ""}},
        {"perev", 3, {"2", "временно", "", "", "", ""}},
        {"oklad", 2, {"1", "01.02.2021", "30.06.2023", "850,50", "1500,00", "0,00", "0,00", "19,14", "0,00", "0,00", "1,25"}},
        {"oklad", 3, {"2", "01.07.2023", "", "1000,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " row " + std::to_string(c.row));
        QString error;
        auto doc = testing_support::readWrittenDocument(print(c.member), &error);
        ASSERT_TRUE(doc) << error.toStdString();
        // The list is the second of two tables. Its three rows are one above the data and the two
        // records.
        ASSERT_EQ(doc->tableCount(), 2);
        ASSERT_EQ(doc->rowCount(2), 3);
        for (size_t i = 0; i < c.cells.size(); ++i)
            EXPECT_EQ(doc->cellText(2, static_cast<int>(i) + 1, c.row), QString::fromUtf8(c.cells[i])) << i + 1;
    }
}

TEST_P(WrittenTransferList, OfficeSuiteShowsTheLists)
{
    SHTATORIA_REQUIRE_OFFICE();
    const struct {
        const char* member;
        std::vector<const char*> shown;
    } cases[] = {
        {"perev", {"Сведения о переводах сотрудника: Петров Пётр Ильич", "Информация о переводе", "К-15, 20.02.2024",
                   "временно"}},
        {"oklad", {"Сведения об окладах сотрудника: Петров Пётр Ильич", "850,50", "1500,00", "19,14", "1,25"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        // The converted file goes to a directory of its own, made anew for each case.
        QTemporaryDir out;
        const auto shown = testing_support::renderWithOffice(print(c.member), out.path());
        ASSERT_TRUE(shown.converted) << shown.failure.toStdString();
        for (const char* text : c.shown)
            EXPECT_TRUE(shown.text.contains(QString::fromUtf8(text))) << text << "\n" << shown.text.toStdString();
        // Two dots around two spaces are what a dotted date looks like when its day, month and
        // year are blank. Both lists hold a row with a missing date, so each could show it.
        EXPECT_FALSE(shown.text.contains(QStringLiteral(".  ."))) << shown.text.toStdString();
    }
}

// The names replace the index at the end of the test's name, so a failure reads as Odt (setting 1)
// or Docx (setting 0).
INSTANTIATE_TEST_SUITE_P(Formats, WrittenTransferList, testing::Values(1, 0),
                         [](const testing::TestParamInfo<int>& format) { return format.param == 1 ? "Odt" : "Docx"; });

}  // namespace
