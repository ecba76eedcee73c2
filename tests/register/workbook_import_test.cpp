/*
 * Checks the Excel import from the inside out: first how single cells and column letters are read,
 * then how a workbook becomes rows of texts, then how those rows reach the database, and last the
 * chain of windows the user walks through. The database tests run through one fixture that scripts
 * the user's answers beforehand, calls importWorkbook, loadSheet, loadRowsStage or
 * runWorkbookImport, and compares the stored tables with what the sheet holds. A sheet's problems
 * come back as a refusal text, a server's as a status, and the tests of both look for untouched
 * rows and number counters. Scripted answers are used up in the order they are queued, so they
 * have to be queued before the call that shows the windows.
 */
#include "data/connection/connection.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/rows/table_shape.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "hr_documents/vacation_order_fields.h"
#include "register/import_step_form.h"
#include "register/register_form.h"
#include "register/register_loading.h"
#include "register/sbase_table.h"
#include "register/workbook_cells.h"
#include "register/workbook_columns.h"
#include "register/workbook_import.h"
#include "register/workbook_reader.h"
#include "shell_database_test.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using testing_support::ShellDatabaseTest;

// Gives the path only and does not look whether the file exists; the test of a missing workbook
// relies on that.
QString fixture(const char* name) { return QStringLiteral(SHTATORIA_SOURCE_DIR "/tests/register/fixtures/") + QString::fromLatin1(name); }

// Turns Qt texts into UTF-8, which can be compared with the plain literals of the expectations and
// is printed readably when one fails.
std::string str(const QString& s) { return s.toStdString(); }

// Finds the button by its object name, not its caption. The pointer is used at once, so the form
// must own a QPushButton of that name.
void press(QDialog& form, const char* button) { form.findChild<QPushButton*>(QString::fromLatin1(button))->click(); }

// The row of the employee with this family name, 0 when there is none.
int recnoOfFamily(const data::WorkTable& employees, const char* family)
{
    // Compares trimmed names, so an empty family finds the first row without one, which is how a
    // vacancy is looked up. With two employees of one family name the first in the view's order is
    // returned.
    for (int recno : employees.view())
        if (employees.valueAt(recno, u"family").toString().trimmed() == QString::fromUtf8(family))
            return recno;
    return 0;
}

// ---- cells -------------------------------------------------------------------------------

TEST(WorkbookCells, DateTextsBecomeDaysAndImpossibleOnesAreRefused)
{
    // An optional that holds a null date and an optional that holds nothing are unequal, so the
    // comparison below keeps an empty cell apart from a refused one.
    struct Case {
        const char* text;
        std::optional<QDate> day;  // nothing: refused; a null date: empty
    };
    // Both orders are covered, day first with dots and year first with dashes. One-digit days and
    // months are taken and a time after the date is dropped, while a two-digit year is refused.
    // The pair 29.02.2024 and 29.02.2023 shows that the calendar is checked, not just the ranges
    // of day and month.
    const Case cases[] = {
        {"", QDate()},
        {"  ", QDate()},
        {"05.03.2024", QDate(2024, 3, 5)},
        {"5.3.2021", QDate(2021, 3, 5)},
        {"2015-06-01", QDate(2015, 6, 1)},
        {"2015-06-01 10:20:00", QDate(2015, 6, 1)},
        {"29.02.2024", QDate(2024, 2, 29)},
        {"29.02.2023", std::nullopt},
        {"31.02.2020", std::nullopt},
        {"2020-13-01", std::nullopt},
        {"05.03.24", std::nullopt},
        {"завтра", std::nullopt},
        // A number typed as text is no serial day: only number cells are.
        {"45000", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<QDate> got = reg::readDateCell(QString::fromUtf8(c.text));
        EXPECT_EQ(got, c.day) << c.text;
    }
}

TEST(WorkbookCells, ExcelSerialDaysFollowBothDateSystems)
{
    struct Case {
        double serial;
        bool system1904;
        std::optional<QDate> day;
    };
    // The 1900 system counts a 29 February 1900 that never was: 59 is 28 February, 60 is no day,
    // 61 is 1 March. The 1904 system starts at 0, so one day has two numbers 1462 apart: 45000 and
    // 43538 are both 15.03.2023. The fraction in 45000.75 is a time of day and is dropped. The
    // upper limit is the last day of the year 9999.
    const Case cases[] = {
        {1, false, QDate(1900, 1, 1)},
        {59, false, QDate(1900, 2, 28)},
        {60, false, std::nullopt},  // Excel's 29 February 1900
        {61, false, QDate(1900, 3, 1)},
        {30000, false, QDate(1982, 2, 18)},
        {45000.75, false, QDate(2023, 3, 15)},
        {2958465, false, QDate(9999, 12, 31)},
        {2958466, false, std::nullopt},
        {0, false, std::nullopt},
        {-5, false, std::nullopt},
        {0, true, QDate(1904, 1, 1)},
        {43538, true, QDate(2023, 3, 15)},
        {-1, true, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<QDate> got = reg::excelSerialDay(c.serial, c.system1904);
        EXPECT_EQ(got, c.day) << c.serial;
    }
}

TEST(WorkbookCells, NumbersTakeEitherSeparatorAndRefuseOtherText)
{
    // An empty cell counts as 0 and is not refused, and blanks around or inside the number are
    // skipped. A second separator makes the text no number, so 1,234,5 is refused and not read as
    // thousands. The expected values have exact binary forms, which is why plain equality is
    // enough.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"400,50", 400.5}, {"400.50", 400.5}, {"", 0.0},         {" 25000 ", 25000.0},
        {"1 234,5", 1234.5}, {"-3", -3.0},    {"12 руб", std::nullopt}, {"1.2.3", std::nullopt},
        {"1,234,5", std::nullopt},
    };
    for (const auto& [text, number] : cases) {
        const std::optional<double> got = reg::readNumberCell(QString::fromUtf8(text));
        EXPECT_EQ(got, number) << text;
    }
}

TEST(WorkbookCells, SexAndTradeUnionIgnoreLetterCase)
{
    // An empty cell reads as a man's here, so this function alone cannot tell an empty cell from
    // «м». The import tests further down cover what an empty cell becomes when the name tells the
    // sex.
    const std::pair<const char*, const char*> sex[] = {
        {"ж", "жен"}, {"жен", "жен"}, {"женский", "жен"}, {"Ж", "жен"}, {"ЖЕН", "жен"},
        {"м", "муж"}, {"", "муж"},    {"мужской", "муж"},
    };
    for (const auto& [cell, stored] : sex)
        EXPECT_EQ(str(reg::readSexCell(QString::fromUtf8(cell))), stored) << cell;
    // Only the whole word counts, in any mix of capitals: «Д» alone gives «нет», as an empty cell
    // does.
    const std::pair<const char*, const char*> unionCells[] = {
        {"Да", "да"}, {"ДА", "да"}, {"да", "да"}, {"дА", "да"}, {"нет", "нет"}, {"", "нет"}, {"Д", "нет"},
    };
    for (const auto& [cell, stored] : unionCells)
        EXPECT_EQ(str(reg::readUnionCell(QString::fromUtf8(cell))), stored) << cell;
}

TEST(WorkbookCells, ColumnMapRunsFromAToDjIntoDeclaredColumns)
{
    // Indexes start at 0. The last column is 113 = 4 * 26 + 9: the first 104 indexes cover A to Z
    // and AA to CZ, which leaves the tenth letter after D, so DJ.
    EXPECT_EQ(str(reg::columnLetter(0)), "A");
    EXPECT_EQ(str(reg::columnLetter(25)), "Z");
    EXPECT_EQ(str(reg::columnLetter(26)), "AA");
    EXPECT_EQ(str(reg::columnLetter(113)), "DJ");
    const auto columns = reg::workbookColumns();
    ASSERT_EQ(columns.size(), 114u);
    // The result is dereferenced unchecked, so the schema must declare a table of this name.
    const data::TableDef& vade = *data::findTable(u"vade");
    QStringList seen;
    for (size_t i = 0; i < columns.size(); ++i) {
        // The letter written in each entry must agree with the entry's position, because refusals
        // name cells by letter while rows are indexed by position.
        EXPECT_EQ(str(reg::columnLetter(static_cast<int>(i))), columns[i].letter);
        const QString field = QString::fromLatin1(columns[i].field);
        const data::ColumnDef* declared = vade.column(field);
        ASSERT_NE(declared, nullptr) << columns[i].field;
        // Checked in both directions: a date column of the table must be read as a date, and a
        // column of any other kind must not be.
        EXPECT_EQ(declared->kind == data::ColumnKind::DateText, columns[i].kind == reg::CellKind::Date) << columns[i].field;
        // Two sheet columns mapped to one field would overwrite each other's value, so each field
        // may turn up once.
        EXPECT_FALSE(seen.contains(field)) << columns[i].field;
        seen << field;
    }
}

// ---- reading the workbook ------------------------------------------------------------------

TEST(WorkbookReader, ReadsEveryRowAsTextsWithDateAndNumberCellsConverted)
{
    const reg::SheetRead read = reg::readWorkbook(fixture("employees.xls"));
    ASSERT_TRUE(read.ok()) << str(read.error);
    const QList<QStringList>& rows = read.table.rows;
    // The empty row stays in its place. Were it dropped, the rows after it would shift and
    // messages would name the wrong row of the file.
    ASSERT_EQ(rows.size(), 6);  // the title row, three filled rows, an empty one, one more
    // Rows are filled up to the full width, also the title row and the empty one, so that code
    // using them can index any of the 114 columns without checking the length.
    for (const QStringList& row : rows)
        ASSERT_EQ(row.size(), 114);
    // Takes the row number as Excel shows it, from 1, hence the minus one: row 2 is rows[1]. The
    // letter must be one of the map's, since a letter not found would give an index past the end
    // of the row.
    const auto cell = [&](int sheetRow, const char* letter) {
        const auto columns = reg::workbookColumns();
        const auto at = std::find_if(columns.begin(), columns.end(),
                                     [&](const reg::WorkbookColumn& c) { return qstrcmp(c.letter, letter) == 0; });
        return str(rows[sheetRow - 1][static_cast<qsizetype>(at - columns.begin())]);
    };
    EXPECT_EQ(cell(1, "B"), "Фамилия");
    // The leading zeros must survive, so the personnel number has to travel as text and never as a
    // number.
    EXPECT_EQ(cell(2, "A"), "0017");
    EXPECT_EQ(cell(2, "G"), "05.03.2020");   // a date cell
    EXPECT_EQ(cell(2, "I"), "18.02.1982");   // a serial number in a date column
    EXPECT_EQ(cell(2, "P"), "7712345678");  // a number in a text column keeps its digits
    EXPECT_EQ(cell(2, "V"), "2015-06-01");   // a text stays as typed
    EXPECT_EQ(cell(2, "CQ"), "400");
    EXPECT_EQ(cell(3, "B"), "О'Нил");
    // The reader hands over the comma as it stands; readNumberCell takes either separator later,
    // when the row is loaded.
    EXPECT_EQ(cell(3, "CQ"), "400,50");
    EXPECT_EQ(cell(6, "CQ"), "400.5");
    EXPECT_TRUE(std::all_of(rows[4].begin(), rows[4].end(), [](const QString& t) { return t.isEmpty(); }));
}

TEST(WorkbookReader, AMissingFileOrOneThatIsNoWorkbookIsToldPlainly)
{
    const reg::SheetRead missing = reg::readWorkbook(fixture("no_such_file.xls"));
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error.contains(u"не найден")) << str(missing.error);
    const reg::SheetRead text = reg::readWorkbook(fixture("not_a_workbook.xls"));
    EXPECT_FALSE(text.ok());
    // The message differs from the one for a missing file, so the user can tell a wrong name from
    // a file of the wrong kind.
    EXPECT_TRUE(text.error.contains(u"не является книгой Excel")) << str(text.error);
    EXPECT_TRUE(text.table.rows.isEmpty());
}

