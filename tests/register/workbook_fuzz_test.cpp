// Damaged copies of the import fixtures (bytes changed, 512-byte sectors zeroed, files cut
// short), made from fixed seeds, go through the whole import. None may take the program
// down, and none may write a row the user was not shown and asked about first.

#include "data/rows/statements.h"
#include "register/sbase_table.h"
#include "register/workbook_import.h"
#include "register/workbook_reader.h"
#include "register/workbook_rows.h"
#include "shell_test_context.h"
#include "test_databases.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

namespace {

using testing_support::ScratchDatabase;

std::string str(const QString& s) { return s.toStdString(); }

QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(SHTATORIA_SOURCE_DIR "/tests/register/fixtures/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Mutant {
    QByteArray bytes;
    std::string how;
};

// `count` mutants of `original` from `seed`, in turn: one to eight bytes given random
// values, one 512-byte sector zeroed, the file cut at a random length.
std::vector<Mutant> mutants(const QByteArray& original, std::uint32_t seed, int count)
{
    std::mt19937 random(seed);
    const auto below = [&random](qsizetype n) { return static_cast<qsizetype>(random() % static_cast<std::uint32_t>(n)); };
    std::vector<Mutant> out;
    for (int i = 0; i < count; ++i) {
        Mutant m{original, {}};
        switch (i % 3) {
        case 0: {
            const int changes = 1 + static_cast<int>(random() % 8);
            for (int k = 0; k < changes; ++k) {
                const qsizetype at = below(m.bytes.size());
                m.bytes[at] = static_cast<char>(random() & 0xff);
                m.how += "byte " + std::to_string(at) + " ";
            }
            break;
        }
        case 1: {
            const qsizetype sector = below(m.bytes.size() / 512);
            m.bytes.replace(sector * 512, 512, QByteArray(512, '\0'));
            m.how = "sector " + std::to_string(sector) + " zeroed";
            break;
        }
        default: {
            const qsizetype size = below(m.bytes.size());
            m.bytes.truncate(size);
            m.how = "cut at " + std::to_string(size);
        }
        }
        out.push_back(std::move(m));
    }
    return out;
}

int employeeRows(data::Database& db)
{
    data::Connection c = db.connect();
    const auto counted = data::select(c, QStringLiteral("счет строк"), QStringLiteral("SELECT COUNT(*) FROM \"vade\""));
    return counted ? counted.value->valueAt(1, 0).toInt() : -1;
}

TEST(WorkbookFuzz, DamagedWorkbooksAreRefusedOrShownBeforeAnythingIsWritten)
{
    ScratchDatabase scratch(ScratchDatabase::Kind::Sqlite, ScratchDatabase::Contents::Schema);
    ASSERT_TRUE(scratch.error().isEmpty()) << scratch.error().toStdString();
    testing_support::ShellTestContext t(scratch.db());
    const QString file = QDir(t.g.progdir).filePath(QStringLiteral("mutant.xls"));
    const auto write = [&](const QByteArray& bytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size());
    };

