// The full report of the personal file: all 22 sections in their order, each with its
// title, headers and the employee's rows in the values of each word processor, the
// header, photo and summary block around them, as the written package and the office
// suite show them.

#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "documents/document_output.h"
#include "documents/engine/document_file.h"
#include "hr_documents/full_report_document.h"
#include "hr_documents/full_report_sections.h"
#include "office_text.h"
#include "written_document.h"
#include "written_page.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using documents::engine::Format;

using Row = std::map<QString, QVariant>;

const QDate d1(2024, 3, 1), d2(2024, 3, 31);

// Pairs one stored record with the text it must print as. The lists headers and cells run in
// parallel and hold the office suite's wording; Word is expected to show the same unless one of
// the two maps names the column. For oklad, {2, "По дату"} replaces the office header "по дату" in
// the third column and leaves the other six alone.
struct SectionCase {
    // Name of the work table in the schema. SetUp declares and fills the table by it, and the
    // tests print it as the trace of a failing section.
    const char* table;
    // Title expected in the document for setting 1, compared letter for letter, two spaces in a
    // row included.
    const char* officeTitle;
    // Title expected in Word. Many end in a space that the office title lacks, and the comparison
    // of cells does not trim, so the space has to stay.
    const char* wordTitle;
    // Field values of the record without nn and nn1: SetUp adds these two, since it stores the
    // same record for two employees.
    Row row;
    // The number of headers is also the number of columns the section's table must have.
    std::vector<const char*> headers;
    // Needs an entry for each header, an empty string where the cell is blank, because the test
    // reads both lists with one index.
    std::vector<const char*> cells;
    std::map<int, const char*> wordHeaders = {};  // column from 0 → Word's own header
    // Same keys as wordHeaders, for values. In povkv the office cell joins the period "с
    // 01.03.2024 по 31.03.2024", while Word's cell 2 holds the end date alone.
    std::map<int, const char*> wordCells = {};
};

