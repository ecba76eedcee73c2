#include "register/workbook_columns.h"
#include "register/workbook_reader.h"
#include "register/workbook_reader_answer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using reg::ReaderAnswer;

std::string str(const QString& s) { return s.toStdString(); }

// The smallest sheet with content: row 0 holds the column letters as titles and row 1 one
// employee. The codec tests share it, and the byte offsets used further down depend on its first
// cell being the single letter A.
ReaderAnswer twoRows()
{
    ReaderAnswer answer;
    QStringList titles, row(reg::kWorkbookColumnCount);
    for (int c = 0; c < reg::kWorkbookColumnCount; ++c)
        titles << reg::columnLetter(c);
    row[1] = QStringLiteral("Иванова");
    // Index 113 is column DJ, the last one (4 * 26 + 10 = 114, counted from zero). The line break,
    // tab and guillemets show that text in the last cell is neither trimmed nor cut.
    row[113] = QStringLiteral("строка\nи «кавычки»\t");
    answer.rows << titles << row;
    return answer;
}

// ---- the answer the reader hands back ------------------------------------------------------

TEST(ReaderAnswer, EveryKindOfAnswerComesBackAsItWasSent)
{
    ReaderAnswer narrow;
    narrow.kind = ReaderAnswer::Kind::Narrow;
    narrow.columns = 7;
    ReaderAnswer cell;
    cell.kind = ReaderAnswer::Kind::UnreadableCell;
    cell.row = 12;
    cell.column = 113;
    ReaderAnswer locked;
    locked.kind = ReaderAnswer::Kind::Protected;
    // The numbers differ between the answers, so a decoder that mixed up row, column and columns
    // would not compare equal.
    for (const ReaderAnswer& sent : {twoRows(), narrow, cell, locked}) {
        const std::optional<ReaderAnswer> back = reg::decodeReaderAnswer(reg::encodeReaderAnswer(sent));
        ASSERT_TRUE(back.has_value()) << static_cast<int>(sent.kind);
        EXPECT_EQ(*back, sent) << static_cast<int>(sent.kind);
    }
}

// The reader copies a library text's bytes past its blanks: what arrives must be what the
// text decoded and trimmed by Qt would have given, whatever the bytes are.
TEST(ReaderAnswer, ATextCellArrivesAsItsTrimmedTextWhateverItsBytes)
{
    struct Case {
        const char* bytes;
        QString text;
    };
    const Case cases[] = {
        {"", QString()},
        {"   \t\r\n", QString()},
        {"Иванова", QStringLiteral("Иванова")},
        {"  О'Нил  ", QStringLiteral("О'Нил")},
        {"\xC2\xA0Петров\xC2\xA0", QStringLiteral("Петров")},              // no-break spaces
        {"\xE3\x80\x80Приказ \xE2\x84\x96 5\xE2\x80\xA8", QStringLiteral("Приказ № 5")},  // ideographic space, line separator
        {"a\xC2\xA0" "b", QStringLiteral("a\u00A0b")},                      // blanks inside stay
        {"\xEF\xBB\xBFтекст", QStringLiteral("текст")},                   // a byte-order mark in front is dropped
        {"смайл \xF0\x9F\x98\x80", QStringLiteral("смайл 😀")},
        {"плохой \xD0 байт", QStringLiteral("плохой \uFFFD байт")},        // broken bytes: the replacement character
        {"\xC0\xAF", QStringLiteral("\uFFFD\uFFFD")},                    // an overlong form is no slash
        {"\xED\xA0\x80x", QStringLiteral("\uFFFD\uFFFD\uFFFDx")},      // nor is an encoded surrogate a character
    };
    for (const Case& c : cases) {
        // One row is announced, so exactly kWorkbookColumnCount cells must follow. The case under
        // test is column 0 and the loop from 1 fills the rest with empty cells; a shorter row
        // would not decode.
        reg::SheetAnswerWriter out(1);
        out.addTrimmedUtf8(c.bytes);
        for (int column = 1; column < reg::kWorkbookColumnCount; ++column)
            out.addCell(QString());
        const std::optional<ReaderAnswer> back = reg::decodeReaderAnswer(out.take());
        ASSERT_TRUE(back.has_value()) << c.bytes;
        EXPECT_EQ(back->rows.front().front(), c.text) << c.bytes;
        // The second comparison ties the table to Qt itself: the expected text is checked against
        // the literal and against what fromUtf8 and trimmed give for the same bytes.
        EXPECT_EQ(back->rows.front().front(), QString::fromUtf8(c.bytes).trimmed()) << c.bytes;
    }
}