    int refused = 0, asked = 0, askedDiffering = 0, written = 0;
    for (const char* name : {"employees.xls", "impossible_date.xls"}) {
        const QByteArray original = fixture(name);
        ASSERT_FALSE(original.isEmpty()) << name;
        write(original);
        const QList<QStringList> originalRows = reg::readWorkbook(file).table.rows;
        ASSERT_FALSE(originalRows.isEmpty()) << name;
        int n = 0;
        for (const Mutant& m : mutants(original, 20261228u + static_cast<std::uint32_t>(qHash(QByteArray(name))), 150)) {
            SCOPED_TRACE(std::string(name) + ": " + m.how);
            write(m.bytes);
            // Every second mutant that reaches the question is loaded, the others declined.
            const bool yes = ++n % 2 == 0;
            t.prompter = ui::ScriptedPrompter();
            t.prompter.answer(yes);
            const int before = employeeRows(scratch.db());
            const reg::LoadResult result = reg::importWorkbook(t.ctx, file);
            const QStringList questions = t.prompter.shown.filter(u"Будет загружено");
            const int added = employeeRows(scratch.db()) - before;
            EXPECT_FALSE(QFile::exists(reg::sbaseFile(t.g.progdir)));
            if (!result.ok()) {
                ++refused;
                EXPECT_FALSE(result.message().isEmpty());
                EXPECT_TRUE(questions.isEmpty()) << str(questions.join(u'\n'));
                EXPECT_EQ(added, 0);
                continue;
            }
            if (questions.isEmpty()) {  // a sheet of titles alone
                EXPECT_EQ(result.employees + result.vacancies, 0);
                EXPECT_EQ(added, 0);
                continue;
            }
            ++asked;
            if (reg::readWorkbook(file).table.rows != originalRows)
                ++askedDiffering;
            ASSERT_EQ(questions.size(), 1);
            if (!yes) {
                EXPECT_TRUE(result.declined);
                EXPECT_EQ(added, 0);
                continue;
            }
            // What was written is what the question announced.
            ++written;
            EXPECT_EQ(added, result.employees + result.vacancies);
            EXPECT_TRUE(questions[0].contains(QStringLiteral(": Будет загружено: %1 ").arg(result.employees)))
                << str(questions[0]);
        }
    }
    std::cout << "mutants refused " << refused << ", shown for confirmation " << asked << " (" << askedDiffering
              << " of them read differently from their original), loaded after yes " << written << "\n";
    // The mutants try both ways out.
    EXPECT_GT(refused, 0);
    EXPECT_GT(askedDiffering, 0);
}

// The record (type and length, then its body) of `type` in `bytes`, searched from the
// start: the offset of its body, or -1.
qsizetype recordBody(const QByteArray& bytes, quint16 type, quint16 length)
{
    const char head[4] = {static_cast<char>(type & 0xff), static_cast<char>(type >> 8),
                          static_cast<char>(length & 0xff), static_cast<char>(length >> 8)};
    const qsizetype at = bytes.indexOf(QByteArray(head, 4));
    return at < 0 ? -1 : at + 4;
}

void put32(QByteArray& bytes, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// Damaged copies of a workbook of 1 000 employees: sectors zeroed, copied over by another
// and filled with noise, a DIMENSION record announcing more rows than the sheet has, an
// SST record announcing more or fewer texts. Each is refused with nothing written or loads
// every one of its 1 000 rows: never a part of them without a word.
TEST(WorkbookFuzz, ADamagedLargeWorkbookLoadsAllItsRowsOrNone)
{
    ScratchDatabase scratch(ScratchDatabase::Kind::Sqlite, ScratchDatabase::Contents::Schema);
    ASSERT_TRUE(scratch.error().isEmpty()) << scratch.error().toStdString();
    testing_support::ShellTestContext t(scratch.db());
    const QString file = QDir(t.g.progdir).filePath(QStringLiteral("mutant.xls"));
    const QByteArray original = fixture("many_employees.xls");
    ASSERT_GT(original.size(), 100 * 512);

    std::vector<Mutant> damaged;
    std::mt19937 random(20261229u);
    const qsizetype sectors = original.size() / 512;
    for (qsizetype k = 1; k < sectors; k += 5) {
        Mutant zeroed{original, "sector " + std::to_string(k) + " zeroed"};
        zeroed.bytes.replace(k * 512, 512, QByteArray(512, '\0'));
        damaged.push_back(std::move(zeroed));
        const qsizetype from = 1 + static_cast<qsizetype>(random() % static_cast<std::uint32_t>(sectors - 1));
        Mutant copied{original, "sector " + std::to_string(k) + " a copy of " + std::to_string(from)};
        copied.bytes.replace(k * 512, 512, original.mid(from * 512, 512));
        damaged.push_back(std::move(copied));
        Mutant noise{original, "sector " + std::to_string(k) + " noise"};
        for (int i = 0; i < 512; ++i)
            noise.bytes[k * 512 + i] = static_cast<char>(random() & 0xff);
        damaged.push_back(std::move(noise));
    }
    const qsizetype dimension = recordBody(original, 0x0200, 14);
    ASSERT_GT(dimension, 0);
    for (const quint32 rows : {1002u, 5000u, 65536u, 70000u, 0x7fffffffu}) {
        Mutant m{original, "DIMENSION of " + std::to_string(rows) + " rows"};
        put32(m.bytes, dimension + 4, rows);
        damaged.push_back(std::move(m));
    }
    const qsizetype sst = original.indexOf(QByteArray("\xfc\x00", 2));
    ASSERT_GT(sst, 0);
    for (const quint32 count : {0u, 3u, 500u, 2000u, 0x7fffffffu}) {
        Mutant m{original, "SST of " + std::to_string(count) + " texts"};
        put32(m.bytes, sst + 4, count);
        put32(m.bytes, sst + 8, count);
        damaged.push_back(std::move(m));
    }

    int refused = 0, whole = 0;
    for (const Mutant& m : damaged) {
        SCOPED_TRACE(m.how);
        {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(m.bytes) == m.bytes.size());
        }
        t.prompter = ui::ScriptedPrompter();
        t.prompter.answer(true);
        const reg::LoadResult result = reg::importWorkbook(t.ctx, file);
        const int added = employeeRows(scratch.db());
        if (!result.ok()) {
            ++refused;
            EXPECT_EQ(added, 0);
            continue;
        }
        ++whole;
        EXPECT_EQ(result.employees + result.vacancies, 1000);
        EXPECT_EQ(added, 1000);
        data::Connection c = scratch.db().connect();
        ASSERT_TRUE(data::exec(c, QStringLiteral("очистка"), QStringLiteral("DELETE FROM \"vade\"")).ok());
    }
    std::cout << "damaged copies of 1 000 rows refused " << refused << ", loaded whole " << whole << "\n";
    EXPECT_GT(refused, static_cast<int>(damaged.size()) / 2);
}

