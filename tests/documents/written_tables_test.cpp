/*
 * Checks that text deflated ahead of time comes back byte for byte once it has been written into a
 * zip package. Tables are added to WrittenTables in order, the main part is built from text
 * holding numbered marks, and mainPart gives a source that puts each table in place of its mark.
 * That source goes through writePackage and readPackage, and the archive's own record of the entry
 * is checked against the bytes read. The last test sends DeflatedText, which takes its pieces
 * first and its head at the end, along the same way.
 */
#include "documents/engine/deflated_blocks.h"
#include "documents/engine/package.h"
#include "documents/engine/written_tables.h"

#include <gtest/gtest.h>
#include <zip.h>
#include <zlib.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using documents::engine::Package;
using documents::engine::PartSource;
using documents::engine::WrittenTables;

// The number is the table's place in the order of adding, counted from zero.
std::string mark(size_t number)
{
    return std::string("<") + WrittenTables::markName() + " n=\"" + std::to_string(number) + "\"/>";
}

// Text that deflates poorly, so that its stream spans several pieces.
std::string noise(size_t size, unsigned seed)
{
    std::string text;
    text.reserve(size);
    for (size_t i = 0; i < size; ++i) {
        // Unsigned arithmetic wraps round by definition, so a seed gives the same text on every
        // run. The characters go from '!' to 'z' and include '<' and '&', so the result is not
        // well-formed XML; the tests compare bytes and never parse it.
        seed = seed * 1103515245u + 12345u;
        text += static_cast<char>('!' + (seed >> 16) % 90);
    }
    return text;
}

struct Table {
    std::string text;
    // No value means that the table begins a new run, while an empty text means that it follows
    // the previous table directly.
    std::optional<std::string> between;  // as given when the table was added
};

// A piece of the main part: the document's own text, or the mark of table `table`.
struct Piece {
    std::string text;
    // An index into the case's tables, which is also the number in the mark; -1 marks a piece of
    // the document's own text.
    int table = -1;
};

struct RunCase {
    const char* name;
    std::vector<Table> tables;
    std::vector<Piece> main;
    // The expected answer to whether the source has a deflated form. The text of the part must
    // come out right either way.
    bool deflatedAsItIs;  // the runs go into the package as they were packed
};

std::vector<RunCase> runCases()
{
    const std::string big = noise(3 << 20, 7);
    // Three thousand tables of a kilobyte and a half, with a paragraph between each two:
    // the run goes on over several blocks, which meet inside a table's text.
    RunCase many{"many tables over several blocks", {}, {{"<doc>"}}, true};
    for (int k = 0; k < 3000; ++k) {
        // Only the first table has nothing before it. Each later one announces the same "<p/>"
        // that the main part then really has there, which lets the whole run be used as packed.
        many.tables.push_back({noise(1500, static_cast<unsigned>(k)), k == 0 ? std::nullopt : std::optional<std::string>("<p/>")});
        if (k > 0)
            many.main.push_back({"<p/>"});
        many.main.push_back({"", k});
    }
    many.main.push_back({"</doc>"});
    // The runs go in as packed as long as the marks come in the order of adding and the text
    // before each table matches what was announced. A table added without such text may have
    // anything before it, as "<section>" shows. The last two cases break these conditions, one
    // with another paragraph and one with the marks in the order 2, 0, 1.
    return {
        many,
        {"one run with the text between as packed",
         {{"<t>один</t>", {}}, {"<t>два</t>", "<p/>"}, {"<t>три</t>", ""}},
         {{"<doc>"}, {"", 0}, {"<p/>"}, {"", 1}, {"", 2}, {"</doc>"}},
         true},
        {"a table larger than a piece, an empty one, and tables at both ends",
         {{"<t>a</t>", {}}, {big, "<p>между</p>"}, {"", "<p/>"}, {"<t>z</t>", "<p/>"}},
         {{"", 0}, {"<p>между</p>"}, {"", 1}, {"<p/>"}, {"", 2}, {"<p/>"}, {"", 3}},
         true},
        {"a run that ends where a block ends",
         {{"<t>a</t>", {}}, {big, "<p/>"}},
         {{"<doc>"}, {"", 0}, {"<p/>"}, {"", 1}, {"</doc>"}},
         true},
        {"a table that begins a run of its own",
         {{"<t>один</t>", {}}, {big, {}}, {"<t>три</t>", "<br/>"}},
         {{"<doc><p>начало</p>"}, {"", 0}, {"<section>"}, {"", 1}, {"<br/>"}, {"", 2}, {"</section></doc>"}},
         true},
        {"the text between changed after the table after it was added",
         {{"<t>один</t>", {}}, {big, "<p/>"}, {"<t>три</t>", "<p/>"}},
         {{"<doc>"}, {"", 0}, {"<p>другой</p>"}, {"", 1}, {"<p/>"}, {"", 2}, {"</doc>"}},
         false},
        {"marks before the ones of tables written earlier",
         {{"<t>один</t>", {}}, {big, "<p/>"}, {"<t>три</t>", "<p/>"}},
         {{"<doc>"}, {"", 2}, {"<p/>"}, {"", 0}, {"<p/>"}, {"", 1}, {"</doc>"}},
         false},
    };
}

