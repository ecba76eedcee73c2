// The section lists: which employees and rows a list holds, in the values and widths of
// each word processor, the documents as the office suite and the written package show
// them, and the program's employee, pointers and filter put back on every way out.

#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "documents/engine/document_file.h"
#include "documents/engine/template_store.h"
#include "hr_documents/list_document.h"
#include "hr_documents/list_members.h"
#include "office_text.h"
#include "written_document.h"

#include <QDate>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

namespace {

using hr_documents::ListBlock;
using hr_documents::ListScope;
using documents::engine::Format;

// The defaults describe an ordinary working employee of organisation 1. Each entry that must stay
// off the list changes one of them, so each reason for leaving somebody out is tried by itself.
struct Person {
    const char* family;
    // The number the family rows refer to in nn. The people are appended in the order 1 to 8, so
    // it is also the record number, and a test can pass 7 to mean the employee without rows.
    qint64 nfam;
    // Text, not a number. "12" begins with "1" on purpose: an organisation compared by its
    // beginning would let that employee in.
    const char* nfil = "1";
    // Becomes a date in duvol, which is how the table tells a dismissed employee.
    bool dismissed = false;
    // Stored in the field his.
    bool history = false;
    // The record is appended and then marked, so the record numbers after it do not move.
    bool deleted = false;
};

// The organisation "1": employees who belong in an all-employees list and every kind who
// does not, each with family rows.
class SectionList : public testing::Test {
protected:
    // Builds the employees and their rows, then leaves vade and semja in a state a form could have
    // left them in, positioned and filtered, so that the tests can check that printing neither
    // depends on that state nor changes it.
    void SetUp() override
    {
        // Records the path instead of starting a word processor; TearDown must remove it, since it
        // refers to this fixture.
        documents::engine::setDocumentOpener([this](const QString& file, int) { opened << file; });
        // The reference stays in use after semja is added below, so adding a table to the
        // workspace must leave the stored ones where they are.
        data::WorkTable& vade = workspace.put(data::makeWorkTable(data::declaredTable(u"vade")));
        data::WorkTable& semja = workspace.put(data::makeWorkTable(data::declaredTable(u"semja")));
        const Person people[] = {
            {"Иванов", 1},                                   // record 1: two rows and a deleted one
            {"Петрова", 2, "1", true},                       // dismissed
            {"Сидоров", 3, "1", false, true},                // history snapshot
            {"Кузнецов", 4, "12"},                           // organisation 12, not 1
            {"Орлова", 5, "1", false, false, true},          // marked deleted
            {"Смирнов", 6},                                  // only a deleted row
            {"Волков", 7},                                   // no rows
            {"Белова", 8},                                   // one row
        };
        for (const Person& p : people) {
            // The patronymic and the organisation number are stored with spaces around them. The
            // headings are expected without the spaces, and "1  " must still count as organisation
            // 1.
            const int r = vade.append({{"family", QString::fromUtf8(p.family)}, {"name", QStringLiteral("Анна")},
                                       {"name1", QStringLiteral(" Петровна ")}, {"nfam", p.nfam},
                                       {"nfil", QString::fromLatin1(p.nfil) + QStringLiteral("  ")}, {"his", p.history}});
            // The field is set for the dismissed alone, so for the others it stays empty.
            if (p.dismissed)
                vade.setValueAt(r, u"duvol", QDate(2024, 3, 1));
            if (p.deleted)
                vade.removeAt(r);
        }
        // Record order, not the order of "№пп", is the order of the list.
        addFamilyRow(1, 2, "сын", QDate(2010, 5, 7));
        // Spaces around the word and an empty date: the cell tests expect "жена" and the blank
        // date picture "  .  .    ".
        addFamilyRow(1, 1, "  жена ", QDate());
        // The word "удаленная" appears in deleted rows alone, so finding it in a rendered list
        // points straight at them.
        semja.removeAt(addFamilyRow(1, 3, "удаленная", QDate()));
        // The employees who must be left out do have rows. Without these they would be missing for
        // having nothing to print, and the test would not notice a lost condition.
        for (qint64 nfam : {2, 3, 4, 5})
            addFamilyRow(nfam, 1, "дочь", QDate(2001, 1, 2));
        // An employee whose one row is deleted counts as having none and gets no block in the list
        // of all.
        semja.removeAt(addFamilyRow(6, 1, "удаленная", QDate()));
        addFamilyRow(8, 1, "муж", QDate(1980, 12, 31));
        // A known position in vade; RunPutsBackWhatItMovedOnEveryWayOut expects record 1 again
        // after each run.
        vade.go(1);
        // The filter shows the rows of employee 1 alone. The list of all employees must still find
        // the row of employee 8, and the filter must be back in force afterwards.
        semja.setFilter([](const data::WorkTable& t, int recno) { return t.valueAt(recno, u"nn").toLongLong() == 1; });
        // Positions the table on a row that the new filter shows.
        semja.first();
    }
    // Drops the opener together with the fixture it points to.
    void TearDown() override { documents::engine::setDocumentOpener(nullptr); }

    // Returns the record number, so a caller can mark the new row deleted in the same statement.
    int addFamilyRow(qint64 nn, int nn1, const char* who, const QDate& born)
    {
        // The surname is stored with a trailing space, and the first name, patronymic, birthplace
        // and workplace are not set, so a printed row shows both trimmed and blank cells.
        return workspace.table(u"semja").append({{"nn", nn}, {"nn1", nn1}, {"who", QString::fromUtf8(who)},
                                                 {"fam", QStringLiteral("Иванова ")}, {"drosh", born},
                                                 {"dol", QStringLiteral("инженер")}});
    }
    // Takes a record number of vade. The fixture's own bal1 and norga1 go into the context, so a
    // test can look at them after a run.
    hr_documents::ListContext context(int nomrec)
    {
        return {home.path(), workspace, nomrec, QStringLiteral("1"), bal1, norga1};
    }
    // Dereferences the result without a check, so the id has to be one that the registry knows.
    const hr_documents::ListMember& member(const char* id) const { return *hr_documents::findListMember(QString::fromLatin1(id)); }