// `original` with the 512 bytes at sector `from` of the file written over sector `to`.
QByteArray sectorCopied(const QByteArray& original, qsizetype from, qsizetype to)
{
    QByteArray out = original;
    out.replace(to * 512, 512, original.mid(from * 512, 512));
    return out;
}

QByteArray bitFlipped(const QByteArray& original, qsizetype bit)
{
    QByteArray out = original;
    out[bit / 8] = static_cast<char>(out[bit / 8] ^ (1 << (bit % 8)));
    return out;
}

// The sheet rows below the titles that hold anything, as the import reads them; -1 for a
// workbook the reader refuses.
int rowsHolding(const QString& file)
{
    const reg::SheetRead read = reg::readWorkbook(file);
    if (!read.ok())
        return -1;
    return static_cast<int>(std::count_if(read.table.rows.begin() + 1, read.table.rows.end(),
                                          [](const QStringList& row) { return !reg::isEmptyRow(row); }));
}

void writeFile(const QString& file, const QByteArray& bytes)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size());
}

// Copies of the workbook of 1 000 employees damaged so that whole rows in the middle came
// back empty and the rest loaded: a sector of the cells written over by one that holds
// other rows' cells or ROW records, a record's length changed by one bit. Each is refused
// with nothing written, while genuine sheets whose empty rows stand between their
// employees, among formulas, notes and the rest a sheet may hold, still load every employee.
TEST(WorkbookFuzz, RowsLostInTheMiddleOfTheSheetRefuseTheWorkbook)
{
    ScratchDatabase scratch(ScratchDatabase::Kind::Sqlite, ScratchDatabase::Contents::Schema);
    ASSERT_TRUE(scratch.error().isEmpty()) << scratch.error().toStdString();
    testing_support::ShellTestContext t(scratch.db());
    const QString file = QDir(t.g.progdir).filePath(QStringLiteral("mutant.xls"));
    const QByteArray original = fixture("many_employees.xls");
    ASSERT_GT(original.size(), 200 * 512);

    const struct {
        const char* name;
        int employees;
    } genuine[] = {
        // Rows 1-300 less the 135 the sheet leaves empty (row 5, 40-54, 60-129, 250-298).
        {"empty_rows.xls", 165},
        // Rows 1-120 less 50-89, with formulas, notes, links, merged cells and a second sheet.
        {"formulas_and_notes.xls", 80},
    };
    for (const auto& g : genuine) {
        writeFile(file, fixture(g.name));
        t.prompter = ui::ScriptedPrompter();
        t.prompter.answer(true);
        const reg::LoadResult loaded = reg::importWorkbook(t.ctx, file);
        ASSERT_TRUE(loaded.ok()) << g.name << ": " << str(loaded.message());
        EXPECT_EQ(loaded.employees, g.employees) << g.name;
        EXPECT_EQ(employeeRows(scratch.db()), g.employees) << g.name;
        data::Connection c = scratch.db().connect();
        ASSERT_TRUE(data::exec(c, QStringLiteral("очистка"), QStringLiteral("DELETE FROM \"vade\"")).ok());
    }

    const struct {
        const char* how;
        QByteArray bytes;
    } damaged[] = {
        {"sector 197 a copy of 12: 15 rows came back empty", sectorCopied(original, 12, 197)},
        {"sector 111 a copy of 161: 25 rows", sectorCopied(original, 161, 111)},
        {"sector 202 a copy of 161: 25 rows", sectorCopied(original, 161, 202)},
        {"sector 188 a copy of 38: 106 rows", sectorCopied(original, 38, 188)},
        {"sector 101 a copy of 50: 15 rows", sectorCopied(original, 50, 101)},
        {"an RK record made 2 058 bytes long: 52 rows", bitFlipped(original, 619539)},
        {"bit 822421 flipped: 88 rows", bitFlipped(original, 822421)},
    };
    for (const auto& m : damaged) {
        SCOPED_TRACE(m.how);
        writeFile(file, m.bytes);
        t.prompter = ui::ScriptedPrompter();
        t.prompter.answer(true);
        const reg::LoadResult result = reg::importWorkbook(t.ctx, file);
        EXPECT_FALSE(result.ok()) << result.employees << " employees loaded";
        EXPECT_TRUE(result.message().contains(u"поврежден")) << str(result.message());
        EXPECT_TRUE(t.prompter.shown.filter(u"Будет загружено").isEmpty());
        EXPECT_EQ(employeeRows(scratch.db()), 0);
    }

    // Sectors copied over others and bits flipped anywhere in the file, from fixed seeds:
    // every copy gives all its 1 000 employees or none.
    std::mt19937 random(20261230u);
    const auto below = [&random](qsizetype n) { return static_cast<qsizetype>(random() % static_cast<std::uint32_t>(n)); };
    int refused = 0;
    for (int i = 0; i < 300; ++i) {
        const qsizetype from = below(original.size() / 512), to = below(original.size() / 512);
        const qsizetype bit = below(original.size() * 8);
        const bool copy = i % 2 == 0;
        SCOPED_TRACE(copy ? "sector " + std::to_string(to) + " a copy of " + std::to_string(from)
                          : "bit " + std::to_string(bit) + " flipped");
        writeFile(file, copy ? sectorCopied(original, from, to) : bitFlipped(original, bit));
        const int rows = rowsHolding(file);
        if (rows < 0)
            ++refused;
        else
            EXPECT_EQ(rows, 1000);
    }
    std::cout << "sectors copied and bits flipped: " << refused << " of 300 refused\n";
}