TEST(WorkbookReader, TheLocalTableKeepsTheSheetAndRefusesAForeignFile)
{
    QTemporaryDir dir;
    const QString file = reg::sbaseFile(dir.path());
    reg::SheetTable table;
    QStringList row(114);
    // A tab and a line break inside one cell must not split it into further cells or rows when the
    // table is saved and read back.
    row[1] = QStringLiteral("Иванов\tмл.\nвторая строка");
    table.rows << QStringList(114) << row;
    QString why;
    ASSERT_TRUE(reg::saveSbase(table, file, &why)) << str(why);
    const std::optional<reg::SheetTable> back = reg::loadSbase(file);
    ASSERT_TRUE(back.has_value());
    // The whole table is compared, so the blank title row has to come back as well, with all its
    // empty cells.
    EXPECT_EQ(back->rows, table.rows);

    // Overwrites the table just saved, under the same name, with text in another form. The name
    // alone must not be enough for loadSbase to accept it.
    QFile foreign(file);
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly | QIODevice::Truncate));
    foreign.write("A;B;C\n");
    foreign.close();
    EXPECT_FALSE(reg::loadSbase(file).has_value());
    EXPECT_TRUE(reg::removeSbase(file));
    EXPECT_FALSE(QFile::exists(file));
}

// ---- loading into the database -----------------------------------------------------------