    QTemporaryDir home;
    data::Workspace workspace;
    // Starting value that a run must leave in place, compared after each one.
    qint64 bal1 = 1;
    // The name of the employee at record 1, where vade stands after SetUp. A list that went on to
    // another employee and did not put the name back would leave a different one here.
    QString norga1 = QStringLiteral("Иванов Анна Петровна");
    QStringList opened;
};

// Reduces blocks to their headings, so one comparison checks which employees are listed and in
// what order.
std::vector<QString> headings(const std::vector<ListBlock>& blocks)
{
    std::vector<QString> out;
    for (const ListBlock& b : blocks)
        out.push_back(b.heading);
    return out;
}

TEST_F(SectionList, ListsTheEmployeesAndRowsOfItsScope)
{
    const QString prefix = QStringLiteral("Состав семьи сотрудника: ");
    // The three cases differ in what happens without rows. Asked for one employee, the list gives
    // a block with a heading and no rows; asked for all, it skips such employees, here records 6
    // and 7.
    const struct {
        const char* name;
        ListScope scope;
        int nomrec;
        std::vector<QString> headings;
        std::vector<QString> ordinals;  // of the first block
    } cases[] = {
        {"one employee, rows in record order, deleted row left out", ListScope::OneEmployee, 1,
         {prefix + QStringLiteral("Иванов Анна Петровна")}, {QStringLiteral("2"), QStringLiteral("1")}},
        {"one employee without rows", ListScope::OneEmployee, 7, {prefix + QStringLiteral("Волков Анна Петровна")}, {}},
        {"all working employees of the organisation with rows", ListScope::AllEmployees, 1,
         {prefix + QStringLiteral("Иванов Анна Петровна"), prefix + QStringLiteral("Белова Анна Петровна")},
         {QStringLiteral("2"), QStringLiteral("1")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hr_documents::ListContext ctx = context(c.nomrec);
        const auto blocks = hr_documents::listBlocks(ctx, member("semja"), c.scope, Format::Odf);
        ASSERT_TRUE(blocks.status) << blocks.status.message().toStdString();
        // For all employees two of the eight remain, records 1 and 8; the others are dismissed, a
        // history snapshot, of organisation 12, deleted, or without a live row.
        EXPECT_EQ(headings(blocks.value), c.headings);
        // Must hold before front() is called below.
        ASSERT_FALSE(blocks.value.empty());
        std::vector<QString> ordinals;
        for (const auto& row : blocks.value.front().rows)
            ordinals.push_back(row.front());
        EXPECT_EQ(ordinals, c.ordinals);
    }
}

// A member may print a record on two rows (the vacation lists): each row of the record asks
// its cells with its own line number, and the rows stay in the record's place.
TEST_F(SectionList, ARecordMayPrintOnSeveralRows)
{
    // A copy, so the changes below do not reach the registry that the other tests read.
    hr_documents::ListMember twoRows = member("semja");
    // The row about the son prints on two lines, the one about the wife on one.
    twoRows.rowsPerRecord = [](const hr_documents::ListRecord& r) { return r.trimmed(u"who") == QStringLiteral("сын") ? 2 : 1; };
    // The line number counts from 0 within a record and becomes a letter: 0 gives a, 1 gives b.
    // The son's row has nn1 2, hence "2a" and "2b", followed by "1a" for the next record. The
    // function replaces the office value, so the blocks are asked for in that format.
    twoRows.columns.front().officeValue = [](const hr_documents::ListRecord& r, int line) {
        return r.whole(u"nn1") + QString(QChar(u'a' + line));
    };
    hr_documents::ListContext ctx = context(1);
    const auto blocks = hr_documents::listBlocks(ctx, twoRows, ListScope::OneEmployee, Format::Odf);
    ASSERT_TRUE(blocks.status);
    std::vector<QString> first;
    for (const auto& row : blocks.value.at(0).rows)
        first.push_back(row.front());
    EXPECT_EQ(first, (std::vector<QString>{QStringLiteral("2a"), QStringLiteral("2b"), QStringLiteral("1a")}));
}

TEST_F(SectionList, CellValuesFollowTheColumnsOfEachWordProcessor)
{
    hr_documents::ListContext ctx = context(1);
    const auto family = hr_documents::listBlocks(ctx, member("semja"), ListScope::OneEmployee, Format::Odf);
    ASSERT_TRUE(family.status);
    // The row with no birth date. Texts that were never set print as empty cells, but an empty
    // date prints its picture, two dots among spaces.
    const std::vector<QString> wife{QStringLiteral("1"), QStringLiteral("жена"), QStringLiteral("Иванова"), {}, {},
                                    QStringLiteral("  .  .    "), {}, {}, QStringLiteral("инженер")};
    // The wife's row was stored second, so it is rows[1] although its number is 1.
    EXPECT_EQ(family.value[0].rows[1], wife);
    // Index 5 is the sixth column, the date of birth, filled this time.
    EXPECT_EQ(family.value[0].rows[0][5], QStringLiteral("07.05.2010"));

    // Positions held: texts trimmed in the office document, as stored in Word.
    data::WorkTable& dolsh = workspace.put(data::makeWorkTable(data::declaredTable(u"dolsh")));
    // The number 1.6 in nn1 checks that a number held with a fraction prints rounded to a whole
    // one, "2". The texts carry spaces so that trimmed and untrimmed output can be told apart.
    dolsh.append({{"nn", 1}, {"nn1", 1.6}, {"ndol", QStringLiteral(" 0042 ")}, {"dol", QStringLiteral("Мастер  ")},
                  {"dnaz", QDate(2020, 2, 3)}, {"npri", QStringLiteral("15-к")}});
    // The same record twice: the office row has its texts trimmed, Word's keeps " 0042 " and
    // "Мастер  " as they are stored.
    const struct {
        Format format;
        std::vector<QString> row;
    } cases[] = {
        {Format::Odf, {QStringLiteral("2"), QStringLiteral("0042"), QStringLiteral("Мастер"), QStringLiteral("03.02.2020"),
                       QStringLiteral("15-к")}},
        {Format::Ooxml, {QStringLiteral("2"), QStringLiteral(" 0042 "), QStringLiteral("Мастер  "),
                         QStringLiteral("03.02.2020"), QStringLiteral("15-к")}},
    };
    for (const auto& c : cases) {
        const auto positions = hr_documents::listBlocks(ctx, member("dolsh"), ListScope::OneEmployee, c.format);
        ASSERT_TRUE(positions.status);
        EXPECT_EQ(positions.value[0].rows.at(0), c.row);
    }
}

// The cells that join several fields, and the headers Word names otherwise.
TEST_F(SectionList, JoinedCellsAndWordHeaders)
{
    const QDate may1(2023, 5, 1), may5(2023, 5, 5), june(2023, 6, 9);
    // Each case fills just the fields that feed one column and leaves the rest of the record
    // empty, so that both the joining and the silence of empty parts show. In koma an empty start
    // date leaves "05.05.2023" alone, with no line break before it, whereas a period in perepod
    // prints the blank picture for its missing end.
    const struct {
        const char* table;
        std::map<QString, QVariant> row;
        // Counted from 1, as a reader counts the columns; the checks below subtract one.
        int column;  // from 1
        Format format;
        QString header;
        QString value;
    } cases[] = {
        {"attest", {{"datat", may1}, {"srok", june}}, 3, Format::Odf, QStringLiteral("Дата аттестации, срок действия"),
         QStringLiteral("01.05.2023, 09.06.2023")},
        {"attest", {{"ndoc", QStringLiteral(" 7 ")}}, 5, Format::Ooxml, QStringLiteral("№ документа"), QStringLiteral(" 7 ")},
        {"povkv", {{"sdat", may1}, {"datpov", may5}}, 3, Format::Odf, QStringLiteral("Дата повышения"),
         QStringLiteral("с 01.05.2023 по 05.05.2023")},
        {"povkv", {{"viddoc", QStringLiteral(" удостоверение ")}, {"nom", QStringLiteral("12 ")}, {"datt", june}}, 6,
         Format::Ooxml, QStringLiteral("Вид документа"), QStringLiteral("удостоверение, номер 12, дата 09.06.2023")},
        {"perepod", {{"datt", may1}}, 3, Format::Ooxml, QStringLiteral("Дата переподг."),
         QStringLiteral("с 01.05.2023 по   .  .    ")},
        {"perepod", {{"viddoc", QStringLiteral("диплом")}, {"nomer", QStringLiteral("Д-1")}, {"datta", may5}}, 6,
         Format::Odf, QStringLiteral("Вид документа"), QStringLiteral("диплом, номер Д-1, дата 05.05.2023")},
        {"matot", {{"ndog", QStringLiteral("3")}}, 3, Format::Ooxml, QStringLiteral("№ договора"), QStringLiteral("3")},
        {"poosh", {{"datpoo", may1}}, 4, Format::Ooxml, QStringLiteral("Дата"), QStringLiteral("01.05.2023")},
        {"poosh", {}, 4, Format::Odf, QStringLiteral("Дата поощрения"), QString()},
        {"vsiska", {{"ndoc", QStringLiteral(" 7-в ")}, {"datvsi", may5}}, 4, Format::Ooxml,
         QStringLiteral("№ документа, дата документа"), QStringLiteral("7-в, 05.05.2023")},
        // Empty parts print nothing, and no separator stands beside them.
        {"vsiska", {{"datvsi", may5}}, 4, Format::Odf, QStringLiteral("Номер документа, дата документа"),
         QStringLiteral("05.05.2023")},
        {"vsiska", {}, 4, Format::Odf, QStringLiteral("Номер документа, дата документа"), QString()},
        {"vsiska", {{"prich", QStringLiteral("Прогул")}, {"nomakt", QStringLiteral("3")}, {"datakt", june}}, 5,
         Format::Odf, QStringLiteral("Причина, дата, № акта, дата акта"), QStringLiteral("Прогул, 3, 09.06.2023")},
        {"koma", {{"kuda", QStringLiteral(" Россия, Тверь ")}, {"orgas", QStringLiteral("АО «Вагон»")}}, 2, Format::Odf,
         QStringLiteral("Куда командирован"), QStringLiteral("Россия, Тверь АО «Вагон»")},
        {"koma", {{"orgas", QStringLiteral("АО «Вагон»")}}, 2, Format::Ooxml, QStringLiteral("Куда командирован"),
         QStringLiteral("АО «Вагон»")},
        {"koma", {{"prikaz", QStringLiteral("12-к")}}, 3, Format::Odf, QStringLiteral("Приказ о командировке, дата"),
         QStringLiteral("12-к")},
        {"koma", {}, 3, Format::Odf, QStringLiteral("Приказ о командировке, дата"), QString()},
        {"koma", {{"sdat", may1}, {"podat", may5}}, 4, Format::Ooxml, QStringLiteral("С даты по дату"),
         QStringLiteral("01.05.2023\n05.05.2023")},
        {"koma", {{"podat", may5}}, 4, Format::Odf, QStringLiteral("С даты по дату"), QStringLiteral("05.05.2023")},
        {"koma", {{"koldn", -2}}, 5, Format::Odf, QStringLiteral("Кол-во дней"), QStringLiteral("-2")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " column " + std::to_string(c.column));
        // Several sections occur more than once. Each case puts a newly made table in place of the
        // former one, so rows.at(0) is the row of this case.
        data::WorkTable& table = workspace.put(data::makeWorkTable(data::declaredTable(QString::fromLatin1(c.table))));
        std::map<QString, QVariant> row = c.row;
        // Ties the row to employee 1; without nn it would belong to nobody and the block would
        // have no rows.
        row["nn"] = 1;
        table.append(row);
        hr_documents::ListContext ctx = context(1);
        const hr_documents::ListMember& m = member(c.table);
        const auto blocks = hr_documents::listBlocks(ctx, m, ListScope::OneEmployee, c.format);
        ASSERT_TRUE(blocks.status) << blocks.status.message().toStdString();
        // The header depends on the format too: attest prints "№ документа" in Word where the
        // office list may have a longer one.
        EXPECT_EQ(m.columns.at(static_cast<size_t>(c.column - 1)).header(c.format), c.header);
        EXPECT_EQ(blocks.value.at(0).rows.at(0).at(static_cast<size_t>(c.column - 1)), c.value);
    }
}

// The office table's columns come from the separators of equal columns moved by the
// shifts; Word's are the points each column gives.
TEST(SectionListMembers, ColumnWidthsOfBothWordProcessors)
{
    // The four office columns of matot would have separators at 2500, 5000 and 7500. Their widths
    // 1700, 4300, 2000 and 2000 put the separators at 1700, 6000 and 8000, so the shifts are -800,
    // 1000 and 500. A shift takes from one neighbour what it gives to the other, and the sum stays
    // 10000.
    const struct {
        const char* id;
        std::vector<double> office;
        // Points, one value for each column. They need not fill the page: the rows here add up to
        // 490, 450, 470 and 470.
        std::vector<double> word;
    } cases[] = {
        {"matot", {1700, 4300, 2000, 2000}, {20, 350, 60, 60}},
        {"dolsh", {1400, 2200, 2800, 2200, 1400}, {20, 50, 240, 60, 80}},
        {"poosh", {1200, 2600, 2800, 2000, 1400}, {20, 150, 200, 50, 50}},
        {"koma", {1000, 3000, 2200, 2200, 1600}, {20, 250, 100, 50, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const hr_documents::ListMember& m = *hr_documents::findListMember(QString::fromLatin1(c.id));
        // Compared exactly, since these widths are whole numbers.
        EXPECT_EQ(hr_documents::officeColumnShares(m), c.office);
        EXPECT_EQ(hr_documents::wordColumnWidths(m), c.word);
    }
}

// Every member, a new one as soon as the registry names it, is found by its own id, reads
// fields its section table has and gives every office column a width.
TEST(SectionListMembers, EveryMemberFitsItsSectionTable)
{
    // The ids are gathered first, so that the loop below can count how often each occurs.
    QStringList ids;
    for (const hr_documents::ListMember& member : hr_documents::sectionListMembers())
        ids << member.id;
    // Without this an empty registry would pass, as the loop would check nothing.
    ASSERT_FALSE(ids.isEmpty());
    for (const QString& id : ids) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_EQ(ids.count(id), 1) << "two members under one id";
        // Found again through the lookup that printing uses, not taken from the registry directly.
        const hr_documents::ListMember* m = hr_documents::findListMember(id);
        ASSERT_NE(m, nullptr);
        // Checked before declaredTable is asked for the same name further down.
        ASSERT_NE(data::findTable(m->sectionTable), nullptr) << "a list of no declared table";
        // Columns have one separator fewer than their own number; a column added without its shift
        // is caught here.
        EXPECT_EQ(m->separatorShifts.size() + 1, m->columns.size());
        double total = 0;
        for (double share : hr_documents::officeColumnShares(*m)) {
            // A shift that passes its neighbouring separator would give a width of zero or less.
            EXPECT_GT(share, 0);
            total += share;
        }
        // The shares are parts of 10000, so whatever the shifts are, the columns together fill the
        // table's width.
        EXPECT_DOUBLE_EQ(total, 10000);
        const auto table = data::makeWorkTable(data::declaredTable(m->sectionTable));
        // An empty record is enough, because the question is whether the fields exist. It also
        // makes each cell function cope with values that were never set.
        const int r = table->append();
        // The record notes here the name of a field that its table lacks, so one comparison at the
        // end covers the columns of a member.
        QString missing;
        const hr_documents::ListRecord record(*table, r, &missing);
        for (const hr_documents::ListColumn& column : m->columns)
            for (Format format : {Format::Odf, Format::Ooxml})
                column.value(format)(record, 0);
        EXPECT_EQ(missing, QString());
    }
}

// Shifts that leave a column without width, or a row short of a cell, give no table: the
// list is refused instead of written crooked.
TEST(SectionListMembers, ATableThatCannotBeDrawnIsRefused)
{
    hr_documents::ListMember crooked = *hr_documents::findListMember(u"matot");
    // Four equal columns are 2500 wide each, so a shift of -2500 moves the first separator to 0
    // and leaves the first column no width.
    crooked.separatorShifts = {-2500, 0, 0};
    std::optional<documents::engine::Document> doc = documents::engine::openTemplate(QStringLiteral("spisok"), Format::Odf);
    ASSERT_TRUE(doc);
    // One block without rows, so the refusal can come from the widths and not from a cell.
    const std::vector<ListBlock> blocks{{QStringLiteral("Сведения"), {}}};
    const data::Status drawn = hr_documents::fillListDocument(*doc, crooked, ListScope::OneEmployee, blocks);
    EXPECT_FALSE(drawn);
    // The message must say that the table was not built, which is what the user gets to read.
    EXPECT_TRUE(drawn.message().contains(QStringLiteral("не построена"))) << drawn.message().toStdString();

    documents::engine::TableBlock shortRow;
    // Two widths ask for two cells in each row; the second row has one. The table is refused as a
    // whole, the good first row included.
    shortRow.widths = {10, 20};
    shortRow.rows = {{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c")}};
    EXPECT_FALSE(doc->appendTable(shortRow));
    EXPECT_EQ(doc->tableCount(), 1);  // the heading of the refused list, nothing more
}

// The heading table of each word processor and scope: the office one three rows with the
// name in the middle, or for the all-employees attestation list one cell after a line
// break; Word's one bold cell.
TEST(SectionListMembers, ListsWrittenAtOnceMakeTheSameFile)
{
    // The employees' tables written out as text as they are drawn, as a list of every
    // employee is made, give every part of the package byte for byte as the tables kept in
    // the document do, whatever the texts hold.
    const std::vector<ListBlock> blocks{
        {QStringLiteral("Иванов & сыновья <ООО> \"Заря\""),
         {{QStringLiteral("супруга"), QString(), QStringLiteral("  Мария\n  Ивановна"), QStringLiteral("\tг. Тула")},
          {QStringLiteral("a&b<c>d'e"), QStringLiteral("\x02"), QStringLiteral("длинное ").repeated(300), QString()}}},
        {QString(), {}},
        {QStringLiteral("Петров"), {{QString(), QString(), QString(), QString()}}},
    };
    // Three pairs are enough to meet both shapes of the office heading: the all-employees list of
    // attest has a heading table of its own, the other two share the common one.
    const std::vector<std::pair<const char*, ListScope>> lists{
        {"semja", ListScope::AllEmployees}, {"semja", ListScope::OneEmployee}, {"attest", ListScope::AllEmployees}};
    for (Format format : {Format::Odf, Format::Ooxml})
        for (const auto& [id, scope] : lists) {
            SCOPED_TRACE(std::string(id) + (format == Format::Odf ? " office" : " Word")
                         + (scope == ListScope::AllEmployees ? " all" : " one"));
            const hr_documents::ListMember& member = *hr_documents::findListMember(QString::fromLatin1(id));
            // The texts above have four cells a row, and a row of the wrong length would be
            // refused, so each row is brought to the member's number of columns. For semja with
            // its nine columns that adds five filled cells.
            std::vector<ListBlock> fitted = blocks;
            for (ListBlock& block : fitted)
                for (std::vector<QString>& row : block.rows)
                    row.resize(member.columns.size(), QStringLiteral("ячейка"));
            // Draws the same blocks into a fresh template, so the two results differ in nothing
            // but the way of writing. A value-returning lambda cannot use ASSERT, hence the EXPECT
            // followed by an early return.
            const auto written = [&](bool atOnce) {
                auto doc = documents::engine::openTemplate(QStringLiteral("spisok"), format);
                EXPECT_TRUE(doc);
                if (!doc)
                    return std::optional<documents::engine::Package>();
                hr_documents::ListDrawer drawer(*doc, member, scope, atOnce);
                for (const ListBlock& block : fitted)
                    EXPECT_TRUE(drawer.add(block));
                // Ends the list after the last block and before the bytes are taken, so that
                // whatever the drawer still holds is in the document.
                EXPECT_TRUE(drawer.finish());
                const std::optional<QByteArray> bytes = doc->bytes();
                EXPECT_TRUE(bytes);
                // Unpacked again, so the parts are compared by content and a difference can be
                // named, which the bytes of the whole file would not allow.
                return bytes ? documents::engine::readPackage(*bytes) : std::nullopt;
            };
            const auto inTree = written(false);
            const auto atOnce = written(true);
            ASSERT_TRUE(inTree && atOnce);
            // Checked before the loop, which uses one index for both packages.
            ASSERT_EQ(atOnce->parts().size(), inTree->parts().size());
            for (size_t k = 0; k < inTree->parts().size(); ++k) {
                // The order of the parts counts as well as their names.
                EXPECT_EQ(atOnce->parts()[k].first, inTree->parts()[k].first);
                EXPECT_EQ(atOnce->parts()[k].second, inTree->parts()[k].second) << inTree->parts()[k].first.toStdString();
            }
        }
}

TEST(SectionListMembers, HeadingTableOfEachShape)
{
    const QString heading = QStringLiteral("Сведения об аттестации сотрудника: Иванов Иван");
    // Two office cases use the three-row heading with the name in row 2; the office list of all
    // for attest has one row whose text starts with a line break, and Word puts the same text in
    // one row without it.
    const struct {
        const char* id;
        ListScope scope;
        Format format;
        int rows;
        int nameRow;
        QString text;
    } cases[] = {
        {"semja", ListScope::AllEmployees, Format::Odf, 3, 2, heading},
        {"attest", ListScope::OneEmployee, Format::Odf, 3, 2, heading},
        {"attest", ListScope::AllEmployees, Format::Odf, 1, 1, u'\n' + heading},
        {"attest", ListScope::AllEmployees, Format::Ooxml, 1, 1, heading},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.format == Format::Odf ? " office" : " Word"));
        auto doc = documents::engine::openTemplate(QStringLiteral("spisok"), c.format);
        ASSERT_TRUE(doc);
        // The heading is passed in ready and the rows are left out, so the test sees the frame of
        // the list and nothing else.
        const std::vector<ListBlock> blocks{{heading, {}}};
        ASSERT_TRUE(hr_documents::fillListDocument(*doc, *hr_documents::findListMember(QString::fromLatin1(c.id)), c.scope, blocks));
        // Table 1 is the heading, table 2 the employee's data.
        EXPECT_EQ(doc->rowCount(1), c.rows);
        EXPECT_EQ(doc->cellText(1, 1, c.nameRow), c.text);
        EXPECT_EQ(doc->rowCount(2), 1);  // the header row alone
    }
}

// Employee 1 with a vacation of each shape and a deleted one, employee 8 with one, and a
// dismissed employee with one.
class VacationList : public testing::Test {
protected:
    // The records of otpusk1 are stored in an order the tests refer to by number: 1 has main days
    // alone, 2 has both parts, 3 is deleted, 4 has additional days alone, 5 belongs to the
    // dismissed employee and 6 to employee 8.
    void SetUp() override
    {
        documents::engine::setDocumentOpener([this](const QString& file, int) { opened << file; });
        data::WorkTable& vade = workspace.put(data::makeWorkTable(data::declaredTable(u"vade")));
        workspace.put(data::makeWorkTable(data::declaredTable(u"otpusk1")));
        // The third employee has record number 3 but nfam 8, so mixing up the two numbers would
        // lose her vacations.
        for (const auto& [family, nfam, dismissed] : std::vector<std::tuple<const char*, qint64, bool>>{
                 {"Иванов", 1, false}, {"Петрова", 2, true}, {"Белова", 8, false}}) {
            const int r = vade.append({{"family", QString::fromUtf8(family)}, {"name", QStringLiteral("Анна")},
                                       {"name1", QStringLiteral("Петровна")}, {"nfam", nfam}, {"nfil", QStringLiteral("1")}});
            if (dismissed)
                vade.setValueAt(r, u"duvol", QDate(2024, 3, 1));
        }
        // The working year for which the leave is given, the same in the first two vacations.
        const QDate yearFrom(2023, 9, 1), yearTo(2024, 8, 31);
        // Spaces stand after the kind and the travel days and around the order number, because the
        // two word processors treat them differently.
        vacation(1, {{"vidot", QStringLiteral("Ежегодный  ")}, {"nach", QDate(2024, 7, 1)}, {"koldn", 14},
                     {"okonch", QDate(2024, 7, 14)}, {"period1", yearFrom}, {"period2", yearTo},
                     {"dop1", QStringLiteral("2 дня ")}, {"plus", QStringLiteral(" 15/к ")}, {"dapri", QDate(2024, 6, 20)}});
        // Ten main days and three additional ones. The main part ends on pmm1, 12.05, and the
        // additional one starts on pmm2, 13.05, and runs to 15.05. From 01.05 to 12.05 are twelve
        // calendar days, two more than koldn, which the calendar test accounts for.
        vacation(1, {{"vidot", QStringLiteral(" Ежегодный")}, {"nach", QDate(2024, 5, 1)}, {"koldn", 10}, {"dopot", 3},
                     {"pmm1", QDate(2024, 5, 12)}, {"pmm2", QDate(2024, 5, 13)}, {"okonch", QDate(2024, 5, 15)},
                     {"dop3", QStringLiteral("Учебный ")}, {"period1", yearFrom}, {"period2", yearTo}});
        workspace.table(u"otpusk1").removeAt(vacation(1, {{"vidot", QStringLiteral("удаленный")}, {"koldn", 5}}));
        // No main days, so the row must take its kind from dop3 and its start from pmm2.
        vacation(1, {{"vidot", QStringLiteral("Ежегодный")}, {"nach", QDate(2024, 10, 1)}, {"dopot", 5},
                     {"pmm2", QDate(2024, 10, 1)}, {"okonch", QDate(2024, 10, 5)},
                     {"dop3", QStringLiteral("Без сохранения заработной платы")}});
        // The word in vidot marks the row: seeing it in a list would mean that the dismissed
        // employee got in.
        vacation(2, {{"vidot", QStringLiteral("уволенной")}, {"koldn", 7}});
        vacation(8, {{"vidot", QStringLiteral("Ежегодный")}, {"nach", QDate(2024, 8, 5)}, {"koldn", 28},
                     {"okonch", QDate(2024, 9, 1)}});
        vade.go(1);
    }
    void TearDown() override { documents::engine::setDocumentOpener(nullptr); }

    // The values come in by copy, so the employee's number can be added here and each call names
    // just what is special about its vacation.
    int vacation(qint64 nn, std::map<QString, QVariant> values)
    {
        values[QStringLiteral("nn")] = nn;
        return workspace.table(u"otpusk1").append(values);
    }
    hr_documents::ListContext context() { return {home.path(), workspace, 1, QStringLiteral("1"), bal1, norga1}; }
    // The list is called otpusk while its table is otpusk1; the lookup goes by the id of the list.
    static const hr_documents::ListMember& member() { return *hr_documents::findListMember(u"otpusk"); }

    QTemporaryDir home;
    data::Workspace workspace;
    qint64 bal1 = 1;
    QString norga1 = QStringLiteral("Иванов Анна Петровна");
    QStringList opened;
};

// One row for a vacation without an additional part, rows of the main and the additional
// part for one with both, only the additional row when there are no main days; running
// numbers without a gap, and no empty row left at the end.
TEST_F(VacationList, RowsOfEachPartInTheValuesOfEachWordProcessor)
{
    // A vacation without an order leaves its order column empty: no lone ", ".
    const QString noOrder;
    using Rows = std::vector<std::vector<QString>>;
    // Rows 2 and 3 come from one record. Row 2 ends on 12.05.2024 with the main part, row 3 takes
    // the additional kind and the days 13.05 to 15.05 and leaves the working year blank. The
    // vacation with no main days gives row 4 alone, so the numbers run on across records and
    // parts.
    const Rows office{
        {"1", "Ежегодный", "01.07.2024", "14", "14.07.2024", "01.09.2023", "31.08.2024", "2 дня", "15/к, 20.06.2024"},
        {"2", "Ежегодный", "01.05.2024", "10", "12.05.2024", "01.09.2023", "31.08.2024", "", noOrder},
        {"3", "Учебный", "13.05.2024", "3", "15.05.2024", "", "", "", noOrder},
        {"4", "Без сохранения заработной платы", "01.10.2024", "5", "05.10.2024", "", "", "", noOrder},
    };
    // Word's rows start from the office ones, so the lines after this show the whole difference
    // between the two.
    Rows word = office;
    word[0][1] = QStringLiteral("Ежегодный  ");  // a one-part vacation's kind and the travel days as held
    word[0][7] = QStringLiteral("2 дня ");
    for (const auto& [format, expected] : {std::pair{Format::Odf, office}, std::pair{Format::Ooxml, word}}) {
        SCOPED_TRACE(format == Format::Odf ? "office" : "Word");
        hr_documents::ListContext ctx = context();
        const auto blocks = hr_documents::listBlocks(ctx, member(), ListScope::OneEmployee, format);
        ASSERT_TRUE(blocks.status) << blocks.status.message().toStdString();
        // One employee gives one block, which the checks below read by index.
        ASSERT_EQ(blocks.value.size(), 1u);
        EXPECT_EQ(blocks.value[0].heading, QStringLiteral("Сведения об отпусках сотрудника: Иванов Анна Петровна"));
        // The whole table is compared, so an extra empty row at the end fails as surely as a wrong
        // cell.
        EXPECT_EQ(blocks.value[0].rows, expected);
    }

    // All employees: the working ones with vacations, each numbered from 1.
    hr_documents::ListContext ctx = context();
    const auto all = hr_documents::listBlocks(ctx, member(), ListScope::AllEmployees, Format::Ooxml);
    ASSERT_TRUE(all.status);
    // The dismissed employee has a vacation as well, so two blocks of three mean that she was left
    // out for her dismissal.
    ASSERT_EQ(all.value.size(), 2u);
    EXPECT_EQ(all.value[1].heading, QStringLiteral("Сведения об отпусках сотрудника: Белова Анна Петровна"));
    EXPECT_EQ(all.value[1].rows.at(0).at(0), QStringLiteral("1"));
}

// A vacation row with nothing set prints no days, in either word processor.
TEST_F(VacationList, AnEmptyVacationPrintsNoDays)
{
    // A second record for employee 8 with no field set but the owner.
    vacation(8, {});
    for (Format format : {Format::Odf, Format::Ooxml}) {
        hr_documents::ListContext ctx = context();
        const auto all = hr_documents::listBlocks(ctx, member(), ListScope::AllEmployees, format);
        ASSERT_TRUE(all.status) << all.status.message().toStdString();
        ASSERT_EQ(all.value.size(), 2u);
        // The second block, after that of employee 1.
        const auto& rows = all.value[1].rows;
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].at(3), QStringLiteral("28"));
        // The empty vacation still has its row and its running number.
        EXPECT_EQ(rows[1].at(0), QStringLiteral("2"));
        EXPECT_EQ(rows[1].at(1), QString());
        // Blank rather than "0": days that were never entered are not shown as none.
        EXPECT_EQ(rows[1].at(3), QString());
    }
}

// A two-part vacation whose boundary was never stored is laid out on the holiday calendar
// as the vacations form lays it out: 01.05 and 09.05 lengthen its ten main days by two.
TEST_F(VacationList, AnUnstoredBoundaryIsLaidOutOnTheCalendar)
{
    // Works on record 2, the two-part vacation, and takes away both dates that mark where the main
    // part ends.
    data::WorkTable& otpusk1 = workspace.table(u"otpusk1");
    otpusk1.setValueAt(2, u"pmm1", QDate());
    otpusk1.setValueAt(2, u"pmm2", QDate());
    // Prints the list anew and returns the end of the main part, from row 2, and the start of the
    // additional part, from row 3. It is called twice, before and after the holidays exist.
    const auto boundary = [this] {
        hr_documents::ListContext ctx = context();
        const auto blocks = hr_documents::listBlocks(ctx, member(), ListScope::OneEmployee, Format::Odf);
        EXPECT_TRUE(blocks.status) << blocks.status.message().toStdString();
        const auto& rows = blocks.value.at(0).rows;
        return std::pair{rows.at(1).at(4), rows.at(2).at(2)};
    };
    // Without the table rasp the ten main days are plain calendar days, 01.05 to 10.05, and the
    // additional part starts the day after.
    EXPECT_EQ(boundary(), std::pair(QStringLiteral("10.05.2024"), QStringLiteral("11.05.2024"))) << "no calendar";
    data::WorkTable& rasp = workspace.put(data::makeWorkTable(data::declaredTable(u"rasp")));
    rasp.append({{"prdat", QDate(2024, 5, 1)}});
    // Both holidays fall within the main part, so it runs to 12.05 and the additional days start
    // on 13.05, the same dates that the record held before they were cleared.
    rasp.append({{"prdat", QDate(2024, 5, 9)}});
    EXPECT_EQ(boundary(), std::pair(QStringLiteral("12.05.2024"), QStringLiteral("13.05.2024")));
}

// Word's list of all employees shortens four headers; the others keep them whole.
TEST_F(VacationList, HeadersOfEachListAndWordProcessor)
{
    // Format and scope both matter: Word keeps the full headers in the list of one employee, and
    // the office document keeps them in the list of all.
    const struct {
        Format format;
        ListScope scope;
        QStringList headers;
    } cases[] = {
        {Format::Odf, ListScope::AllEmployees,
         {"№пп", "Вид отпуска", "Начало отпуска", "Кол. дней", "Окончание отпуска", "Начало периода", "Окончание периода",
          "Дорога", "№ и дата приказа"}},
        {Format::Ooxml, ListScope::OneEmployee,
         {"№пп", "Вид отпуска", "Начало отпуска", "Кол. дней", "Окончание отпуска", "Начало периода", "Окончание периода",
          "Дорога", "№ и дата приказа"}},
        {Format::Ooxml, ListScope::AllEmployees,
         {"№пп", "Вид отпуска", "Нач.", "Кол. дней", "Оконч.", "Нач. периода", "Оконч. периода", "Дорога",
          "№ и дата приказа"}},
    };
    for (const auto& c : cases) {
        auto doc = documents::engine::openTemplate(QStringLiteral("spisok"), c.format);
        ASSERT_TRUE(doc);
        // A block with a heading and no rows is enough, since the header row is drawn in any case.
        ASSERT_TRUE(hr_documents::fillListDocument(*doc, member(), c.scope, {{QStringLiteral("Сведения"), {}}}));
        QStringList headers;
        // Read column by column up to the count found in the document, so a missing or additional
        // column shows as a list of another length.
        for (int column = 1; column <= doc->columnCount(2, 1); ++column)
            headers << doc->cellText(2, column, 1);
        EXPECT_EQ(headers, c.headers);
    }
    // From nine equal columns: the number narrower, the kind wider, the order column narrower.
    const double equal = 10000.0 / 9;
    // These are the changes of the widths and not the moves of the separators. They add up to 0,
    // so the total stays 10000: the first column has about 1111 - 800 = 311, the second 1111 +
    // 1200 = 2311.
    const std::vector<double> shifts{-800, 1200, -50, -50, -50, -50, 50, -50, -200};
    const std::vector<double> shares = hr_documents::officeColumnShares(member());
    ASSERT_EQ(shares.size(), shifts.size());
    for (size_t i = 0; i < shares.size(); ++i)
        EXPECT_NEAR(shares[i], equal + shifts[i], 1e-6) << i;
    // Word's add up to the width between the page's margins.
    double word = 0;
    for (double width : hr_documents::wordColumnWidths(member()))
        word += width;
    EXPECT_EQ(word, 470);
}

// Adds the word processor's setting to the fixture. Tests that write a file run once for each
// setting, while those of VacationList go through the formats themselves.
class WrittenVacationList : public VacationList, public testing::WithParamInterface<int> {};

TEST_P(WrittenVacationList, OfficeSuiteShowsTheList)
{
    hr_documents::ListContext ctx = context();
    // Goes the program's whole way, from the list's id to an opened file, where the tests above
    // stop at the blocks or at a filled document.
    const data::Status made = hr_documents::printSectionList(ctx, u"otpusk", ListScope::OneEmployee, GetParam());
    ASSERT_TRUE(made) << made.message().toStdString();
    // Must hold before front() is read.
    ASSERT_EQ(opened.size(), 1);
    // The file is called otp, neither after the list nor after its table.
    EXPECT_TRUE(opened.front().endsWith(GetParam() == 1 ? QStringLiteral("/shabl/otp.odt") : QStringLiteral("/shabl/otp.docx")));
    QString error;
    auto doc = testing_support::readWrittenDocument(opened.front(), &error);
    ASSERT_TRUE(doc) << error.toStdString();
    EXPECT_EQ(doc->rowCount(2), 5);  // the header and four rows, none empty
    // Stands below the checks that read the written package, which do not need the office suite.
    SHTATORIA_REQUIRE_OFFICE();
    QTemporaryDir out;
    const auto shown = testing_support::renderWithOffice(opened.front(), out.path());
    ASSERT_TRUE(shown.converted) << shown.failure.toStdString();
    // One text for each thing that matters: the heading, a header, the joined order, the boundary
    // between the two parts and the kind of the vacation without main days.
    for (const char* text : {"Сведения об отпусках сотрудника: Иванов Анна Петровна", "№ и дата приказа",
                             "15/к, 20.06.2024", "12.05.2024", "13.05.2024", "Без сохранения заработной платы"})
        EXPECT_TRUE(shown.text.contains(QString::fromUtf8(text))) << text << "\n" << shown.text.toStdString();
    // The first two stand in vacations that must not print, the third is the other working
    // employee, who has no place in a list of one.
    for (const char* absent : {"удаленный", "уволенной", "Белова"})
        EXPECT_FALSE(shown.text.contains(QString::fromUtf8(absent))) << absent;
}

INSTANTIATE_TEST_SUITE_P(BothWordProcessors, WrittenVacationList, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& p) { return p.param == 1 ? "Office" : "Word"; });

// Runs the tests of written files on the organisation of SectionList, once for each word
// processor.
class WrittenSectionList : public SectionList, public testing::WithParamInterface<int> {
protected:
    // The number is passed to the printing as it stands; 1 means the office document and other
    // expectations follow from that.
    int oof() const { return GetParam(); }
    // The path where a list of this name must land, worked out apart from the printing so that it
    // can be compared with opened.
    QString written(const char* baseName) const
    {
        return documents::engine::outputPath(home.path(), QString::fromLatin1(baseName),
                                             documents::engine::formatForSetting(oof()));
    }
};

TEST_P(WrittenSectionList, AllEmployeesListIsWrittenWholeAndOpened)
{
    hr_documents::ListContext ctx = context(1);
    // Printed for record 1, yet the scope asks for all employees.
    const data::Status made = hr_documents::printSectionList(ctx, u"semja", ListScope::AllEmployees, oof());
    ASSERT_TRUE(made) << made.message().toStdString();
    const QString file = written("semja");
    EXPECT_EQ(opened, QStringList{file});

    QString error;
    auto doc = testing_support::readWrittenDocument(file, &error);
    ASSERT_TRUE(doc) << error.toStdString();
    // Employees 1 and 8 with two tables each, so the second employee's heading is table 3 and her
    // data table 4.
    ASSERT_EQ(doc->tableCount(), 4);  // a heading table and a data table per employee
    // The office heading table has the name in the middle one of its three rows.
    const int headingRow = oof() == 1 ? 2 : 1;
    EXPECT_EQ(doc->cellText(1, 1, headingRow), QStringLiteral("Состав семьи сотрудника: Иванов Анна Петровна"));
    EXPECT_EQ(doc->cellText(3, 1, headingRow), QStringLiteral("Состав семьи сотрудника: Белова Анна Петровна"));
    // The header and the two live rows of employee 1.
    EXPECT_EQ(doc->rowCount(2), 3);
    EXPECT_EQ(doc->columnCount(2, 1), 9);
    EXPECT_EQ(doc->cellText(2, 2, 1), QStringLiteral("Степень родства"));
    // The first data row is the one stored first, whose number is 2.
    EXPECT_EQ(doc->cellText(2, 2, 2), QStringLiteral("сын"));
    // Table 4, column 6: the birth date in the row of employee 8.
    EXPECT_EQ(doc->cellText(4, 6, 2), QStringLiteral("31.12.1980"));

    // Widths and margins as each word processor keeps them.
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // The cell reader does not show widths, so the package is opened and its XML read as text.
    const auto package = documents::engine::readPackage(in.readAll());
    ASSERT_TRUE(package);
    if (oof() == 1) {
        const QByteArray content = package->part(QStringLiteral("content.xml"));
        EXPECT_TRUE(content.contains("style:rel-column-width=\"511*\""));  // 10000/9 - 600
        EXPECT_TRUE(content.contains("table:align=\"margins\""));
        // The page styles lie in a part of their own, apart from the content.
        EXPECT_TRUE(package->part(QStringLiteral("styles.xml")).contains("fo:margin-left=\"30.000000mm\""));
    } else {
        const QByteArray text = package->part(QStringLiteral("word/document.xml"));
        // The list's 480 points narrowed to the 467.75 between the margins (less a twentieth
        // of a point a column for Word's rounding). Narrowed in proportion, the 20 points of
        // "№пп" (19.5) would break it inside the word: that column keeps the word's room and
        // the others (55, 55, 55, 55, 60, 60, 60, 60) give it up in proportion.
        const QRegularExpression gridCol(QStringLiteral("<w:gridCol w:w=\"(\\d+)\"/>"));
        // The widths of the grid columns in the order they stand in the text, in twentieths of a
        // point.
        std::vector<int> twips;
        for (const QRegularExpressionMatch& m : gridCol.globalMatch(QString::fromUtf8(text)))
            twips.push_back(m.captured(1).toInt());
        // The first employee's heading table's one column, then the list's nine.
        ASSERT_GE(twips.size(), 10u);
        const std::vector<int> list(twips.begin() + 1, twips.begin() + 10);
        // 467.75 points between the margins are 9355 twentieths.
        EXPECT_LE(std::accumulate(list.begin(), list.end(), 0), 9355);
        // The 19.5 points that plain proportion would give are 390 twentieths; the first column
        // must keep more.
        EXPECT_GT(list[0], 390);
        // The columns that asked for the same 55 points must come out equal, and likewise the four
        // that asked for 60.
        for (int k : {2, 3, 4})
            EXPECT_EQ(list[static_cast<size_t>(k)], list[1]) << k;
        for (int k : {6, 7, 8})
            EXPECT_EQ(list[static_cast<size_t>(k)], list[5]) << k;
        // The ratio of 55 to 60 must survive the narrowing; one twentieth is left for rounding.
        EXPECT_NEAR(list[5] * 55.0 / 60, list[1], 1);
        // In plain proportion 55 points would become 55 × 467.3 / 480, about 53.5 points or 1071
        // twentieths. Less than that shows that these columns paid for the room of the first.
        EXPECT_LT(list[1], 1071);
        // The left margin of 30 mm is 1700.8 twentieths of a point, written as 1701.
        EXPECT_TRUE(text.contains("w:left=\"1701\""));
    }
}

// The sections kept only as rows of their tables print every column as the officer reads
// it: dates, periods, amounts with kopecks, a closed mark, the ground of a labour-book entry.
TEST_P(WrittenSectionList, PlainSectionsPrintTheirColumns)
{
    // The start and the end of the periods, chosen so that day and month cannot be taken for each
    // other.
    const QDate from(2025, 1, 13), to(2025, 1, 22);
    // Each record leaves out some fields on purpose. A blank date prints its picture, also inside
    // a period such as "с 13.01.2025 по   .  .    ", a blank text prints nothing, and 3500.5
    // prints with two decimals as "3500,50". The one cell that differs by word processor is the
    // title in step, trimmed for the office document and kept with its spaces in Word.
    const struct {
        const char* table;
        std::map<QString, QVariant> row;
        std::vector<QString> headers;
        std::vector<QString> cells;
    } cases[] = {
        {"sobit", {{"dat", QDate(2026, 2, 1)}, {"sobyt", QStringLiteral("Юбилей предприятия")}, {"zak", true}},
         {"№пп", "Дата события", "Событие", "Закрыто"}, {"1", "01.02.2026", "Юбилей предприятия", "да"}},
        {"step", {{"nam", QStringLiteral(" Почётный работник ")}}, {"№пп", "Звание, достижение", "Дата"},
         {"1", oof() == 1 ? "Почётный работник" : " Почётный работник ", "  .  .    "}},
        {"klass", {{"datt", from}, {"nam", QStringLiteral("Советник 2 класса")}, {"nadb", 3500.5}, {"osnov", QStringLiteral("Приказ № 54")}},
         {"№пп", "Дата присвоения", "Классный чин, звание", "Надбавка, руб.", "Основание"},
         {"1", "13.01.2025", "Советник 2 класса", "3500,50", "Приказ № 54"}},
        {"trud", {{"dattr", from}, {"vidkadr", QStringLiteral("Прием")}, {"sveper", QStringLiteral("Принята в отдел кадров")},
                  {"osnov", QStringLiteral("Приказ")}, {"nomerdok", QStringLiteral("27-к")}, {"datadok", to}},
         {"№пп", "Дата", "Мероприятие", "Сведения о приёме на работу, переводе, увольнении", "Основание записи"},
         {"1", "13.01.2025", "Прием", "Принята в отдел кадров", "Приказ № 27-к от 22.01.2025"}},
        {"spsovme", {{"sovdol", QStringLiteral("Кассир")}, {"per1", from}, {"sumdop", 1200.0}, {"nom", QStringLiteral("5")}},
         {"№пп", "Совмещаемая должность", "Период", "Доплата, руб.", "№ документа", "Дата документа"},
         {"1", "Кассир", "с 13.01.2025 по   .  .    ", "1200,00", "5", "  .  .    "}},
        {"spsovmest", {{"vid", QStringLiteral("Внешнее")}, {"spod", QStringLiteral("Бухгалтерия")}, {"dol", QStringLiteral("Кассир")},
                       {"stav", 0.25}, {"per1", from}, {"per2", to}, {"npri", QStringLiteral("12-к")}, {"dapri", from}},
         {"№пп", "Вид совместительства", "Подразделение", "Должность", "Ставка", "Период", "Приказ"},
         {"1", "Внешнее", "Бухгалтерия", "Кассир", "0,25", "с 13.01.2025 по 22.01.2025", "№ 12-к от 13.01.2025"}},
        {"progul", {{"sdat", from}, {"podat", from}, {"koldn", 1.0}, {"prim", QStringLiteral("Без уважительной причины")}},
         {"№пп", "Период", "Дней", "Примечание"}, {"1", "с 13.01.2025 по 13.01.2025", "1", "Без уважительной причины"}},
        {"bol", {{"dat1", from}, {"dat2", to}, {"koldn", 10.0}, {"vid", QStringLiteral("Заболевание")}},
         {"№пп", "Период", "Дней", "Вид нетрудоспособности", "Примечание"},
         {"1", "с 13.01.2025 по 22.01.2025", "10", "Заболевание", ""}},
        {"lgo", {{"lgo", QStringLiteral("Ветеран труда")}, {"nom", QStringLiteral("АБ 123")}, {"dv", to}, {"osn", QStringLiteral("Удостоверение")}},
         {"№пп", "Льгота", "№ документа", "Дата выдачи", "Основание"},
         {"1", "Ветеран труда", "АБ 123", "22.01.2025", "Удостоверение"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // A new table under the name, with the one row added below, so the second row of the
        // document is the record of this case.
        data::WorkTable& table = workspace.put(data::makeWorkTable(data::declaredTable(QString::fromLatin1(c.table))));
        std::map<QString, QVariant> row = c.row;
        row["nn"] = 1;
        row["nn1"] = 1;
        table.append(row);
        // The loop prints several lists in one test; without this the comparison with a single
        // path would fail from the second one on.
        opened.clear();
        hr_documents::ListContext ctx = context(1);
        const data::Status made = hr_documents::printSectionList(ctx, QString::fromLatin1(c.table), ListScope::OneEmployee, oof());
        ASSERT_TRUE(made) << made.message().toStdString();
        // These lists are named after their tables.
        ASSERT_EQ(opened, QStringList{written(c.table)});
        QString error;
        auto doc = testing_support::readWrittenDocument(opened.front(), &error);
        ASSERT_TRUE(doc) << error.toStdString();
        // The heading and the data of one employee.
        ASSERT_EQ(doc->tableCount(), 2);
        // Settles the number of columns before the loop reads them.
        ASSERT_EQ(doc->columnCount(2, 1), static_cast<int>(c.headers.size()));
        for (size_t k = 0; k < c.headers.size(); ++k) {
            const int column = static_cast<int>(k) + 1;
            EXPECT_EQ(doc->cellText(2, column, 1), c.headers[k]) << "column " << column;
            EXPECT_EQ(doc->cellText(2, column, 2), c.cells[k]) << "column " << column;
        }
    }
}

TEST_P(WrittenSectionList, OfficeSuiteShowsTheList)
{
    SHTATORIA_REQUIRE_OFFICE();
    hr_documents::ListContext ctx = context(1);
    // The fixture's people are used again, here to see that the rendered page shows the right
    // ones.
    ASSERT_TRUE(hr_documents::printSectionList(ctx, u"semja", ListScope::AllEmployees, oof()));
    QTemporaryDir out;
    const auto shown = testing_support::renderWithOffice(written("semja"), out.path());
    ASSERT_TRUE(shown.converted) << shown.failure.toStdString();
    // Both headings, two column headers, and a value from each employee's rows.
    for (const char* text : {"Состав семьи сотрудника: Иванов Анна Петровна", "Состав семьи сотрудника: Белова Анна Петровна",
                             "Фамилия", "Должность", "07.05.2010", "31.12.1980", "инженер"})
        EXPECT_TRUE(shown.text.contains(QString::fromUtf8(text))) << text << "\n" << shown.text.toStdString();
    // The surnames of the employees who must stay out and the mark of the deleted rows. The
    // patronymic "Петровна" in the headings does not contain "Петрова", so the search for that
    // surname is not misled.
    for (const char* absent : {"Петрова", "Сидоров", "Кузнецов", "Орлова", "Смирнов", "удаленная"})
        EXPECT_FALSE(shown.text.contains(QString::fromUtf8(absent))) << absent;
}

// The award, penalty and trip lists as the office suite shows them: joined cells without
// stray separators or date pictures where a part is empty, the trip's two dates on two lines.
TEST_P(WrittenSectionList, OfficeSuiteShowsTheOrderSectionLists)
{
    SHTATORIA_REQUIRE_OFFICE();
    const QDate may1(2023, 5, 1), may3(2023, 5, 3);
    // Each record leaves one part of a joined cell empty, and the absent texts are what a careless
    // join would print: ", 03.05.2023" without the number before it, "Прогул," without anything
    // after it.
    const struct {
        const char* id;
        // The file's name without its suffix. It differs from the list's id for koma, whose
        // document is called komm.
        const char* output;
        std::map<QString, QVariant> row;
        std::vector<const char*> shown;
        // ".  ." is the middle of the blank date picture, so finding it means that an empty date
        // was printed. The 5000 stored in summ must not appear, as the award list has no column
        // for it.
        std::vector<const char*> absent;
    } cases[] = {
        {"poosh", "poosh",
         {{"svpoosh", QStringLiteral("За высокие показатели")}, {"vidpoosh", QStringLiteral("Премия")},
          {"ndoc", QStringLiteral("15-п")}, {"summ", 5000}},
         {"Сведения о поощрениях, награждениях сотрудника: Иванов Анна Петровна", "За высокие показатели", "Премия",
          "15-п"},
         {"5000", ".  ."}},
        {"vsiska", "vsiska",
         {{"svvsi", QStringLiteral("О применении взыскания")}, {"vidvsi", QStringLiteral("Выговор")},
          {"datvsi", may3}, {"prich", QStringLiteral("Прогул")}, {"osnov", QStringLiteral("Акт")}},
         {"Сведения о взысканиях сотрудника: Иванов Анна Петровна", "Выговор", "03.05.2023", "Прогул", "Акт"},
         {", 03.05.2023", "Прогул,", ".  ."}},
        {"koma", "komm",
         {{"kuda", QStringLiteral("Тверь")}, {"prikaz", QStringLiteral("8-к")}, {"dapri", may1}, {"sdat", may1},
          {"podat", may3}, {"koldn", 3}},
         {"Сведения о командировках сотрудника: Иванов Анна Петровна", "Тверь", "8-к, 01.05.2023", "01.05.2023",
          "03.05.2023", "Кол-во дней"},
         {".  ."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        data::WorkTable& table = workspace.put(data::makeWorkTable(data::declaredTable(QString::fromLatin1(c.id))));
        std::map<QString, QVariant> row = c.row;
        row["nn"] = 1;
        // Gives the row its number, printed in the first column.
        row["nn1"] = 1;
        table.append(row);
        hr_documents::ListContext ctx = context(1);
        const data::Status made =
            hr_documents::printSectionList(ctx, QString::fromLatin1(c.id), ListScope::OneEmployee, oof());
        ASSERT_TRUE(made) << made.message().toStdString();
        QTemporaryDir out;
        // The folder is made anew for each case, so the rendering of one list cannot be taken for
        // that of the next.
        const auto shown = testing_support::renderWithOffice(written(c.output), out.path());
        ASSERT_TRUE(shown.converted) << shown.failure.toStdString();
        for (const char* text : c.shown)
            EXPECT_TRUE(shown.text.contains(QString::fromUtf8(text))) << text << "\n" << shown.text.toStdString();
        for (const char* text : c.absent)
            EXPECT_FALSE(shown.text.contains(QString::fromUtf8(text))) << text << "\n" << shown.text.toStdString();
    }
}

// A list that fails half way (the second employee's row reads a field the table lacks)
// and one that succeeds both leave the program's employee, pointers and filter as they were.
TEST_P(WrittenSectionList, RunPutsBackWhatItMovedOnEveryWayOut)
{
    // A copy of the real list with one column more, so the failure comes from a cell while the
    // rest behaves as usual.
    hr_documents::ListMember failing = member("semja");
    failing.columns.push_back({QStringLiteral("Сломанная"), {},
                               [](const hr_documents::ListRecord& r, int) {
                                   // The row of employee 1 gives an empty text and passes. The
                                   // failure strikes at employee 8, after the run has already
                                   // moved the program's pointers and the filter.
                                   return r.whole(u"nn") == QStringLiteral("8") ? r.stored(u"nosuch") : QString();
                               },
                               {}, 20});
    // The added column needs a separator; without it the list could be refused for its widths
    // before a cell is read.
    failing.separatorShifts.push_back(0);
    // An older list stays as it was, unopened.
    QDir().mkpath(home.filePath(QStringLiteral("shabl")));
    QFile older(written("semja"));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older list");
    // Closing writes the text to disk, so that it is there when the list is printed.
    older.close();

    data::WorkTable& vade = workspace.table(u"vade");
    data::WorkTable& semja = workspace.table(u"semja");
    const int sectionRecord = semja.recno();
    // Kept as a copy of the record numbers that the filter shows; a reference would change
    // together with the table and prove nothing.
    const std::vector<int> sectionView = semja.view();
    const struct {
        const char* name;
        const hr_documents::ListMember* member;
        bool succeeds;
    } cases[] = {{"failure at the second employee", &failing, false}, {"success", &member("semja"), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        // The context is made anew for each run, while bal1, norga1 and the tables carry over from
        // the first run to the second.
        hr_documents::ListContext ctx = context(1);
        const data::Status made = hr_documents::printSectionList(ctx, *c.member, ListScope::AllEmployees, oof());
        EXPECT_EQ(made.ok(), c.succeeds) << made.message().toStdString();
        // The position from SetUp, although the list went through the employees.
        EXPECT_EQ(vade.recno(), 1);
        EXPECT_EQ(bal1, 1);
        EXPECT_EQ(norga1, QStringLiteral("Иванов Анна Петровна"));
        // Position and view are checked apart: a filter could be restored with the table left on
        // another row.
        EXPECT_EQ(semja.recno(), sectionRecord);
        EXPECT_EQ(semja.view(), sectionView);
        if (!c.succeeds) {
            // The message names the field that was not found, so the cause can be traced.
            EXPECT_TRUE(made.message().contains(QStringLiteral("nosuch")));
            EXPECT_TRUE(opened.isEmpty());
            QFile kept(written("semja"));
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            // The file of the earlier list is unchanged byte for byte, so a failed run does not
            // begin by emptying it.
            EXPECT_EQ(kept.readAll(), QByteArray("older list"));
        } else {
            EXPECT_EQ(opened.size(), 1);
        }
    }
}

// The lists of the other personal-file sections as each word processor writes them and the
// office suite reads them back: their own headers, joined cells and dates stacked in a cell.
TEST_P(WrittenSectionList, PersonalFileListsShowTheirOwnColumns)
{
    SHTATORIA_REQUIRE_OFFICE();
    data::WorkTable& medk = workspace.put(data::makeWorkTable(data::declaredTable(u"medk")));
    // Some of the dates that are stacked in one cell are set and some are not, so the expected
    // text shows both on separate lines.
    medk.append({{"nn", 1}, {"nn1", 1}, {"datt2", QDate(2022, 2, 1)}, {"datt3", QDate(2022, 2, 3)},
                 {"nark", QDate(2025, 7, 9)}, {"zak", true}, {"nomer", QStringLiteral("ЛМК-77")}});
    data::WorkTable& medob = workspace.put(data::makeWorkTable(data::declaredTable(u"medob")));
    // The series is stored with a leading space, which the joined cell must drop: "АБ 123,
    // 30.04.2026".
    medob.append({{"nn", 1}, {"nn1", 1}, {"medob", QStringLiteral("Периодический осмотр ")},
                  {"sernom", QStringLiteral(" АБ 123")}, {"srokdsp", QDate(2026, 4, 30)}});
    data::WorkTable& intb = workspace.put(data::makeWorkTable(data::declaredTable(u"intb")));
    // Has no date of the next briefing, so that cell shows the blank picture.
    intb.append({{"nn", 1}, {"nn1", 1}, {"svintb", QStringLiteral("Вводный инструктаж")}, {"datpro", QDate(2024, 1, 10)}});
    const bool office = oof() == 1;
    const struct {
        const char* member;
        ListScope scope;
        int columns;
        // Just the columns worth checking, as pairs of the column from 1 and its text; the number
        // of columns is checked on its own.
        std::vector<std::pair<int, QString>> header;  // column, text
        std::vector<std::pair<int, QString>> firstRow;
    } cases[] = {
        {"medk", ListScope::OneEmployee, 10,
         {{1, QStringLiteral("№пп")}, {4, office ? QStringLiteral("Флюорография") : QStringLiteral("Флюорогр.")}},
         {{2, QStringLiteral("01.02.2022\n03.02.2022\n  .  .    ")},
          {9, QStringLiteral("09.07.2025\n  .  .    \n  .  .    ")}}},
        {"medk", ListScope::AllEmployees, 10, {{1, office ? QStringLiteral("№пп") : QStringLiteral("№ пп")}}, {}},
        {"medob", ListScope::OneEmployee, 6, {{6, QStringLiteral("Серия, №, срок действия справки")}},
         {{6, QStringLiteral("АБ 123, 30.04.2026")}}},
        {"intb", ListScope::OneEmployee, 4,
         {{4, office ? QStringLiteral("Дата следующего проведения") : QStringLiteral("Дата след. проведения")}},
         {{3, QStringLiteral("10.01.2024")}, {4, QStringLiteral("  .  .    ")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + (c.scope == ListScope::OneEmployee ? " one" : " all"));
        hr_documents::ListContext ctx = context(1);
        const data::Status made = hr_documents::printSectionList(ctx, QString::fromLatin1(c.member), c.scope, oof());
        ASSERT_TRUE(made) << made.message().toStdString();
        QString error;
        // The second run of medk writes over the file of the first, so each document is read right
        // after it is printed.
        auto doc = testing_support::readWrittenDocument(written(c.member), &error);
        ASSERT_TRUE(doc) << error.toStdString();
        EXPECT_EQ(doc->columnCount(2, 1), c.columns);
        for (const auto& [col, text] : c.header)
            EXPECT_EQ(doc->cellText(2, col, 1), text) << col;
        // Row 2 is the employee's first record, below the header.
        for (const auto& [col, text] : c.firstRow)
            EXPECT_EQ(doc->cellText(2, col, 2), text) << col;
    }
    QTemporaryDir out;
    // Renders the last list printed, whose file still lies in the temporary folder.
    const auto shown = testing_support::renderWithOffice(written("intb"), out.path());
    ASSERT_TRUE(shown.converted) << shown.failure.toStdString();
    for (const char* text : {"Сведения об инструктажах по технике", "Вводный инструктаж", "10.01.2024"})
        EXPECT_TRUE(shown.text.contains(QString::fromUtf8(text))) << text << "\n" << shown.text.toStdString();
}

// The same two settings and names as for the vacation list, so a filter on Office or Word picks
// the tests of both fixtures.
INSTANTIATE_TEST_SUITE_P(BothWordProcessors, WrittenSectionList, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& p) { return p.param == 1 ? "Office" : "Word"; });

}  // namespace