TEST(ReaderAnswer, AnythingButOneWellFormedAnswerIsRefused)
{
    const QByteArray good = reg::encodeReaderAnswer(twoRows());
    // Every answer cut short, and one byte too many.
    for (qsizetype size = 0; size < good.size(); ++size)
        EXPECT_FALSE(reg::decodeReaderAnswer(good.left(size)).has_value()) << size;
    EXPECT_FALSE(reg::decodeReaderAnswer(good + '\0').has_value());

    // Overwrites bytes in place and keeps the total size, so a refusal comes from the changed
    // field and not from a wrong length.
    const auto changed = [&](qsizetype at, const QByteArray& bytes) {
        QByteArray out = good;
        out.replace(at, bytes.size(), bytes);
        return out;
    };
    // Offsets into the encoded sheet: 8 bytes of mark, 1 byte of kind at 8, 4 bytes of row count
    // at 9, 4 bytes of the first cell's length at 13, then its text at 17. A change of the layout
    // must be followed here.
    const qsizetype rowCount = 9, firstLength = 13, firstText = 17;
    // The counts are big-endian: 00 01 00 01 is 65537 rows, and 00 00 00 03 announces three rows
    // where the bytes hold two. Values with zero bytes are given with their length, because a
    // QByteArray made from a bare literal ends at the first zero.
    const std::pair<const char*, QByteArray> cases[] = {
        {"another mark", changed(0, "SHTXLS02")},
        {"an unknown kind", changed(8, "\x09")},
        {"no rows", changed(rowCount, QByteArray("\0\0\0\0", 4))},
        {"more rows than a sheet holds", changed(rowCount, QByteArray("\x00\x01\x00\x01", 4))},
        {"more rows than the bytes hold", changed(rowCount, QByteArray("\x00\x00\x00\x03", 4))},
        {"a cell longer than what is left", changed(firstLength, QByteArray("\x7f\xff\xff\xff", 4))},
        {"a cell that is not UTF-8", changed(firstText, QByteArray("\xff"))},
        {"a narrow sheet as wide as A to DJ",
         [] {
             ReaderAnswer a;
             a.kind = ReaderAnswer::Kind::Narrow;
             // Narrow means fewer columns than A to DJ, so a width equal to the full count is the
             // first value that contradicts the kind.
             a.columns = reg::kWorkbookColumnCount;
             return reg::encodeReaderAnswer(a);
         }()},
        {"a cell past DJ",
         [] {
             ReaderAnswer a;
             a.kind = ReaderAnswer::Kind::UnreadableCell;
             // Columns are counted from zero, so the count itself is the first index past DJ.
             a.column = reg::kWorkbookColumnCount;
             return reg::encodeReaderAnswer(a);
         }()},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(reg::decodeReaderAnswer(bytes).has_value()) << what;
}

// A sheet of thousands of rows is read in parts at once: it comes back whole and in order,
// and one cell that is not UTF-8, wherever it is, refuses all of it.
TEST(ReaderAnswer, AnAnswerOfManyRowsComesBackWholeAndOneBadCellAnywhereRefusesIt)
{
    ReaderAnswer sent = twoRows();
    // Starts at 2 because twoRows already gave rows 0 and 1; r is therefore the index of the row
    // in the answer, and the last is 8999.
    for (int r = 2; r < 9000; ++r) {
        QStringList row(reg::kWorkbookColumnCount);
        row[1] = QStringLiteral("Фамилия%1").arg(r);
        // Appends rather than assigns, since the moving column sometimes lands on the surname: for
        // r = 115, 115 % 114 is 1 and the cell becomes the surname followed by the extra text.
        row[r % reg::kWorkbookColumnCount] += QStringLiteral(" ячейка %1").arg(r);
        sent.rows << row;
    }
    const QByteArray good = reg::encodeReaderAnswer(sent);
    const std::optional<ReaderAnswer> back = reg::decodeReaderAnswer(good);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, sent);

    // The first generated row, one in the middle and the very last, so that the bad cell falls far
    // apart in the sheet. The search finds the right row for 2 as well, because row 2 stands
    // before 20 or 200.
    for (int r : {2, 4500, 8999}) {
        QByteArray bad = good;
        // The first byte of the surname's first letter, where no UTF-8 text has 0xFF.
        bad[bad.indexOf(QStringLiteral("Фамилия%1").arg(r).toUtf8())] = '\xff';
        EXPECT_FALSE(reg::decodeReaderAnswer(bad).has_value()) << r;
    }
    EXPECT_FALSE(reg::decodeReaderAnswer(good.chopped(1)).has_value());
}