class WorkbookImport : public ShellDatabaseTest {
protected:
    // A skip or fatal failure in the base SetUp only leaves that function, so it has to be asked
    // about here before t is touched.
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // These two values are expected again in user1 and levv of the imported rows.
        t->g.usid = QStringLiteral("KADRY");
        t->g.lev = QStringLiteral("3");
        // The register an import ends in, counted rather than opened.
        t->ctx.hooks.openRegister = [this](shell::Context&) { ++registersOpened; };
    }

    // Changes the database directly, on a connection of its own, to prepare a state the import
    // then meets. A failed statement marks the test as failed but ends only this helper; the test
    // itself runs on.
    void run(const QString& sql, const QVariantList& params = {})
    {
        data::Connection c = db().connect();
        const data::Status s = data::exec(c, QStringLiteral("подготовка"), sql, params);
        ASSERT_TRUE(s.ok()) << str(s.message());
    }

    // The order matters when the result is compared as a list; nullptr is passed where only the
    // size or a single row counts.
    QVariantList col(const char* table, const char* field, const char* orderBy) { return t->column(table, field, orderBy); }

    // One field of the `vade` row with key `nono`, from the rows read by loadVade().
    void loadVade() { ASSERT_TRUE(data::zapros(db(), rows, u"vade").ok()); }
    // The fixture workbook `name` imported as the officer does it: «Далее» twice, yes to the
    // question, «Готово»; nothing is refused.
    void importWholeWorkbook(const char* name)
    {
        // QFile::copy does not overwrite, so no default workbook may lie in the program folder
        // yet. Everything the user will do is queued before the run, because runWorkbookImport
        // goes through all the windows before it returns.
        ASSERT_TRUE(QFile::copy(fixture(name), reg::defaultWorkbook(t->g.progdir)));
        t->prompter.onForm([](QDialog& d) { press(d, "next"); });
        t->prompter.onForm([](QDialog& d) { press(d, "next"); });
        t->prompter.answer(true);
        t->prompter.onForm([](QDialog& d) { press(d, "finish"); });
        reg::runWorkbookImport(t->ctx);
        // A failed assertion ends only this helper, which is why the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(t->prompter.errors.isEmpty()) << str(t->prompter.errors.join(u'\n'));
    }
    // Searches the copy loadVade() fetched last, so loadVade() has to run after the import whose
    // rows are wanted. A missing row gives a marker text, so that it cannot be taken for a row
    // whose field is empty.
    QVariant vade(qint64 nono, const char* field)
    {
        const data::WorkTable& loaded = rows.table(u"vade");
        for (int recno : loaded.view())
            if (loaded.valueAt(recno, u"nono").toLongLong() == nono)
                return loaded.valueAt(recno, QString::fromLatin1(field));
        return QStringLiteral("<no row>");
    }

    // Builds what the reader would hand over: a title row, then one row of 114 texts for each
    // entry. Entry i is therefore row i + 2 of the file: cells[4999] is row 5001. Cells are
    // assigned in the order given, so a later pair for the same column replaces an earlier one;
    // two tests append a bad salary to a finished row that way.
    static reg::SheetTable sheet(const std::vector<std::vector<std::pair<int, QString>>>& rows)
    {
        reg::SheetTable table;
        QStringList titles;
        for (int c = 0; c < 114; ++c)
            titles << reg::columnLetter(c);
        table.rows << titles;
        for (const auto& cells : rows) {
            QStringList row(114);
            for (const auto& [index, text] : cells)
                row[index] = text;
            table.rows << row;
        }
        return table;
    }
    // The tests' own copy of the rows, kept apart from t->ws, which the register form works on.
    data::Workspace rows;
    // Raised by the hook set in SetUp and not reset within a test, so a second run in the same
    // test adds to the first.
    int registersOpened = 0;
};

