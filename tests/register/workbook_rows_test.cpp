/*
 * Checks how prepareSheet turns a raw sheet into rows ready for loading, or refuses it as a whole.
 * Small helpers build a SheetTable from pairs of column letter and text, with the titles as sheet
 * row 1 and the data from sheet row 2 on. The tests then look at the refusal's wording, the counts
 * of employees and vacancies, and the sheet row numbers kept for the accepted rows. A refused
 * sheet is expected to give neither rows nor counts.
 */
#include "register/workbook_columns.h"
#include "register/workbook_loading.h"
#include "shell/globals.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::string str(const QString& s) { return s.toStdString(); }

using Cells = std::vector<std::pair<const char*, const char*>>;  // column letter, text

// Finds the index by trying the letters in turn, so the tests follow reg::columnLetter and hold no
// numbering of their own. The result is used directly as an index, so the letter must be one from
// A to DJ; -1 is no valid place in a row.
int column(const char* letter)
{
    for (int c = 0; c < reg::kWorkbookColumnCount; ++c)
        if (reg::columnLetter(c) == QLatin1String(letter))
            return c;
    return -1;
}

// Gives a full-width row in which the cells not named stay empty. If a letter is named twice, the
// later text wins.
QStringList row(const Cells& cells)
{
    QStringList out(reg::kWorkbookColumnCount);
    for (const auto& [letter, text] : cells)
        out[column(letter)] = QString::fromUtf8(text);
    return out;
}

QStringList titles()
{
    QStringList out;
    for (int c = 0; c < reg::kWorkbookColumnCount; ++c)
        out << QStringLiteral("Заголовок ") + reg::columnLetter(c);
    return out;
}

// Puts the titles first, so rows[i] becomes sheet row i + 2; the row numbers in the expected
// messages are counted this way.
reg::SheetTable sheet(const QStringList& titleRow, const std::vector<Cells>& rows)
{
    reg::SheetTable table;
    table.rows << titleRow;
    for (const Cells& cells : rows)
        table.rows << row(cells);
    return table;
}

// A row that passes all checks. Placed before a bad one it moves the bad row to sheet row 3, which
// shows that the refusal counts rows and does not just name the first.
const Cells kEmployee{{"A", "1"}, {"B", "Сидоров"}, {"C", "Сидор"}};

TEST(WorkbookRows, ASheetThatIsNoListOfEmployeesIsRefusedAtItsFirstBadRowAndColumn)
{
    QStringList untitled = titles();
    untitled[column("H")].clear();
    QStringList scrambled = titles();
    scrambled[column("CQ")] = QStringLiteral("Оклад\x02");
    struct Case {
        const char* what;
        reg::SheetTable table;
        const char* named;
    };
    // The expected texts fix the row, the column letter and the reason. A row without a surname is
    // judged by what else it holds: a name or a birth date makes it an employee lacking a surname,
    // anything else a vacancy that needs its department in E and its position in F.
    const Case cases[] = {
        {"a column without its title", sheet(untitled, {kEmployee}), "В первой строке, столбце H нет заголовка"},
        {"no title row at all", reg::SheetTable{}, "В первой строке, столбце A нет заголовка"},
        {"a control character in a title", sheet(scrambled, {kEmployee}), "В строке 1, столбце CQ стоят непечатаемые"},
        {"a name without a surname", sheet(titles(), {kEmployee, {{"A", "2"}, {"C", "Анна"}, {"E", "Склад"}, {"F", "Кладовщик"}}}),
         "В строке 3, столбце B нет фамилии, хотя в столбце C стоит имя «Анна»"},
        {"a birth date without a surname", sheet(titles(), {{{"E", "Склад"}, {"F", "Кладовщик"}, {"I", "01.02.1990"}}}),
         "В строке 2, столбце B нет фамилии, хотя в столбце I стоит дата рождения"},
        {"a vacancy without its department", sheet(titles(), {kEmployee, {{"F", "Грузчик"}, {"CQ", "25000"}}}),
         "В строке 3, столбце E не указано подразделение"},
        {"a vacancy without its position", sheet(titles(), {kEmployee, {{"E", "Склад"}, {"CQ", "25000"}}}),
         "В строке 3, столбце F не указана должность"},
        {"only numbers and dates left of a row", sheet(titles(), {{{"G", "05.03.2020"}, {"CQ", "400"}}}),
         "В строке 2, столбце E не указано подразделение"},
        {"a surname without a letter", sheet(titles(), {{{"B", "0-0"}}}), "В строке 2, столбце B вместо фамилии стоит «0-0»"},
        {"a control character in a cell", sheet(titles(), {kEmployee, {{"B", "Петров"}, {"DJ", "Учет\x01"}}}),
         "В строке 3, столбце DJ стоят непечатаемые"},
        // The cells are still read as before, after the row's own checks.
        {"an impossible date", sheet(titles(), {{{"B", "Петров"}, {"G", "31.02.2020"}}}), "В строке 2, столбце G"},
    };
    const shell::Globals g;
    for (const Case& c : cases) {
        const reg::PreparedSheet prepared = reg::prepareSheet(g, c.table);
        EXPECT_FALSE(prepared.ok()) << c.what;
        // Only the beginning is compared, so the rest of the message may be worded freely.
        EXPECT_TRUE(prepared.refusal.startsWith(QString::fromUtf8(c.named))) << c.what << ": " << str(prepared.refusal);
        EXPECT_TRUE(prepared.rows.empty()) << c.what;
        EXPECT_EQ(prepared.employees + prepared.vacancies, 0) << c.what;
    }
}