// ---- the reader process ----------------------------------------------------------------------

// A workbook for the stand-in reader: its first word says how the reader behaves.
QString standInWorkbook(const QTemporaryDir& dir, const char* behaviour)
{
    const QString path = dir.filePath(QString::fromLatin1(behaviour) + QStringLiteral(".xls"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(behaviour);
    return path;
}

reg::ReaderProcess standIn()
{
    reg::ReaderProcess reader;
    reader.program = QStringLiteral(SHTATORIA_STAND_IN_READER);
    reader.timeLimitMs = 1500;
    reader.outputLimit = 1 << 20;
    return reader;
}

TEST(WorkbookReaderProcess, AReaderThatCrashesHangsOrAnswersBadlyMakesTheFileDamaged)
{
    QTemporaryDir dir;
    const std::pair<const char*, const char*> cases[] = {
        {"crash", "завершилась аварийно"},
        {"hang", "не закончилось за 1 с"},
        {"hang-silent", "не закончилось за 1 с"},
        {"flood", "больше данных"},
        {"fail", "не смогла его прочитать (код 3)"},
        {"garbage", "не является листом книги"},
        {"truncated", "не является листом книги"},
    };
    // Each failure must leave no rows and an error that both calls the file damaged and tells the
    // particular cause.
    for (const auto& [behaviour, told] : cases) {
        QElapsedTimer clock;
        clock.start();
        const reg::SheetRead read = reg::readWorkbook(standInWorkbook(dir, behaviour), standIn());
        // The bound is far above the 1.5 s limit to allow for a slow machine, yet still catches a
        // wait without end.
        EXPECT_LT(clock.elapsed(), 10000) << behaviour;  // stopped, not waited for
        EXPECT_FALSE(read.ok()) << behaviour;
        EXPECT_TRUE(read.table.rows.isEmpty()) << behaviour;
        EXPECT_TRUE(read.error.contains(u"поврежден")) << behaviour << ": " << str(read.error);
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(told))) << behaviour << ": " << str(read.error);
    }
    // The same stand-in's well-formed answer is the sheet.
    const reg::SheetRead sheet = reg::readWorkbook(standInWorkbook(dir, "sheet"), standIn());
    ASSERT_TRUE(sheet.ok()) << str(sheet.error);
    ASSERT_EQ(sheet.table.rows.size(), 2);
    EXPECT_EQ(str(sheet.table.rows[1][1]), "Иванова");
}

TEST(WorkbookReaderProcess, AMissingReaderIsToldAsSuchNotAsADamagedFile)
{
    QTemporaryDir dir;
    reg::ReaderProcess reader = standIn();
    reader.program = dir.filePath(QStringLiteral("no-such-reader"));
    const reg::SheetRead read = reg::readWorkbook(standInWorkbook(dir, "sheet"), reader);
    EXPECT_FALSE(read.ok());
    EXPECT_TRUE(read.error.contains(u"не запускается")) << str(read.error);
    EXPECT_FALSE(read.error.contains(u"поврежден")) << str(read.error);
}

}  // namespace