TEST_P(WorkbookImport, RowsBecomeEmployeesAndVacanciesWithTheirCompanionRows)
{
    // A counter row marked 0 is repaired; the other counter goes on from its number.
    run(QStringLiteral("INSERT INTO \"lastn12\" (\"pn\", \"pn1\") VALUES (40, 0)"));
    // The two counters start at different numbers, 40 and 7, so that a mix-up between employee
    // numbers and row keys would show in the results.
    run(QStringLiteral("INSERT INTO \"lnsotr\" (\"pn\", \"pn1\") VALUES (7, 1)"));

    t->prompter.answer(true);
    const reg::LoadResult result = reg::importWorkbook(t->ctx, fixture("employees.xls"));
    ASSERT_TRUE(result.ok()) << str(result.message());
    EXPECT_EQ(result.employees, 3);
    EXPECT_EQ(result.vacancies, 1);
    // What would be loaded was put to the user first; the empty row 5 is no vacancy.
    EXPECT_TRUE(t->prompter.shown.contains(QStringLiteral("Загрузка сотрудников: Будет загружено: 3 сотрудника, 1 вакансия.\nЗагрузить их в базу?")))
        << str(t->prompter.shown.join(u'\n'));

    // Every row draws an employee number and a row key in sheet order; vacancies use theirs up.
    EXPECT_EQ(col("vade", "nono", "nono"), (QVariantList{8, 9, 10, 11}));
    // Counting on from 40, the four filled rows draw 41 to 44. The third is the vacancy: it stores
    // 0 in place of 43, and the employee after it still gets 44.
    EXPECT_EQ(col("vade", "nfam", "nono"), (QVariantList{41, 42, 0, 44}));
    EXPECT_EQ(col("vade", "his", "nono"), (QVariantList{false, false, true, false}));
    EXPECT_EQ(col("lastn12", "pn", nullptr), QVariantList{44});
    EXPECT_EQ(col("lastn12", "pn1", nullptr), QVariantList{1});
    EXPECT_EQ(col("lnsotr", "pn", nullptr), QVariantList{11});
    // Companion rows exist for the three employees alone; the vacancy's 43 turns up in neither
    // table.
    EXPECT_EQ(col("sotrdop", "nfam", "nfam"), (QVariantList{41, 42, 44}));
    EXPECT_EQ(col("filesotr", "nom", "nom"), (QVariantList{41, 42, 44}));

    // The creation template under the user and organisation, then the sheet's values.
    loadVade();
    for (qint64 nono = 8; nono <= 11; ++nono) {
        EXPECT_EQ(str(vade(nono, "nfil").toString()), "1");
        EXPECT_EQ(str(vade(nono, "user1").toString()), "KADRY");
        EXPECT_EQ(str(vade(nono, "levv").toString()), "3");
        EXPECT_EQ(vade(nono, "datt").toDate(), QDate::currentDate());
        EXPECT_EQ(vade(nono, "zap").toBool(), true);
        EXPECT_DOUBLE_EQ(vade(nono, "dokl").toDouble(), 1.0);
    }
    EXPECT_EQ(str(vade(8, "tn").toString()), "0017");
    EXPECT_EQ(str(vade(8, "family").toString()), "Иванова");
    EXPECT_EQ(str(vade(8, "doltru").toString()), "Главный бухгалтер");
    EXPECT_EQ(vade(8, "dattru").toDate(), QDate(2020, 3, 5));
    EXPECT_EQ(vade(8, "sdtru").toDate(), QDate(2025, 12, 31));
    EXPECT_EQ(vade(8, "drosh").toDate(), QDate(1982, 2, 18));
    EXPECT_EQ(vade(8, "dpas").toDate(), QDate(2015, 6, 1));
    EXPECT_EQ(str(vade(8, "inn").toString()), "7712345678");
    EXPECT_EQ(str(vade(8, "pol").toString()), "жен");
    EXPECT_EQ(str(vade(8, "prof").toString()), "да");
    EXPECT_DOUBLE_EQ(vade(8, "okl").toDouble(), 400);
    EXPECT_DOUBLE_EQ(vade(8, "nadpro").toDouble(), 25);
    EXPECT_DOUBLE_EQ(vade(8, "nadpro1").toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(vade(8, "nadpro2").toDouble(), 5);
    EXPECT_DOUBLE_EQ(vade(8, "upr").toDouble(), 1.25);
    // The allowances are percentages of the salary: 25 + 2.5 + 5 = 32.5 percent of 400 is 130, and
    // 400 + 130 = 530. Neither upr at 1.25 nor ktu at 1.5 enters the sum.
    EXPECT_DOUBLE_EQ(vade(8, "itogo").toDouble(), 530);  // allowances 3 to 5 are not added
    EXPECT_DOUBLE_EQ(vade(8, "ktu").toDouble(), 1.5);
    EXPECT_EQ(vade(8, "ispit").toLongLong(), 14);
    EXPECT_EQ(str(vade(8, "objaz").toString()), "Учет и отчетность");

    EXPECT_EQ(str(vade(9, "family").toString()), "О'Нил");
    EXPECT_EQ(str(vade(9, "pol").toString()), "муж");
    EXPECT_EQ(str(vade(9, "prof").toString()), "нет");
    EXPECT_DOUBLE_EQ(vade(9, "okl").toDouble(), 400.5);
    EXPECT_DOUBLE_EQ(vade(9, "itogo").toDouble(), 400.5);
    // An empty date cell is stored as no date, not as some default day.
    EXPECT_EQ(vade(9, "drosh").toDate(), QDate());

    EXPECT_EQ(str(vade(10, "doltru").toString()), "Грузчик");
    EXPECT_DOUBLE_EQ(vade(10, "nadpro").toDouble(), 10);
    EXPECT_DOUBLE_EQ(vade(10, "itogo").toDouble(), 27500);

    EXPECT_EQ(vade(11, "dattru").toDate(), QDate(2021, 3, 5));
    EXPECT_EQ(vade(11, "drosh").toDate(), QDate(1990, 7, 15));
    EXPECT_EQ(str(vade(11, "prof").toString()), "да");
}

// An employee the sheet brings has his name in its five cases, as the card declines a
// typed name, and his vacation order names him in the dative; a vacancy has none.
TEST_P(WorkbookImport, AnImportedEmployeeHasHisCaseFormsAndHisVacationOrderTheDative)
{
    t->prompter.answer(true);
    const reg::LoadResult result = reg::importWorkbook(t->ctx, fixture("employees.xls"));
    ASSERT_TRUE(result.ok()) << str(result.message());
    loadVade();
    data::WorkTable& employees = rows.table(u"vade");
    const auto recnoOf = [&employees](const char* family) { return recnoOfFamily(employees, family); };
    const struct {
        const char* family;  // "" for the vacancy
        const char* rpad;
        const char* dpad;
        const char* vpadeg;
        const char* tpadeg;
        const char* predfio;
    } cases[] = {
        {"Иванова", "Ивановой Марии Петровны", "Ивановой Марии Петровне", "Иванову Марию Петровну",
         "Ивановой Марией Петровной", "Ивановой Марии Петровне"},
        {"Петров", "Петрова Петра Петровича", "Петрову Петру Петровичу", "Петрова Петра Петровича",
         "Петровым Петром Петровичем", "Петрове Петре Петровиче"},
        {"", "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        // The empty family finds the vacancy, whose five case fields must all stay empty.
        const int recno = recnoOf(c.family);
        ASSERT_GT(recno, 0);
        const auto text = [&](const char16_t* field) { return str(employees.valueAt(recno, field).toString().trimmed()); };
        EXPECT_EQ(text(u"rpad"), c.rpad);
        EXPECT_EQ(text(u"dpad"), c.dpad);
        EXPECT_EQ(text(u"vpadeg"), c.vpadeg);
        EXPECT_EQ(text(u"tpadeg"), c.tpadeg);
        EXPECT_EQ(text(u"predfio"), c.predfio);
    }

    // The vacation is a single row appended by hand to a work table with the declared columns. The
    // order's facts are built from it and from the employee's row, with no vacation stored in the
    // database.
    auto vacations = data::makeWorkTable(data::declaredTable(u"otpusk1"));
    const int vacation = vacations->append({{"nn", 44}, {"nach", QDate(2026, 7, 1)}, {"koldn", 14}});
    const hr_documents::VacationOrderFacts facts = hr_documents::vacationOrderFacts(
        *vacations, vacation, &employees, recnoOf("Петров"), QStringLiteral("Петров Пётр Петрович"), {});
    // The name goes in as a nominative and must come out in the dative, matching the dpad the
    // import stored.
    EXPECT_EQ(str(facts.employee), "Петрову Петру Петровичу");
}

// Where the sheet leaves the sex empty the patronymic tells it, and the name is declined
// by it; a man without a patronymic is a man's by his names, and a sex the sheet gives
// stands. The register's «Жен.» then shows the women.
TEST_P(WorkbookImport, AnEmptySexCellTakesTheSexThePatronymicTellsAndTheNameIsDeclinedByIt)
{
    ASSERT_NO_FATAL_FAILURE(importWholeWorkbook("names_without_sex.xls"));

    loadVade();
    const data::WorkTable& employees = rows.table(u"vade");
    const auto recnoOf = [&employees](const char* family) { return recnoOfFamily(employees, family); };
    // Two marks skip checks: a null rpad leaves out all the case forms of that person, an empty
    // tpadeg leaves out the instrumental and the prepositional. Зайцева has a woman's family name
    // but «м» in the sheet, so «муж» shows that a filled cell wins over the name.
    const struct {
        const char* family;
        const char* pol;
        const char* rpad;
        const char* dpad;
        const char* vpadeg;
        const char* tpadeg;  // "" where the case is not looked at
        const char* predfio;
    } cases[] = {
        {"Белова", "жен", "Беловой Ирины Олеговны", "Беловой Ирине Олеговне", "Белову Ирину Олеговну",
         "Беловой Ириной Олеговной", "Беловой Ирине Олеговне"},
        {"Кузьмина", "жен", "Кузьминой Анны Ильиничны", "Кузьминой Анне Ильиничне", "Кузьмину Анну Ильиничну", "", ""},
        {"Алиева", "жен", "Алиевой Лейлы Рашид кызы", "Алиевой Лейле Рашид кызы", "Алиеву Лейлу Рашид кызы", "", ""},
        {"Алиев", "муж", "Алиева Тимура Рашид оглы", "Алиеву Тимуру Рашид оглы", "Алиева Тимура Рашид оглы", "", ""},
        {"Орлов", "муж", "Орлова Игоря Сергеевича", "Орлову Игорю Сергеевичу", "Орлова Игоря Сергеевича", "", ""},
        {"Смирнов", "муж", "Смирнова Дениса", "Смирнову Денису", "Смирнова Дениса", "", ""},
        {"Зайцева", "муж", nullptr, nullptr, nullptr, "", ""},  // the sheet says «м»
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        const int recno = recnoOf(c.family);
        ASSERT_GT(recno, 0);
        const auto text = [&](const char16_t* field) { return str(employees.valueAt(recno, field).toString().trimmed()); };
        EXPECT_EQ(text(u"pol"), c.pol);
        if (!c.rpad)
            continue;
        EXPECT_EQ(text(u"rpad"), c.rpad);
        EXPECT_EQ(text(u"dpad"), c.dpad);
        EXPECT_EQ(text(u"vpadeg"), c.vpadeg);
        if (*c.tpadeg) {
            EXPECT_EQ(text(u"tpadeg"), c.tpadeg);
            EXPECT_EQ(text(u"predfio"), c.predfio);
        }
    }

    // Fills t->ws, which the form then filters. The click on the option narrows the view of that
    // same table, so the view is read only after it.
    ASSERT_TRUE(reg::loadRegister(t->ctx).ok());
    reg::RegisterForm form(t->ctx, shell::FormVariant::Plain);
    form.activate();
    form.findChild<QAbstractButton*>(QStringLiteral("OptionWomen"))->click();
    QStringList women;
    const data::WorkTable& shown = t->ws.table(u"vade");
    for (int recno : shown.view())
        women << shown.valueAt(recno, u"family").toString().trimmed();
    // Sorted here so that the expectation does not depend on the order the register shows its rows
    // in.
    women.sort();
    // Зайцева is missing on purpose: the filter goes by the stored sex, not by the ending of the
    // name.
    EXPECT_EQ(women, (QStringList{QStringLiteral("Алиева"), QStringLiteral("Белова"), QStringLiteral("Кузьмина")}));
}

// Where neither the sex cell nor the patronymic tells the sex the first and family names
// do, as the declension reads them; the Turkic patronymics in each spelling tell it before
// the names; a name that tells nothing is a man's, as in a new card. The vacation order
// then names the woman in her dative.
TEST_P(WorkbookImport, AnEmptySexCellWithoutAPatronymicTakesTheSexTheNamesTell)
{
    ASSERT_NO_FATAL_FAILURE(importWholeWorkbook("names_tell_the_sex.xls"));

    loadVade();
    data::WorkTable& employees = rows.table(u"vade");
    // The first name is needed as well, because Смит, Айтен and Саша each occur twice in the table
    // below. Not found is -1, which the check for a number above 0 catches.
    const auto recnoOf = [&employees](const char* family, const char* name) {
        for (int recno : employees.view())
            if (employees.valueAt(recno, u"family").toString().trimmed() == QString::fromUtf8(family)
                && employees.valueAt(recno, u"name").toString().trimmed() == QString::fromUtf8(name))
                return recno;
        return -1;
    };
    // Pairs that share a name show which part decides. Смит Анна and Смит Джон differ by the first
    // name, Кузнецова Саша and Ким Саша by the family name; Ким tells nothing, so that one falls
    // back to «муж». An entry whose forms are {} holds null pointers and has only its sex checked.
    const struct {
        const char* family;
        const char* name;
        const char* pol;
        // Genitive, dative, accusative, instrumental, prepositional; empty where not looked at.
        std::array<const char*, 5> forms;
    } cases[] = {
        {"Жукова", "Ольга", "жен", {"Жуковой Ольги", "Жуковой Ольге", "Жукову Ольгу", "Жуковой Ольгой", "Жуковой Ольге"}},
        {"Смит", "Анна", "жен", {"Смит Анны", "Смит Анне", "Смит Анну", "Смит Анной", "Смит Анне"}},
        {"Мамедова", "Айтен", "жен",
         {"Мамедовой Айтен Ильхам гызы", "Мамедовой Айтен Ильхам гызы", "Мамедову Айтен Ильхам гызы",
          "Мамедовой Айтен Ильхам гызы", "Мамедовой Айтен Ильхам гызы"}},
        {"Кузнецова", "Саша", "жен", {"", "Кузнецовой Саше", "", "", ""}},
        {"Рахими", "Айтен", "жен", {}},
        {"Юлдаш", "Жура", "муж", {}},
        {"Турсун", "Ота", "муж", {}},
        {"Ким", "Саша", "муж", {}},
        {"Смит", "Джон", "муж", {"Смита Джона", "Смиту Джону", "Смита Джона", "Смитом Джоном", "Смите Джоне"}},
    };
    // Must stand in the same order as the forms of each case, since both are read with the same
    // index k.
    const char16_t* caseFields[] = {u"rpad", u"dpad", u"vpadeg", u"tpadeg", u"predfio"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + c.name);
        const int recno = recnoOf(c.family, c.name);
        ASSERT_GT(recno, 0);
        EXPECT_EQ(str(employees.valueAt(recno, u"pol").toString().trimmed()), c.pol);
        // Both a null pointer and an empty text mean that the form is not looked at, so the
        // pointer has to be tested before it is read.
        for (size_t k = 0; k < c.forms.size(); ++k)
            if (c.forms[k] && *c.forms[k]) {
                EXPECT_EQ(str(employees.valueAt(recno, caseFields[k]).toString().trimmed()), c.forms[k]) << "case " << k + 1;
            }
    }

    auto vacations = data::makeWorkTable(data::declaredTable(u"otpusk1"));
    const int vacation = vacations->append({{"nn", 44}, {"nach", QDate(2026, 7, 1)}, {"koldn", 14}});
    const hr_documents::VacationOrderFacts facts = hr_documents::vacationOrderFacts(
        *vacations, vacation, &employees, recnoOf("Жукова", "Ольга"), QStringLiteral("Жукова Ольга"), {});
    EXPECT_EQ(str(facts.employee), "Жуковой Ольге");
}

TEST_P(WorkbookImport, AnImpossibleDateIsNamedAndNothingIsWritten)
{
    // No answer is queued, because the date must be refused before the user is asked anything.
    const reg::LoadResult result = reg::importWorkbook(t->ctx, fixture("impossible_date.xls"));
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.message().contains(u"строке 3, столбце G")) << str(result.message());
    EXPECT_TRUE(result.message().contains(u"31.02.2020")) << str(result.message());
    EXPECT_TRUE(col("vade", "nono", nullptr).isEmpty());
    EXPECT_TRUE(col("sotrdop", "nfam", nullptr).isEmpty());
    // The counters had no row before the import and must have none after it: a refused sheet uses
    // up no numbers.
    EXPECT_TRUE(col("lastn12", "pn", nullptr).isEmpty());
    EXPECT_TRUE(col("lnsotr", "pn", nullptr).isEmpty());
}