// One filled record of every section, in the order the report prints them.
const std::vector<SectionCase>& sectionCases()
{
    // Built once, on the first call, and shared by all the tests, so a test that needs a changed
    // record works on a copy. The position of an entry matters as much as its content: entry k is
    // compared with the k-th pair of title and data tables in the document.
    static const std::vector<SectionCase> cases = {
        {"semja", "Состав семьи", "Состав семьи",
         {{"who", "сын"}, {"fam", "Орлов"}, {"nam1", "Пётр"}, {"nam2", "Ильич"}, {"drosh", QDate(2010, 5, 7)},
          {"grosh", "Тверь"}, {"mrab", "школа № 5"}, {"dol", "ученик"}},
         {"№пп", "Кем приходится", "Фамилия", "Имя", "Отчество", "Дата рождения", "Место рождения", "Место работы", "Должность"},
         {"1", "сын", "Орлов", "Пётр", "Ильич", "07.05.2010", "Тверь", "школа № 5", "ученик"}},
        {"dolsh", "Сведения о должностях", "Сведения о должностях ",
         {{"ndol", "24671"}, {"dol", "Экономист"}, {"dnaz", d1}, {"npri", "12-к"}},
         {"№пп", "Код должности", "Должность", "Дата назначения", "Номер приказа"},
         {"1", "24671", "Экономист", "01.03.2024", "12-к"}},
        // Money keeps its kopecks, rounded once, a negative amount with one sign.
        {"oklad", "Сведения об окладах", "Сведения об окладах ",
         {{"dat1", d1}, {"okl", 1500.999}, {"proktu", 12.5}, {"ktu", -187.25}, {"dop1", 1.25}},
         {"№пп", "С даты", "по дату", "Оклад", "Надбавка %", "Надбавка (руб)", "КТУ"},
         {"1", "01.03.2024", "", "1501,00", "13", "-187,25", "1,25"}, {{2, "По дату"}}},
        {"perev", "Сведения о переводах", "Сведения о переводах ",
         {{"svperev", "В отдел продаж"}, {"dperev", d1}, {"npri", "15-к"}, {"osnov", "заявление"}},
         {"№пп", "Информация о переводе", "Дата перевода", "№ приказа", "Основание", "Срок перевода"},
         {"1", "В отдел продаж", "01.03.2024", "15-к", "заявление", ""}},
        {"attest", "Сведения об аттестации", "Сведения об аттестации ",
         {{"svatt", "Очередная"}, {"datat", d1}, {"srok", d2}, {"reshkom", "соответствует"}, {"ndoc", "7"},
          {"datdoc", d2}, {"osnov", "приказ"}},
         {"№пп", "Сведения об аттестации", "Дата аттестации", "Решение комиссии", "Номер документа", "Дата документа",
          "Основание проведения аттестации"},
         {"1", "Очередная", "01.03.2024", "соответствует", "7", "31.03.2024", "приказ"}, {{4, "№ документа"}}},
        {"povkv", "Сведения о повышении квалификации", "Сведения о повышении квалификации ",
         {{"svedpov", "Курсы 1С"}, {"sdat", d1}, {"datpov", d2}, {"vidpov", "очно"}, {"namuch", "ИПК"},
          {"viddoc", "удостоверение"}, {"nom", "44"}, {"datt", d2}, {"osnov", "план"}},
         {"№пп", "Сведения о повышении квалификации", "Дата повышения", "Вид повышения", "Наименование учреждения",
          "Вид документа", "Основание повышения"},
         {"1", "Курсы 1С", "с 01.03.2024 по 31.03.2024", "очно", "ИПК", "удостоверение, номер 44, дата 31.03.2024", "план"},
         {}, {{2, "31.03.2024"}, {5, "удостоверение"}}},
        {"perepod", "Сведения о переподготовке", "Сведения о переподготовке ",
         {{"svpere", "Бухучёт"}, {"datt", d1}, {"datpere", d2}, {"vidpere", "заочно"}, {"namuch", "ИПК"},
          {"viddoc", "диплом"}, {"osnov", "приказ"}},
         {"№пп", "Сведения о переподготовке", "Дата переподготовки", "Вид переподготовки", "Наименование учреждения",
          "Вид документа", "Основание для переподготовки"},
         {"1", "Бухучёт", "31.03.2024", "заочно", "ИПК", "диплом", "приказ"}, {{2, "Дата переподг."}}},
        {"matot", "Сведения о материальной ответственности", "Сведения о материальной ответственности ",
         {{"svmat", "Полная"}, {"ndog", "3"}, {"datzak", d1}},
         {"№пп", "Сведения о материальной ответственности", "Номер договора", "Дата заключения"},
         {"1", "Полная", "3", "01.03.2024"}, {{2, "№ договора"}}},
        {"poosh", "Сведения о поощрениях", "Сведения о поощрениях ",
         {{"svpoosh", "За проект"}, {"vidpoosh", "Премия"}, {"datpoo", d1}, {"ndoc", "9"}},
         {"№пп", "Сведения о поощрении", "Вид поощрения", "Дата поощрения", "Номер документа"},
         {"1", "За проект", "Премия", "01.03.2024", "9"}, {{4, "№ документа"}}},
        {"vsiska", "Сведения о взысканиях", "Сведения о взысканиях ",
         {{"svvsi", "Опоздание"}, {"vidvsi", "Замечание"}, {"datvsi", d1}, {"ndoc", "4"}, {"osnov", "акт"}},
         {"№пп", "Сведения о взыскании", "Вид взыскания", "Дата взыскания", "Номер документа", "Основание взыскания"},
         {"1", "Опоздание", "Замечание", "01.03.2024", "4", "акт"}, {{4, "№ документа"}}},
        {"otpusk1", "Сведения об отпусках", "Сведения об отпусках ",
         {{"vidot", "Ежегодный"}, {"nach", d1}, {"koldn", 14.0}, {"dopot", 3.0}, {"okonch", d2},
          {"period1", QDate(2023, 6, 1)}, {"period2", QDate(2024, 5, 31)}},
         {"№пп", "Вид отпуска", "Начало отпуска", "Кол. дней отп., доп. отп", "Окончание отпуска", "Начало периода",
          "Окончание периода"},
         {"1", "Ежегодный", "01.03.2024", "14\n3", "31.03.2024", "01.06.2023", "31.05.2024"},
         {{3, "Колич. дней отп., доп. отп."}}},
        {"jazik", "Сведения о владении языками", "Сведения о владении языками ",
         {{"njaz", "ANG"}, {"jazz", "Английский"}, {"uroven", "свободно"}},
         {"№пп", "Код языка", "Язык", "Уровень владения"}, {"1", "ANG", "Английский", "свободно"}},
        {"profes", "Сведения о профессиях", "Сведения о профессиях ",
         {{"nprof", "11442"}, {"prof", "Водитель"}, {"klprof", "рабочие"}},
         {"№пп", "Код профессии", "Название профессии", "Классификация профессии"},
         {"1", "11442", "Водитель", "рабочие"}, {{1, "Код проф."}}},
        {"medk", "Сведения о медицинских книжках", "Сведения о медицинских книжках",
         {{"nach", d1}, {"okonch", d2}, {"datt3", QDate(2020, 1, 9)}},
         {"№пп", "Терапевт", "Флюорография", "КВД-дерматолог", "Яйцеглист", "Аттестация", "Дата регистрации", "Дата выдачи"},
         {"1", "01.03.2024", "31.03.2024", "  .  .    ", "  .  .    ", "  .  .    ", "  .  .    ", "09.01.2020"}},
        {"medob", "Сведения о медицинских обследованиях", "Сведения о медицинских обследованиях",
         {{"medob", "Периодический"}, {"datob", d1}, {"mestoob", "Поликлиника"}, {"zakvra", "годен"}, {"srokdsp", d2}},
         {"№пп", "Медицинское обследование", "Дата обследования", "Место обследования", "Заключение врачей",
          "Срок действия справки"},
         {"1", "Периодический", "01.03.2024", "Поликлиника", "годен", "31.03.2024"}},
        {"intb", "Сведения об инструктажах по технике  безопасности", "Сведения об инструктажах по технике  безопасности ",
         {{"svintb", "Вводный"}, {"datpro", d1}, {"datsle", d2}},
         {"№пп", "Сведения об инструктаже по ТБ", "Дата проведения", "Дата следующего проведения"},
         {"1", "Вводный", "01.03.2024", "31.03.2024"}, {{3, "Дата след. проведения"}}},
        {"koma", "Сведения о командировках", "Сведения о командировках ",
         {{"kuda", "Россия, Казань"}, {"orgas", "ООО «Вектор»"}, {"prikaz", "21-к"}, {"sdat", d1}, {"podat", d2}},
         {"№пп", "Куда командирован", "Приказ о командировке", "С даты", "по дату"},
         {"1", "Россия, Казань", "21-к", "01.03.2024", "31.03.2024"}, {{4, "По дату"}}},
        {"lgo", "Сведения о социальных льготах", "Сведения о социальных льготах",
         {{"lgo", "Ветеран труда"}, {"nom", "АБ 1"}, {"dv", d1}, {"osn", "удостоверение"}},
         {"№пп", "Наименование льготы", "Номер документа", "Дата выдачи документа", "Основание"},
         {"1", "Ветеран труда", "АБ 1", "01.03.2024", "удостоверение"}},
        {"bol", "Сведения о больничных листах", "Больничные листы",
         {{"dat1", d1}, {"dat2", QDate(2024, 3, 12)}, {"koldn", 12.0}, {"vid", " Заболевание "}, {"prim", "закрыт"}},
         {"№пп", "С даты", "По дату", "Количество дней", "Вид нетрудоспособности", "Примечание"},
         {"1", "01.03.2024", "12.03.2024", "        12", "Заболевание", "закрыт"}, {{2, "по дату"}}},
        {"spsovme", "Сведения о совмещениях", "Сведения о совмещениях",
         {{"nom", "8"}, {"datt", d1}, {"sovdol", "Кассир"}, {"per1", d1}, {"per2", d2}, {"sumdop", -12.05}},
         {"№", "Дата", "Совмещаемая должность", "Период", "Сумма доплаты"},
         {"8", "01.03.2024", "Кассир", "с 01.03.2024 по 31.03.2024", "-12,05"}},
        {"progul", "Прогулы", "Прогулы", {{"sdat", d1}, {"podat", d1}, {"koldn", 1.0}, {"prim", "без причины"}},
         {"С даты", "По дату", "Количество дней", "Примечание"}, {"01.03.2024", "01.03.2024", "1", "без причины"}},
        {"dopsv", "Дополнительные сведения", "Дополнительные сведения", {{"sved", "Донор"}},
         {"№пп", "Дополнительные сведения о сотруднике"}, {"1", "Донор"}},
    };
    return cases;
}