std::uint16_t get16(const QByteArray& b, qsizetype at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
void put16(QByteArray& b, qsizetype at, std::uint16_t value)
{
    b[at] = static_cast<char>(value & 0xff);
    b[at + 1] = static_cast<char>(value >> 8);
}

// A cell record of the first worksheet: where it starts, its length, and the row and the
// columns it gives values (a MULRK or MULBLANK several, side by side).
struct CellRecord {
    qsizetype at;
    std::uint16_t length;
    std::uint16_t row;
    std::uint16_t first;
    std::uint16_t last;
};

// The cell records of the first worksheet of `bytes` in the order the file holds them,
// read straight from the file: the fixture keeps its Workbook stream in sectors that follow
// one another.
std::vector<CellRecord> cellRecords(const QByteArray& bytes)
{
    const QByteArray sheetBof("\x09\x08\x10\x00\x00\x06\x10\x00", 8);
    qsizetype at = bytes.indexOf(sheetBof);
    std::vector<CellRecord> out;
    while (at >= 0 && at + 4 <= bytes.size()) {
        const std::uint16_t type = get16(bytes, at), length = get16(bytes, at + 2);
        if (type == 0x000A)
            return out;
        const auto record = [&](int cells) {
            const std::uint16_t first = get16(bytes, at + 6);
            out.push_back({at, length, get16(bytes, at + 4), first, static_cast<std::uint16_t>(first + cells - 1)});
        };
        switch (type) {
        case 0x00FD: case 0x027E: case 0x0203: case 0x0204: case 0x0201: case 0x0006: case 0x0205: record(1); break;
        case 0x00BD: record((length - 6) / 6); break;  // MULRK
        case 0x00BE: record((length - 6) / 2); break;  // MULBLANK
        default: break;
        }
        at += 4 + length;
    }
    return {};
}

// The rows a workbook gives the import; nothing for one the reader refuses.
std::optional<QList<QStringList>> sheetRows(const QString& file)
{
    const reg::SheetRead read = reg::readWorkbook(file);
    if (!read.ok())
        return std::nullopt;
    return read.table.rows;
}

// Copies of the employees' workbook in which one cell record was written over the next one,
// or one cell took another cell's position, or a column past what its row's ROW record
// gives the row: each is refused, or gives every row as the workbook itself does. Then
// copies in which a cell record was written over the next one of its length and given a
// column of its row that holds no cell: the next cell is lost and the value moved. The
// writers of workbooks put a row's cells in rising column order, so such a copy is refused
// unless its column happens to fall between the cells before and after it; those few cannot
// be told from a genuine row, and are counted.
TEST(WorkbookFuzz, ACellRecordedTwiceOrOutsideItsRowIsRefused)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("mutant.xls"));
    const QByteArray original = fixture("employees.xls");
    writeFile(file, original);
    const std::optional<QList<QStringList>> rows = sheetRows(file);
    ASSERT_TRUE(rows);
    const std::vector<CellRecord> cells = cellRecords(original);
    ASSERT_GT(cells.size(), 100u);

    std::vector<Mutant> damaged;
    for (size_t i = 0; i + 1 < cells.size() && damaged.size() < 100; ++i) {
        const qsizetype from = cells[i].at, to = cells[i + 1].at;
        Mutant m{original, "cell record at " + std::to_string(from) + " copied over the next"};
        const qsizetype size = 4 + get16(original, from + 2);
        m.bytes.replace(to, size, original.mid(from, size));
        damaged.push_back(std::move(m));
    }
    std::mt19937 random(20261231u);
    const auto below = [&random](size_t n) { return static_cast<size_t>(random() % static_cast<std::uint32_t>(n)); };
    for (int i = 0; i < 100; ++i) {
        const qsizetype cell = cells[below(cells.size())].at, other = cells[below(cells.size())].at;
        if (cell == other)
            continue;
        Mutant m{original, "cell at " + std::to_string(cell) + " given the position of " + std::to_string(other)};
        put16(m.bytes, cell + 4, get16(original, other + 4));
        put16(m.bytes, cell + 6, get16(original, other + 6));
        damaged.push_back(std::move(m));
    }
    for (int i = 0; i < 50; ++i) {
        const qsizetype cell = cells[below(cells.size())].at;
        Mutant m{original, "cell at " + std::to_string(cell) + " moved to column 200"};
        put16(m.bytes, cell + 6, 200);
        damaged.push_back(std::move(m));
    }

    int refused = 0;
    for (const Mutant& m : damaged) {
        SCOPED_TRACE(m.how);
        writeFile(file, m.bytes);
        const std::optional<QList<QStringList>> read = sheetRows(file);
        if (!read)
            ++refused;
        else
            EXPECT_EQ(*read, *rows);
    }
    std::cout << "cells recorded twice or outside their rows: " << refused << " of " << damaged.size()
              << " refused\n";

    // A cell of one column copied over the next record of its length, into a free column.
    int copies = 0, copiesRefused = 0, inOrder = 0;
    for (int tries = 0; copies < 200 && tries < 100000; ++tries) {
        const size_t from = below(cells.size() - 1), over = from + 1;
        const CellRecord& source = cells[from];
        if (source.first != source.last || cells[over].length != source.length)
            continue;
        std::vector<int> freeColumns;
        for (int column = 0; column < 114; ++column)
            if (std::none_of(cells.begin(), cells.end(), [&](const CellRecord& c) {
                    return c.row == source.row && c.first <= column && column <= c.last;
                }))
                freeColumns.push_back(column);
        if (freeColumns.empty())
            continue;
        const int column = freeColumns[below(freeColumns.size())];
        ++copies;
        SCOPED_TRACE("cell record at " + std::to_string(source.at) + " copied over the next, into column "
                     + std::to_string(column));
        QByteArray bytes = original;
        bytes.replace(cells[over].at, 4 + source.length, original.mid(source.at, 4 + source.length));
        put16(bytes, cells[over].at + 6, static_cast<std::uint16_t>(column));
        // Whether the row's cells, the copy in its place, still rise from column to column.
        std::vector<CellRecord> after = cells;
        after[over] = {cells[over].at, source.length, source.row, static_cast<std::uint16_t>(column),
                       static_cast<std::uint16_t>(column)};
        int last = -1;
        bool rising = true;
        for (const CellRecord& c : after)
            if (c.row == source.row) {
                rising = rising && c.first > last;
                last = c.last;
            }
        writeFile(file, bytes);
        const std::optional<QList<QStringList>> read = sheetRows(file);
        if (!read) {
            ++copiesRefused;
            continue;
        }
        EXPECT_TRUE(rising) << "read with a cell lost and a value moved";
        if (rising && *read != *rows)
            ++inOrder;
    }
    ASSERT_EQ(copies, 200);
    std::cout << "cells copied into a free column of their row: " << copiesRefused << " of " << copies
              << " refused, " << inOrder << " in the row's order and read with the value moved\n";
}