TEST_P(WorkbookImport, UnreadableCellsStopTheImportBeforeAnythingIsWritten)
{
    struct Case {
        int column;
        const char* text;
        const char* named;
    };
    // Column numbers count from 0, the messages use letters: 97 is 78 + 19, the twentieth column
    // from CA on, so CT; 105 is 104 + 1, so DB. The INN given has 13 characters, one more than its
    // column takes.
    const Case cases[] = {
        {97, "15 000 руб.", "строке 3, столбце CT"},
        {32, "2020-02-30", "строке 3, столбце AG"},
        {105, "две недели", "строке 3, столбце DB"},
        {15, "7712345678901", "строке 3, столбце P"},  // INN: 12 characters at most
    };
    for (const Case& c : cases) {
        // The bad cell stands in the second entry, row 3 of the file, behind a good row. That good
        // row must not be stored either.
        const reg::SheetTable table = sheet({{{1, QStringLiteral("Первый")}},
                                             {{1, QStringLiteral("Второй")}, {c.column, QString::fromUtf8(c.text)}}});
        const reg::LoadResult result = reg::loadSheet(db(), t->g, table);
        EXPECT_FALSE(result.ok()) << c.text;
        // A problem in the sheet comes back in refusal; failures of the server are found in status
        // instead, as the next test shows.
        EXPECT_TRUE(result.refusal.contains(QString::fromUtf8(c.named))) << str(result.refusal);
    }
    EXPECT_TRUE(col("vade", "nono", nullptr).isEmpty());
    EXPECT_TRUE(col("lastn12", "pn", nullptr).isEmpty());
}