// Encodes a real PNG in memory, so that the report gets bytes an image reader accepts without a
// picture file beside the tests. The 90 by 120 pixels match the size that produce() states for the
// photo.
QByteArray photoPng()
{
    QImage image(90, 120, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    // The buffer writes straight into bytes, so bytes is declared first and outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format has to be named, since a buffer has no file name whose suffix could tell it.
    image.save(&buffer, "PNG");
    return bytes;
}

// One employee with a record in every section; another employee's row and a deleted row
// of the employee's own in every section, which the report leaves out.
class FullReport : public testing::TestWithParam<int> {
protected:
    // Stores three rows in each section table, in a fixed order that the tests count on: record 1
    // belongs to the other employee, record 2 is the one to print, record 3 is the employee's own
    // but deleted.
    void SetUp() override
    {
        // Catches the path of a finished document instead of starting a word processor. The lambda
        // holds this fixture's address, which is why TearDown takes it out again.
        documents::engine::setDocumentOpener([this](const QString& file, int) { opened << file; });
        data::WorkTable& vade = workspace.put(data::makeWorkTable(data::declaredTable(u"vade")));
        // The number 7 in nfam is what ties the section rows to this employee through their nn,
        // and it also ends up in the file name kart7. The record number that append returns is
        // kept for the report's context.
        recno = vade.append({{"family", QStringLiteral("Соколова")}, {"name", QStringLiteral("Мария")},
                             {"name1", QStringLiteral("Ильинична")}, {"nfam", 7}, {"tn", QStringLiteral("0042")},
                             {"okl", 45000.5}});
        // The owner of the rows with nn 8, so that those rows belong to an employee who exists and
        // are left out for being someone else's.
        vade.append({{"family", QStringLiteral("Другой")}, {"nfam", 8}});
        for (const SectionCase& c : sectionCases()) {
            data::WorkTable& t = workspace.put(data::makeWorkTable(data::declaredTable(QString::fromLatin1(c.table))));
            // A copy, because the cases are constant and serve the later tests too.
            Row row = c.row;
            // The other employee's row has the same content as the printed one. If it slipped into
            // the report, the section's table would have three rows instead of two.
            row["nn"] = 8;
            row["nn1"] = 5;
            t.append(row);
            // Stored second, hence record 2, the number that ASectionWithoutRecordsKeepsItsTables
            // removes. Its nn1 of 1 is the "1" expected under "№пп".
            row["nn"] = 7;
            row["nn1"] = 1;
            t.append(row);
            // This row carries the right nn, so nothing but its deletion mark can keep it out of
            // the report.
            t.removeAt(t.append({{"nn", 7}, {"nn1", 2}}));
        }
    }
    // The opener set in SetUp points into this fixture; left in place, it would write to a
    // destroyed object when a later test opens a document.
    void TearDown() override { documents::engine::setDocumentOpener(nullptr); }

    // The test parameter is the program's setting for the word processor: 1 gives an .odt
    // document, 2 a .docx one.
    Format format() const { return documents::engine::formatForSetting(GetParam()); }
    // The report written under shabl/ and opened; its file.
    QString produce(bool withPhoto)
    {
        // The temporary folder stands for the program's folder, so the shabl folder and the
        // document in it vanish with the test.
        hr_documents::ListContext context{home.path(), workspace, recno, QStringLiteral("1"), bal1, norga1};
        // Reads the sections in the values of the chosen format. The format here must be the one
        // the document is written in, or Word's headers would land in an office document.
        data::Result<std::vector<hr_documents::ReportTable>> tables = hr_documents::fullReportTables(context, format());
        EXPECT_TRUE(tables.status) << tables.status.message().toStdString();
        hr_documents::FullReport report;
        report.shortName = QStringLiteral("Соколова М. И.");
        // The summary takes the format as well, because the office document shows the lines in a
        // table and Word as paragraphs.
        report.summary = hr_documents::summaryLines(workspace.table(u"vade"), recno, hr_documents::SummaryKind::FullReport, format());
        if (withPhoto)
            report.photo = hr_documents::ReportPhoto{photoPng(), QStringLiteral("png"), QSize(90, 120)};
        // The status has been looked at above and the tables are not read again, so they can be
        // moved out of the result.
        report.sections = std::move(tables.value);
        const QString name = hr_documents::fullReportName(7);
        // The callback fills the opened template, and its status decides what follows: after a
        // failure no file is written and nothing is opened, as AnUnreadablePhotoLeavesNoDocument
        // checks.
        const data::Status made = documents::produceDocument(home.path(), GetParam(), QStringLiteral("spisok"), name,
                                                             [&](documents::engine::Document& document) {
                                                                 return hr_documents::fillFullReport(document, report);
                                                             });
        EXPECT_TRUE(made) << made.message().toStdString();
        // Worked out from the folder, name and format rather than taken from opened, so a test can
        // compare the two.
        return documents::engine::outputPath(home.path(), name, format());
    }

    QTemporaryDir home;
    data::Workspace workspace;
    // Record number of the reported employee in vade, set by SetUp.
    int recno = 0;
    // Handed to the context together with norga1 because it asks for both; no test of this fixture
    // looks at them afterwards.
    qint64 bal1 = 0;
    QString norga1;
    // Paths given to the opener, in order; a test that expects no document expects this list to be
    // empty.
    QStringList opened;
};

// The report's tables, the section tables with their columns' own widths among them, lie
// between the page's margins as the word processor reads them.
TEST_P(FullReport, EveryTableLiesBetweenThePageMargins)
{
    // Printed with the photo, so the block around the picture is measured along with the section
    // tables.
    const QString file = produce(true);
    QString error;
    const auto doc = testing_support::readWrittenDocument(file, &error);
    ASSERT_TRUE(doc) << error.toStdString();
    // The same file is read a second time as a raw package, since the widths and margins are
    // checked in its XML parts and not in the cell texts.
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const auto package = documents::engine::readPackage(written.readAll(), &error);
    ASSERT_TRUE(package) << error.toStdString();
    // The count found by the document reader goes along, so the check of the widths has a number
    // of tables to hold its own reading against.
    testing_support::expectTablesWithinMargins(*package, format(), static_cast<size_t>(doc->tableCount()));
}

// Every section's title, headers and the employee's one row, in the document's order and
// in the values and headers of the document's word processor.
TEST_P(FullReport, EverySectionPrintsItsTitleHeadersAndRows)
{
    // Stops when a section is added to the report without a case here. The table count and the
    // pairing by position below would mean nothing with lists of different length.
    ASSERT_EQ(hr_documents::fullReportSections().size(), sectionCases().size());
    const QString file = produce(false);
    // Opened exactly once, and at the very path worked out from its name.
    EXPECT_EQ(opened, QStringList{file});
    EXPECT_TRUE(file.endsWith(GetParam() == 1 ? QStringLiteral("/shabl/kart7.odt")
                                              : QStringLiteral("/shabl/kart7.docx")));
    QString error;
    auto doc = testing_support::readWrittenDocument(file, &error);
    ASSERT_TRUE(doc) << error.toStdString();
    const bool office = format() == Format::Odf;
    // The header and the summary lines come first; Word writes the lines as paragraphs.
    const int first = office ? 3 : 2;
    // Each section gives a title table and a data table. With 22 sections the office document has
    // 2 + 44 = 46 tables and Word's has 1 + 44 = 45. A wrong count ends the test, because the
    // numbers below would point at other sections.
    ASSERT_EQ(doc->tableCount(), first - 1 + 2 * static_cast<int>(sectionCases().size()));
    // The arguments of cellText are table, column and row, all from 1. The office heading table
    // keeps its text in the second row, Word's has a single row.
    EXPECT_EQ(doc->cellText(1, 1, office ? 2 : 1), QStringLiteral("Информация о сотруднике: Соколова М. И."));
    if (office) {
        // The document holds three spaces after the colon. The test that reads the rendered page
        // looks for the same line with one.
        EXPECT_EQ(doc->cellText(2, 1, 2), QStringLiteral("Таб. №:   0042"));
    }

    for (size_t k = 0; k < sectionCases().size(); ++k) {
        const SectionCase& c = sectionCases()[k];
        SCOPED_TRACE(c.table);
        // Section k, from 0, has its title in table first + 2k and its data right after it. In the
        // office document the first section takes tables 3 and 4, the last 45 and 46.
        const int title = first + 2 * static_cast<int>(k);
        const int data = title + 1;
        EXPECT_EQ(doc->cellText(title, 1, office ? 2 : 1), QString::fromUtf8(office ? c.officeTitle : c.wordTitle));
        ASSERT_EQ(doc->rowCount(data), 2);  // the header row and the employee's record
        // Checked before the loop, which reads a cell for each expected header.
        ASSERT_EQ(doc->columnCount(data, 1), static_cast<int>(c.headers.size()));
        for (size_t j = 0; j < c.headers.size(); ++j) {
            const int column = static_cast<int>(j) + 1;
            // The maps count columns from 0, as the lists do, while the document's columns count
            // from 1.
            const auto header = c.wordHeaders.find(static_cast<int>(j));
            const auto cell = c.wordCells.find(static_cast<int>(j));
            EXPECT_EQ(doc->cellText(data, column, 1),
                      QString::fromUtf8(!office && header != c.wordHeaders.end() ? header->second : c.headers[j]))
                << "column " << column;
            // Row 2 holds the employee's record. Spaces count here: the number of days in bol is
            // expected as "        12", padded on the left.
            EXPECT_EQ(doc->cellText(data, column, 2),
                      QString::fromUtf8(!office && cell != c.wordCells.end() ? cell->second : c.cells[j]))
                << "column " << column;
        }
    }
}

// A section without the employee's records still prints its title over the header row.
TEST_P(FullReport, ASectionWithoutRecordsKeepsItsTables)
{
    // Record 2 is the employee's own row. The other employee's row stays behind in each table, so
    // these are sections without rows to print and not empty tables.
    for (const SectionCase& c : sectionCases())
        workspace.table(QString::fromLatin1(c.table)).removeAt(2);
    QString error;
    auto doc = testing_support::readWrittenDocument(produce(false), &error);
    ASSERT_TRUE(doc) << error.toStdString();
    const int first = format() == Format::Odf ? 3 : 2;
    // 44 is two tables for each of the 22 sections, the same number as with records.
    ASSERT_EQ(doc->tableCount(), first - 1 + 44);
    // The data table follows its title, and its one remaining row is the header.
    for (int k = 0; k < 22; ++k)
        EXPECT_EQ(doc->rowCount(first + 2 * k + 1), 1) << sectionCases()[static_cast<size_t>(k)].table;
}

// The whole report as the office suite shows it: the header, the photo, the summary and
// every section's title and row.
TEST_P(FullReport, OfficeSuiteShowsTheWholeReport)
{
    SHTATORIA_REQUIRE_OFFICE();
    const QString file = produce(true);
    // The rendered files go to a folder of their own, apart from the document under test.
    QTemporaryDir out;
    const auto shown = testing_support::renderWithOffice(file, out.path());
    ASSERT_TRUE(shown.converted) << shown.failure.toStdString();
    // Written with single spaces, as the rendered text is searched, unlike the cell texts of the
    // document itself.
    QStringList expected{QStringLiteral("Информация о сотруднике: Соколова М. И."), QStringLiteral("Таб. №: 0042"),
                         QStringLiteral("Фамилия Имя Отчество: Соколова Мария Ильинична"),
                         QStringLiteral("Общегражданский паспорт")};
    // The title and the last cell stand for a section here; the other cells are compared one by
    // one in EverySectionPrintsItsTitleHeadersAndRows. Calling simplified() drops the trailing
    // spaces of the titles and folds double ones.
    for (const SectionCase& c : sectionCases()) {
        expected << QString::fromUtf8(format() == Format::Odf ? c.officeTitle : c.wordTitle).simplified();
        expected << QString::fromUtf8(c.cells.back()).simplified();
    }
    // Values from middle columns, which the loop over the last cells does not reach: the rounded
    // salary, the negative amount and a joined period.
    expected << QStringLiteral("1501,00") << QStringLiteral("-187,25") << QStringLiteral("с 01.03.2024 по 31.03.2024");
    for (const QString& text : expected)
        EXPECT_TRUE(shown.text.contains(text)) << text.toStdString() << "\n" << shown.text.toStdString();
    // The photo is the one picture in the report, so a second image would mean it was drawn twice.
    EXPECT_EQ(testing_support::pdfImageCount(shown.pdf), 1);
    // Word's narrowed columns wrap their headings only between words (or after a hyphen).
    if (format() == Format::Ooxml) {
        // Gathers the headings as Word prints them, its own wording where there is one, because a
        // shortened heading such as "Код проф." breaks at other places than the full one.
        QStringList headings;
        for (const SectionCase& c : sectionCases())
            for (size_t k = 0; k < c.headers.size(); ++k) {
                const auto own = c.wordHeaders.find(static_cast<int>(k));
                headings << QString::fromUtf8(own != c.wordHeaders.end() ? own->second : c.headers[k]);
            }
        // Joining the broken words into one string makes a failure name them; an empty string
        // means no heading was split.
        EXPECT_EQ(testing_support::wordsBrokenInside(shown.text, headings).join(u", ").toStdString(), "")
            << shown.text.toStdString();
    }
}

// A photo that cannot be drawn stops the report: nothing is written or opened.
TEST_P(FullReport, AnUnreadablePhotoLeavesNoDocument)
{
    hr_documents::FullReport report;
    // The bytes are no image, and the format name and size are left empty, so nothing in the
    // report could stand in for the picture.
    report.photo = hr_documents::ReportPhoto{QByteArray("not a picture"), QString(), QSize()};
    const data::Status made = documents::produceDocument(home.path(), GetParam(), QStringLiteral("spisok"),
                                                         QStringLiteral("kart7"),
                                                         [&](documents::engine::Document& document) {
                                                             return hr_documents::fillFullReport(document, report);
                                                         });
    EXPECT_FALSE(made);
    // The message has to name the photo, so that the user learns which part of the report stopped
    // it.
    EXPECT_TRUE(made.message().contains(QStringLiteral("фотография"))) << made.message().toStdString();
    EXPECT_TRUE(opened.isEmpty());
    // Looks at the path that a successful run for employee 7 would have written.
    EXPECT_FALSE(QFile::exists(documents::engine::outputPath(home.path(), QStringLiteral("kart7"), format())));
}

// Runs each test of the fixture under both settings; the names Office and Word show in the test's
// name which one failed.
INSTANTIATE_TEST_SUITE_P(BothWordProcessors, FullReport, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& p) { return p.param == 1 ? "Office" : "Word"; });

}  // namespace