// The program's own way to the reader, pointed at the stand-in for the time of a test.
class StandInReader {
public:
    StandInReader() : saved_(qgetenv("SHTATORIA_XLS_READER"))
    {
        qputenv("SHTATORIA_XLS_READER", QByteArray(SHTATORIA_STAND_IN_READER));
    }
    ~StandInReader() { qputenv("SHTATORIA_XLS_READER", saved_); }
    StandInReader(const StandInReader&) = delete;
    StandInReader& operator=(const StandInReader&) = delete;

private:
    QByteArray saved_;
};

TEST(WorkbookFuzz, AReaderThatCrashesOrAnswersBadlyEndsTheImportWithNothingWritten)
{
    ScratchDatabase scratch(ScratchDatabase::Kind::Sqlite, ScratchDatabase::Contents::Schema);
    ASSERT_TRUE(scratch.error().isEmpty()) << scratch.error().toStdString();
    testing_support::ShellTestContext t(scratch.db());
    const StandInReader standIn;
    for (const char* behaviour : {"crash", "fail", "truncated"}) {
        QFile workbook(reg::defaultWorkbook(t.g.progdir));
        ASSERT_TRUE(workbook.open(QIODevice::WriteOnly | QIODevice::Truncate));
        workbook.write(behaviour);
        workbook.close();
        t.prompter = ui::ScriptedPrompter();
        t.prompter.answer(true);
        t.prompter.onForm([](QDialog& d) { d.accept(); });
        reg::runWorkbookImport(t.ctx);  // then Esc on the first form shown again
        ASSERT_EQ(t.prompter.errors.size(), 1) << behaviour;
        EXPECT_TRUE(t.prompter.errors[0].contains(u"поврежден")) << behaviour << ": " << str(t.prompter.errors[0]);
        EXPECT_EQ(t.prompter.forms, (QStringList{QStringLiteral("zagkl"), QStringLiteral("zagkl")})) << behaviour;
        EXPECT_TRUE(t.prompter.shown.filter(u"Будет загружено").isEmpty()) << behaviour;
        EXPECT_FALSE(QFile::exists(reg::sbaseFile(t.g.progdir))) << behaviour;
        EXPECT_EQ(employeeRows(scratch.db()), 0) << behaviour;
    }
    // The stand-in's one well-formed sheet goes through: the path is the program's own.
    QFile workbook(reg::defaultWorkbook(t.g.progdir));
    ASSERT_TRUE(workbook.open(QIODevice::WriteOnly | QIODevice::Truncate));
    workbook.write("sheet");
    workbook.close();
    t.prompter = ui::ScriptedPrompter();
    t.prompter.answer(true);
    const reg::LoadResult loaded = reg::importWorkbook(t.ctx, reg::defaultWorkbook(t.g.progdir));
    ASSERT_TRUE(loaded.ok()) << str(loaded.message());
    EXPECT_EQ(loaded.employees, 1);
    EXPECT_EQ(employeeRows(scratch.db()), 1);
}

}  // namespace