TEST_P(WorkbookImport, AServerFailureHalfWayLeavesRowsAndCountersAsTheyWere)
{
    // The second employee's companion row collides with one already there.
    run(QStringLiteral("CREATE UNIQUE INDEX \"sotrdop_nfam_once\" ON \"sotrdop\" (\"nfam\")"));
    // With no counter rows yet, employee numbers start at 1, so the second employee gets 2 and
    // runs into this row and the unique index. The load therefore fails after the checks of the
    // sheet have passed and the user has said yes.
    run(QStringLiteral("INSERT INTO \"sotrdop\" (\"nfam\") VALUES (2)"));

    t->prompter.answer(true);
    const reg::LoadResult result = reg::importWorkbook(t->ctx, fixture("employees.xls"));
    ASSERT_FALSE(result.ok());
    EXPECT_FALSE(result.status.ok());
    // Where the rows go many to a statement, the one refused carried the employees of rows
    // 2 to 6; where each is its own, the row is named.
    EXPECT_TRUE(result.message().contains(GetParam() == testing_support::ScratchDatabase::Kind::Sqlite ? u"строка 3 файла" : u"строки 2–6 файла"))
        << str(result.message());
    // All that the load did before the collision must be undone together, the counters included.
    // Of the companion rows only the one put in above is left.
    EXPECT_TRUE(col("vade", "nono", nullptr).isEmpty());
    EXPECT_TRUE(col("filesotr", "nom", nullptr).isEmpty());
    EXPECT_EQ(col("sotrdop", "nfam", nullptr), QVariantList{2});
    EXPECT_TRUE(col("lastn12", "pn", nullptr).isEmpty());
    EXPECT_TRUE(col("lnsotr", "pn", nullptr).isEmpty());
}

TEST_P(WorkbookImport, ASheetOfManyStatementsStoresEveryRowInOrderAndARefusalLateInItWritesNothing)
{
    // More rows than several statements carry, with vacancies among them and a last
    // statement shorter than the others.
    const int count = 1234;
    // Every fiftieth row has no family name and is a vacancy, 24 of the 1234, which leaves 1210
    // employees. Vacancies draw numbers too, so employee i still gets number i, and the expected
    // lists can be built in the same loop as the cells.
    std::vector<std::vector<std::pair<int, QString>>> cells;
    QVariantList nfams, families, salaries;
    int employees = 0;
    for (int i = 1; i <= count; ++i) {
        const bool vacancy = i % 50 == 0;
        const QString family = vacancy ? QString() : QStringLiteral("Фамилия%1").arg(i);
        cells.push_back({{0, QString::number(i)}, {1, family}, {4, QStringLiteral("Цех")}, {5, QStringLiteral("Токарь")},
                         {94, QString::number(1000 + i) + QStringLiteral(",25")}});
        nfams << (vacancy ? 0 : i);
        families << family;
        salaries << 1000.25 + i;
        employees += vacancy ? 0 : 1;
    }
    const reg::LoadResult result = reg::loadSheet(db(), t->g, sheet(cells));
    ASSERT_TRUE(result.ok()) << str(result.message());
    EXPECT_EQ(result.employees, employees);
    EXPECT_EQ(result.vacancies, count - employees);
    // Ordering by the row key, which is given out in sheet order, shows that no row was lost,
    // doubled or swapped where one statement ends and the next begins.
    EXPECT_EQ(col("vade", "nfam", "nono"), nfams);
    EXPECT_EQ(col("vade", "family", "nono"), families);
    loadVade();
    // Takes the first row, a vacancy, one from the middle and the very last. Keys start at 1 and
    // the list at 0, hence nono - 1.
    for (qint64 nono : {1, 50, 777, 1234})
        EXPECT_DOUBLE_EQ(vade(nono, "okl").toDouble(), salaries[static_cast<qsizetype>(nono - 1)].toDouble()) << nono;
    EXPECT_EQ(col("sotrdop", "nfam", nullptr).size(), employees);
    EXPECT_EQ(col("filesotr", "nom", nullptr).size(), employees);

    // A salary beyond its column, long after the first statements were sent.
    cells[1100].push_back({94, QStringLiteral("100000000000")});
    // The added pair replaces the salary already in cells[1100], which is row 1102 of the file.
    // The whole sheet is loaded a second time, so the rows in front of the bad one are good and
    // must still leave nothing behind.
    const reg::LoadResult refused = reg::loadSheet(db(), t->g, sheet(cells));
    ASSERT_FALSE(refused.ok());
    // The salary is the sheet's column CQ; the refusal is the program's, not the server's words.
    EXPECT_TRUE(refused.message().contains(u"строка 1102 файла, столбец CQ")) << str(refused.message());
    EXPECT_FALSE(refused.message().contains(u"okl")) << str(refused.message());
    EXPECT_FALSE(refused.message().contains(u"Ответ сервера")) << str(refused.message());
    // Exactly the rows of the first load remain: the refused one neither added to them nor took
    // any away.
    EXPECT_EQ(col("vade", "nono", nullptr).size(), count);
    EXPECT_EQ(col("sotrdop", "nfam", nullptr).size(), employees);
}

// The countdown of the records left follows the rows as they are written: each row of a
// short sheet, a long one in steps of no more than a hundredth of it, down to 0.
TEST_P(WorkbookImport, TheCountdownOfRecordsLeftFollowsTheRowsAsTheyAreWritten)
{
    struct Case {
        int rows;
        int largestStep;
    };
    // A hundredth of 1234 is 12 when rounded down, so that is the largest jump allowed; with 3
    // rows each one must be reported.
    for (const Case c : {Case{3, 1}, Case{1234, 12}}) {
        SCOPED_TRACE(c.rows);
        std::vector<std::vector<std::pair<int, QString>>> cells;
        for (int i = 1; i <= c.rows; ++i)
            cells.push_back({{1, QStringLiteral("Фамилия%1").arg(i)}, {94, QStringLiteral("1000")}});
        std::vector<int> shown;
        // The same number may be reported several times in a row. Repeats are dropped here, so
        // that the check below can ask for a strictly falling count. The other two values passed
        // are not used.
        const reg::LoadResult result = reg::loadSheet(db(), t->g, sheet(cells), [&](int left, int, int) {
            if (shown.empty() || shown.back() != left)
                shown.push_back(left);
        });
        ASSERT_TRUE(result.ok()) << str(result.message());
        if (c.rows == 3) {
            EXPECT_EQ(shown, (std::vector<int>{2, 1, 0}));
        }
        ASSERT_FALSE(shown.empty());
        // The first report comes after a row is done, so the count starts at one less than the
        // number of rows and not at the full number.
        EXPECT_EQ(shown.front(), c.rows - 1);
        EXPECT_EQ(shown.back(), 0);
        for (size_t i = 1; i < shown.size(); ++i) {
            EXPECT_LT(shown[i], shown[i - 1]);
            EXPECT_LE(shown[i - 1] - shown[i], c.largestStep) << shown[i - 1] << " to " << shown[i];
        }
    }
}