// The CRC-32 the archive records for its entry `name`, and how the entry is stored.
std::optional<std::pair<quint32, int>> recorded(const QByteArray& zip, const char* name)
{
    zip_error_t error;
    zip_error_init(&error);
    // The zero leaves the buffer with the caller: libzip neither copies nor frees it, so the byte
    // array has to outlive the archive.
    zip_source_t* source = zip_source_buffer_create(zip.constData(), static_cast<zip_uint64_t>(zip.size()), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        // Opening takes over the source only when it succeeds; after a failure it still has to be
        // freed here. A null source is accepted.
        zip_source_free(source);
        return std::nullopt;
    }
    zip_stat_t stat;
    const bool found = zip_stat(archive, name, 0, &stat) == 0;
    // Closes the archive without writing and frees its source. The values needed were already
    // copied into stat.
    zip_discard(archive);
    if (!found)
        return std::nullopt;
    return std::pair(static_cast<quint32>(stat.crc), static_cast<int>(stat.comp_method));
}

// The main part as written into a package and read back, with the CRC the package records
// for it checked against its bytes.
std::optional<QByteArray> throughPackage(const std::shared_ptr<PartSource>& source)
{
    Package package;
    package.setPart(QStringLiteral("mimetype"), QByteArrayLiteral("application/vnd.oasis.opendocument.text"));
    package.setPart(QStringLiteral("content.xml"), source);
    const std::optional<QByteArray> zip = documents::engine::writePackage(package);
    if (!zip)
        return std::nullopt;
    QString error;
    const std::optional<Package> read = documents::engine::readPackage(*zip, &error);
    if (!read) {
        // The ASSERT macros return nothing and so cannot be used in a function with a result. The
        // failure is recorded here and the empty return makes the caller stop.
        ADD_FAILURE() << error.toStdString();
        return std::nullopt;
    }
    const QByteArray part = read->part(QStringLiteral("content.xml"));
    const auto crcAndMethod = recorded(*zip, "content.xml");
    EXPECT_TRUE(crcAndMethod);
    if (crcAndMethod) {
        // Computed anew over the bytes read back, so a wrong checksum recorded for blocks that
        // were deflated separately shows up here.
        EXPECT_EQ(crcAndMethod->first, crc32(0, reinterpret_cast<const Bytef*>(part.constData()),
                                             static_cast<uInt>(part.size())));
        EXPECT_EQ(crcAndMethod->second, ZIP_CM_DEFLATE);
    }
    // OpenDocument wants the mimetype entry uncompressed. If the entry is missing, the method
    // becomes -1 and the comparison fails as well.
    EXPECT_EQ(recorded(*zip, "mimetype").value_or(std::pair(0u, -1)).second, ZIP_CM_STORE);
    return part;
}