TEST(WorkbookRows, EmployeesAndVacanciesAreCountedAndEmptyRowsLeftOut)
{
    const shell::Globals g;
    // Sheet rows 3 and 5 are left out, the first having no cells and the second blanks alone,
    // while the others keep their own numbers 2, 4 and 6. The tab and line break in DJ are
    // accepted, unlike the control characters refused above.
    const reg::PreparedSheet prepared = reg::prepareSheet(
        g, sheet(titles(), {kEmployee,
                            {},
                            {{"E", "Склад"}, {"F", "Грузчик"}, {"CQ", "25000"}},
                            {{"B", " "}, {"E", "  "}},  // blanks alone
                            {{"B", "О'Нил"}, {"DJ", "Учет\tи\nотчетность"}}}));
    ASSERT_TRUE(prepared.ok()) << str(prepared.refusal);
    EXPECT_EQ(prepared.employees, 2);
    EXPECT_EQ(prepared.vacancies, 1);
    std::vector<int> sheetRows;
    for (const reg::PreparedRow& r : prepared.rows)
        sheetRows.push_back(r.sheetRow);
    EXPECT_EQ(sheetRows, (std::vector<int>{2, 4, 6}));
}

// A sheet of thousands of rows is checked in parts at once: the rows come in sheet order
// across the parts, and of two bad rows far apart the first is named, as row by row.
TEST(WorkbookRows, ALargeSheetKeepsItsRowOrderAndIsRefusedAtItsFirstBadRow)
{
    std::vector<Cells> rows;
    // Sized once and never grown: Cells keeps bare pointers from c_str(), and a reallocation would
    // move the strings and leave those pointers dangling.
    std::vector<std::string> surnames(9000);
    std::vector<int> expected;
    for (int i = 0; i < 9000; ++i) {
        const int sheetRow = i + 2;
        // Ten rows are empty, at i = 0, 997 and so on up to 8973, so gaps occur throughout the
        // sheet and the position in the result drifts away from the sheet row.
        if (i % 997 == 0) {
            rows.push_back({});  // left out
            continue;
        }
        surnames[i] = "Фамилия" + std::to_string(sheetRow);
        rows.push_back({{"B", surnames[i].c_str()}});
        expected.push_back(sheetRow);
    }
    const shell::Globals g;
    const reg::PreparedSheet whole = reg::prepareSheet(g, sheet(titles(), rows));
    ASSERT_TRUE(whole.ok()) << str(whole.refusal);
    std::vector<int> sheetRows;
    for (const reg::PreparedRow& r : whole.rows)
        sheetRows.push_back(r.sheetRow);
    EXPECT_EQ(sheetRows, expected);
    EXPECT_EQ(whole.employees, static_cast<int>(expected.size()));
    EXPECT_EQ(whole.vacancies, 0);
    // The place of a value is looked up in fields, because values follows that order and not the
    // order of the sheet's columns.
    const int familyAt = static_cast<int>(whole.fields.indexOf(QStringLiteral("family")));
    ASSERT_GE(familyAt, 0);
    EXPECT_EQ(whole.rows.back().values[familyAt].toString(), QStringLiteral("Фамилия9001"));

    // The earlier row has a surname and fails only when its date is read, while the later one
    // fails the row's own check. The earlier must still be named, whichever kind of check finds
    // it.
    rows[5000].push_back({"G", "31.02.2020"});  // sheet row 5002
    rows[8000] = {{"C", "Анна"}};               // sheet row 8002, no surname
    const reg::PreparedSheet refused = reg::prepareSheet(g, sheet(titles(), rows));
    EXPECT_TRUE(refused.refusal.startsWith(QStringLiteral("В строке 5002, столбце G"))) << str(refused.refusal);
    EXPECT_TRUE(refused.rows.empty());
    EXPECT_EQ(refused.employees + refused.vacancies, 0);
}

}  // namespace