// The rows of a large sheet are converted for the server in parts at once: of two values
// refused far apart, the first is named, and nothing is written.
TEST_P(WorkbookImport, OfTwoRefusedValuesInALargeSheetTheFirstIsNamedAndNothingIsWritten)
{
    std::vector<std::vector<std::pair<int, QString>>> cells;
    for (int i = 1; i <= 9000; ++i)
        cells.push_back({{1, QStringLiteral("Фамилия%1").arg(i)}, {94, QStringLiteral("1000")}});
    cells[4999].push_back({94, QStringLiteral("100000000000")});  // sheet row 5001
    cells[7999].push_back({94, QStringLiteral("200000000000")});  // sheet row 8001
    // Whichever part meets its bad value first in time, the answer has to name the lowest row, so
    // that the same sheet gives the same message on every run.
    const reg::LoadResult refused = reg::loadSheet(db(), t->g, sheet(cells));
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.message().contains(u"строка 5001 файла, столбец CQ")) << str(refused.message());
    EXPECT_EQ(col("vade", "nono", nullptr).size(), 0);
    EXPECT_EQ(col("sotrdop", "nfam", nullptr).size(), 0);
    EXPECT_EQ(col("filesotr", "nom", nullptr).size(), 0);
}

TEST_P(WorkbookImport, TitlesAloneWriteNothingAndASecondImportMakesNewPeople)
{
    // A sheet of titles alone is a success with nothing loaded, not a refusal, and the counter row
    // is not even created.
    const reg::LoadResult titles = reg::loadSheet(db(), t->g, sheet({}));
    EXPECT_TRUE(titles.ok());
    EXPECT_EQ(titles.employees + titles.vacancies, 0);
    EXPECT_TRUE(col("lastn12", "pn", nullptr).isEmpty());

    const reg::SheetTable table = sheet({{{0, QStringLiteral("7")}, {1, QStringLiteral("Смирнов")}}});
    ASSERT_TRUE(reg::loadSheet(db(), t->g, table).ok());
    ASSERT_TRUE(reg::loadSheet(db(), t->g, table).ok());
    // Rows are not matched with people already stored, not even by personnel number: the same
    // sheet loaded twice gives two employees, both with number 7.
    EXPECT_EQ(col("vade", "nfam", "nono"), (QVariantList{1, 2}));
    EXPECT_EQ(col("vade", "tn", "nono"), (QVariantList{QStringLiteral("7"), QStringLiteral("7")}));
}

// ---- the windows of the import -------------------------------------------------------------

TEST_P(WorkbookImport, TheWindowsWalkBothStagesAndEscAfterTheFirstKeepsTheLocalTable)
{
    t->g.podrosos = 1;
    ASSERT_TRUE(QFile::copy(fixture("employees.xls"), reg::defaultWorkbook(t->g.progdir)));
    const QString local = reg::sbaseFile(t->g.progdir);

    // Esc on the second stage: the sheet was read, nothing is written.
    t->prompter.onForm([](QDialog& d) { press(d, "next"); });
    // One action is queued for two windows. The second window finds none and is closed as with
    // Esc.
    reg::runWorkbookImport(t->ctx);
    EXPECT_EQ(t->prompter.forms, (QStringList{QStringLiteral("zagkl"), QStringLiteral("zagkl2")}));
    // The first stage has finished, so its result stays in the program folder even though the user
    // left before loading it.
    EXPECT_TRUE(QFile::exists(local));
    EXPECT_TRUE(col("vade", "nono", nullptr).isEmpty());

    // The list of windows grows from run to run, so it is emptied to show the second run alone.
    t->prompter.forms.clear();
    t->prompter.onForm([](QDialog& d) { press(d, "next"); });
    t->prompter.onForm([](QDialog& d) { press(d, "next"); });
    t->prompter.answer(true);
    t->prompter.onForm([](QDialog& d) { press(d, "finish"); });
    reg::runWorkbookImport(t->ctx);
    EXPECT_EQ(t->prompter.forms,
              (QStringList{QStringLiteral("zagkl"), QStringLiteral("zagkl2"), QStringLiteral("zzagkl3")}));
    EXPECT_TRUE(t->prompter.errors.isEmpty()) << str(t->prompter.errors.join(u'\n'));
    EXPECT_TRUE(t->reported.isEmpty()) << str(t->reported.join(u'\n'));
    EXPECT_EQ(col("vade", "nono", nullptr).size(), 4);
    // Once its rows are in the database the local table is removed, and a later run cannot load it
    // again.
    EXPECT_FALSE(QFile::exists(local));
    // The count covers both runs, not only the one that loaded rows.
    EXPECT_EQ(t->journalPhrases().count(QStringLiteral("загрузка списка сотрудников из файла Excel")), 2);
}

TEST_P(WorkbookImport, AFileThatIsNoWorkbookIsToldAndAnotherCanBeChosen)
{
    ASSERT_TRUE(QFile::copy(fixture("not_a_workbook.xls"), reg::defaultWorkbook(t->g.progdir)));
    t->prompter.onForm([](QDialog& d) { press(d, "next"); });
    // Answers the question for a file that the press on chooseWorkbook brings up in the window
    // below.
    t->prompter.answerText(fixture("employees.xls"));
    // Runs when the first window comes back after the error: the user picks another workbook there
    // and goes on without starting the import anew.
    t->prompter.onForm([](QDialog& d) {
        press(d, "chooseWorkbook");
        press(d, "next");
    });
    t->prompter.onForm([](QDialog& d) { press(d, "next"); });
    t->prompter.answer(true);
    t->prompter.onForm([](QDialog& d) { press(d, "finish"); });
    reg::runWorkbookImport(t->ctx);
    // One error for the first file and none for the second, which must load as if it had been
    // chosen from the start.
    ASSERT_EQ(t->prompter.errors.size(), 1);
    EXPECT_TRUE(t->prompter.errors[0].contains(u"не является книгой Excel")) << str(t->prompter.errors[0]);
    EXPECT_EQ(t->prompter.forms.last(), QStringLiteral("zzagkl3"));
    EXPECT_EQ(col("vade", "nono", nullptr).size(), 4);
}