TEST(WrittenTables, MainPartHoldsEveryTableInItsPlace)
{
    for (const RunCase& c : runCases()) {
        SCOPED_TRACE(c.name);
        WrittenTables tables;
        for (const Table& t : c.tables)
            tables.add(t.text, t.between ? std::optional<std::string_view>(*t.between) : std::nullopt);
        std::string text, expected;
        for (const Piece& p : c.main) {
            // Both texts grow from the same pieces: one gets the mark, the other the table's text
            // that has to replace it.
            text += p.table >= 0 ? mark(static_cast<size_t>(p.table)) : p.text;
            expected += p.table >= 0 ? c.tables[static_cast<size_t>(p.table)].text : p.text;
        }
        const std::shared_ptr<PartSource> source = tables.mainPart(QByteArray::fromStdString(text));
        EXPECT_EQ(source->size(), static_cast<qint64>(expected.size()));
        EXPECT_EQ(source->deflated().has_value(), c.deflatedAsItIs);
        // Writing must not use the source up, so the same one goes into a second package and has
        // to give the same bytes.
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE(time == 1 ? "first package" : "the same part again");
            const std::optional<QByteArray> part = throughPackage(source);
            ASSERT_TRUE(part);
            EXPECT_EQ(part->size(), static_cast<qsizetype>(expected.size()));
            // Compared inside EXPECT_TRUE, so a mismatch does not print several megabytes of text.
            EXPECT_TRUE(*part == QByteArray::fromStdString(expected));
        }
    }
}

TEST(WrittenTables, TablesAddedAfterTheMainPartWasMadeGoInToo)
{
    WrittenTables tables;
    tables.add("<t>один</t>");
    tables.add("<t>два</t>", std::string_view("<p/>"));
    const std::string first = "<doc>" + mark(0) + "<p/>" + mark(1);
    ASSERT_TRUE(throughPackage(tables.mainPart(QByteArray::fromStdString(first + "</doc>"))));
    // Numbering goes on after a main part has been made: these two become tables 2 and 3. The last
    // is empty with nothing before it, so its mark simply vanishes from the result.
    tables.add("<t>три</t>", std::string_view("<p/>"));
    tables.add("", std::string_view(""));
    const std::optional<QByteArray> part =
        throughPackage(tables.mainPart(QByteArray::fromStdString(first + "<p/>" + mark(2) + mark(3) + "</doc>")));
    ASSERT_TRUE(part);
    EXPECT_EQ(part->toStdString(), "<doc><t>один</t><p/><t>два</t><p/><t>три</t></doc>");
}

// A part deflated as its text comes, with a head put before it at the end, as a sheet
// is written: the package holds the head and the pieces in order, whatever the blocks.
TEST(DeflatedText, PackageHoldsTheHeadAndThePiecesInOrder)
{
    // The extra 12345 bytes keep the length from being a whole number of mebibytes, so the text
    // ends partway through one.
    const std::string big = noise((3 << 20) + 12345, 3);
    struct Case {
        const char* name;
        std::vector<std::string> pieces;
        std::string head;
    };
    std::vector<std::string> small;  // a row at a time, over several blocks
    // The last row is shorter than the others: 3158073 bytes make 4511 rows of 700 and one of 373,
    // which substr cuts off by itself.
    for (size_t at = 0; at < big.size(); at += 700)
        small.push_back(big.substr(at, 700));
    const std::vector<Case> cases{
        {"nothing at all", {}, ""},
        {"a head only", {}, "<head/>"},
        {"pieces over several blocks after a head", small, "<worksheet><dimension ref=\"A1:J9\"/>"},
        {"one piece of exactly a block", {std::string(1 << 20, 'x')}, "<h>"},
        {"one piece larger than the blocks, no head", {big}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto text = std::make_shared<documents::engine::DeflatedText>();
        // The head comes first in the expected text although it is handed over last, in finish.
        std::string expected = c.head;
        for (const std::string& piece : c.pieces) {
            text->append(QByteArrayView(piece.data(), static_cast<qsizetype>(piece.size())));
            expected += piece;
        }
        // Called once after the last piece and before the size is read or the part is packed. The
        // size counts the bytes before deflating, head included.
        text->finish(QByteArrayView(c.head.data(), static_cast<qsizetype>(c.head.size())));
        EXPECT_EQ(text->size(), static_cast<qint64>(expected.size()));
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE(time == 1 ? "first package" : "the same part again");
            const std::optional<QByteArray> part = throughPackage(text);
            ASSERT_TRUE(part);
            EXPECT_EQ(part->size(), static_cast<qsizetype>(expected.size()));
            EXPECT_TRUE(*part == QByteArray::fromStdString(expected));
        }
    }
}

}  // namespace