// The first window names the workbook it will read, also one chosen instead of sbase.xls;
// the last one says how many employees and vacancies were loaded, and the register then
// opens on them.
TEST_P(WorkbookImport, TheWindowsNameTheFileAndTheLoadedRowsAndTheRegisterFollows)
{
    QString heading, chosenHeading, loaded;
    t->prompter.answerText(fixture("employees.xls"));
    // The heading is read before and after the choice inside one visit to the window, so it has to
    // change at once and not only when the window is shown again. The texts are kept in variables
    // outside, because the window is gone once the run returns.
    t->prompter.onForm([&](QDialog& d) {
        heading = d.findChild<QLabel*>(QStringLiteral("heading"))->text();
        press(d, "chooseWorkbook");
        chosenHeading = d.findChild<QLabel*>(QStringLiteral("heading"))->text();
        press(d, "next");
    });
    t->prompter.onForm([](QDialog& d) { press(d, "next"); });
    t->prompter.answer(true);
    t->prompter.onForm([&](QDialog& d) {
        loaded = d.findChild<QLabel*>(QStringLiteral("loaded"))->text();
        press(d, "finish");
    });
    reg::runWorkbookImport(t->ctx);
    EXPECT_TRUE(t->prompter.errors.isEmpty()) << str(t->prompter.errors.join(u'\n'));
    EXPECT_EQ(heading, QStringLiteral("1-й этап - импорт информации из файла sbase.xls"));
    EXPECT_EQ(chosenHeading, QStringLiteral("1-й этап - импорт информации из файла employees.xls"));
    EXPECT_EQ(loaded, QStringLiteral("Загружено: 3 сотрудника, 1 вакансия."));
    EXPECT_EQ(registersOpened, 1);

    // Nothing loaded: no register is opened for it.
    ASSERT_TRUE(QFile::copy(fixture("employees.xls"), reg::defaultWorkbook(t->g.progdir)));
    t->prompter.onForm([](QDialog& d) { press(d, "next"); });
    t->prompter.onForm([](QDialog& d) { press(d, "next"); });
    t->prompter.answer(false);
    reg::runWorkbookImport(t->ctx);
    // The count still stands at 1 from the first run; the declined one must not raise it.
    EXPECT_EQ(registersOpened, 1);
}

TEST_P(WorkbookImport, WhatWillBeLoadedIsConfirmedBeforeAnythingIsWrittenAndNoWritesNothing)
{
    ASSERT_TRUE(QFile::copy(fixture("employees.xls"), reg::defaultWorkbook(t->g.progdir)));
    t->prompter.onForm([](QDialog& d) { press(d, "next"); });
    t->prompter.onForm([](QDialog& d) { press(d, "next"); });
    t->prompter.answer(false);
    reg::runWorkbookImport(t->ctx);
    // After a no the third window, the one that reports what was loaded, does not appear.
    EXPECT_EQ(t->prompter.forms, (QStringList{QStringLiteral("zagkl"), QStringLiteral("zagkl2")}));
    EXPECT_EQ(t->prompter.shown.filter(u"Будет загружено").size(), 1) << str(t->prompter.shown.join(u'\n'));
    EXPECT_TRUE(t->prompter.errors.isEmpty()) << str(t->prompter.errors.join(u'\n'));
    EXPECT_TRUE(col("vade", "nono", nullptr).isEmpty());
    EXPECT_TRUE(col("sotrdop", "nfam", nullptr).isEmpty());
    EXPECT_TRUE(col("lastn12", "pn", nullptr).isEmpty());
    // A no removes the local table, while leaving by Esc on the second window keeps it.
    EXPECT_FALSE(QFile::exists(reg::sbaseFile(t->g.progdir)));
}

TEST_P(WorkbookImport, ARefusedSheetStopsAtTheFirstStageWhichIsShownAgain)
{
    // A table an earlier run left behind goes, and none is made of a refused sheet.
    QString why;
    // Puts a valid table in place first. If it survived the refusal, the second stage could load
    // rows that have nothing to do with the workbook just refused.
    ASSERT_TRUE(reg::saveSbase(sheet({{{1, QStringLiteral("Первый")}}}), reg::sbaseFile(t->g.progdir), &why)) << str(why);
    ASSERT_TRUE(QFile::copy(fixture("impossible_date.xls"), reg::defaultWorkbook(t->g.progdir)));
    t->prompter.onForm([](QDialog& d) { press(d, "next"); });
    reg::runWorkbookImport(t->ctx);  // then Esc on the first form shown again
    ASSERT_EQ(t->prompter.errors.size(), 1);
    EXPECT_TRUE(t->prompter.errors[0].contains(u"строке 3, столбце G")) << str(t->prompter.errors[0]);
    // The first window appears twice and the second never, so a refused sheet does not reach the
    // stage that writes.
    EXPECT_EQ(t->prompter.forms, (QStringList{QStringLiteral("zagkl"), QStringLiteral("zagkl")}));
    EXPECT_TRUE(t->prompter.shown.filter(u"Будет загружено").isEmpty());
    EXPECT_FALSE(QFile::exists(reg::sbaseFile(t->g.progdir)));
    EXPECT_TRUE(col("vade", "nono", nullptr).isEmpty());
}

TEST_P(WorkbookImport, TheSecondStageChecksTheLocalTableAgain)
{
    // The local table lies in the program folder between the stages; one changed there is
    // refused like a workbook, with no question and nothing written.
    QString why;
    const QString local = reg::sbaseFile(t->g.progdir);
    // The second entry fills column F, index 5, and leaves E before it empty, which is what the
    // refusal names. It is row 3 of the file, counting the title row.
    ASSERT_TRUE(reg::saveSbase(sheet({{{1, QStringLiteral("Первый")}}, {{5, QStringLiteral("Грузчик")}}}), local, &why))
        << str(why);
    // A yes is ready, so nothing being written can only come from the refusal and not from the
    // answer.
    t->prompter.answer(true);
    const reg::LoadResult result = reg::loadRowsStage(t->ctx);
    EXPECT_FALSE(result.ok());
    // A refusal must not look like a user's no, which is a separate outcome with no message to
    // show.
    EXPECT_FALSE(result.declined);
    EXPECT_TRUE(result.refusal.contains(u"строке 3, столбце E")) << str(result.refusal);
    EXPECT_TRUE(t->prompter.shown.filter(u"Будет загружено").isEmpty());
    EXPECT_FALSE(QFile::exists(local));
    EXPECT_TRUE(col("vade", "nono", nullptr).isEmpty());
}

TEST_P(WorkbookImport, AServerRefusalIsLoggedAndToldWithNothingWritten)
{
    ASSERT_TRUE(QFile::copy(fixture("employees.xls"), reg::defaultWorkbook(t->g.progdir)));
    // Takes away a table the load writes to. The sheet itself is in order, so the question is
    // still put and the failure comes only while writing.
    run(QStringLiteral("DROP TABLE \"filesotr\""));
    t->prompter.onForm([](QDialog& d) { press(d, "next"); });
    t->prompter.onForm([](QDialog& d) { press(d, "next"); });
    t->prompter.answer(true);  // "Будет загружено: …"
    reg::runWorkbookImport(t->ctx);
    EXPECT_EQ(t->prompter.forms, (QStringList{QStringLiteral("zagkl"), QStringLiteral("zagkl2")}));
    EXPECT_TRUE(t->prompter.errors.isEmpty()) << str(t->prompter.errors.join(u'\n'));
    // A failure of the server goes through the report and the error log, whereas a refused sheet
    // is shown through the prompter's errors, which stay empty here.
    ASSERT_EQ(t->reported.size(), 1);
    EXPECT_TRUE(t->reported[0].contains(u"в базу ничего не записано")) << str(t->reported[0]);
    EXPECT_EQ(t->errorLog().size(), 1);
    EXPECT_TRUE(col("vade", "nono", nullptr).isEmpty());
}

// Runs every TEST_P above once for each kind of database, which is why a test may ask GetParam()
// where the wording of a message differs.
SHTATORIA_ON_EACH_DATABASE(WorkbookImport);

}  // namespace
