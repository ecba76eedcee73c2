#include "data/core/row_block.h"
#include "data/work/work_table.h"

#include <QByteArray>
#include <QDateTime>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using data::FieldKind;
using data::RowBlock;
using data::WorkTable;

namespace {

// Equal in type and value, bit for bit for numbers (a negative zero, a NaN), and alike in
// being null for texts and bytes.
::testing::AssertionResult same(const QVariant& got, const QVariant& want)
{
    if (got.typeId() != want.typeId())
        return ::testing::AssertionFailure() << "type " << got.typeName() << " in place of " << want.typeName();
    bool equal = false;
    switch (want.typeId()) {
    case QMetaType::Double: {
        const double a = got.toDouble(), b = want.toDouble();
        equal = std::memcmp(&a, &b, sizeof a) == 0;
        break;
    }
    case QMetaType::QString:
        equal = got.toString() == want.toString() && got.toString().isNull() == want.toString().isNull();
        break;
    case QMetaType::QByteArray:
        equal = got.toByteArray() == want.toByteArray() && got.toByteArray().isNull() == want.toByteArray().isNull();
        break;
    default: equal = got == want || (!got.isValid() && !want.isValid());
    }
    if (equal)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "value " << got.toString().toStdString() << " in place of "
                                         << want.toString().toStdString();
}

const std::vector<FieldKind> kKinds = {FieldKind::Text,     FieldKind::Number,  FieldKind::Integer, FieldKind::Date,
                                       FieldKind::DateTime, FieldKind::Logical, FieldKind::Binary};

WorkTable everyKind()
{
    std::vector<data::FieldDef> fields;
    for (size_t i = 0; i < kKinds.size(); ++i)
        fields.push_back({QStringLiteral("f%1").arg(i), kKinds[i]});
    return WorkTable(QStringLiteral("kinds"), fields);
}

int column(FieldKind kind) { return static_cast<int>(std::find(kKinds.begin(), kKinds.end(), kind) - kKinds.begin()); }

struct StoredCase {
    const char* name;
    FieldKind kind;
    QVariant value;
};

// Values at the edges of each form, and values of another type than their field's.
std::vector<StoredCase> storedCases()
{
    const QString outsideBasicPlane = QString::fromUtf8("\xF0\x9D\x94\x84 \xF0\x9F\x98\x80 Иван");
    return {
        {"null text", FieldKind::Text, QString()},
        {"empty text", FieldKind::Text, QStringLiteral("")},
        {"Cyrillic text", FieldKind::Text, QStringLiteral("Иванова Анна")},
        {"text outside the basic plane", FieldKind::Text, outsideBasicPlane},
        {"text with a NUL inside", FieldKind::Text, QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))},
        {"text with blanks round it", FieldKind::Text, QStringLiteral("  kept as set  ")},
        {"whole number in a text field", FieldKind::Text, QVariant(42)},
        {"nothing in a text field", FieldKind::Text, QVariant()},
        {"negative zero", FieldKind::Number, -0.0},
        {"largest number", FieldKind::Number, std::numeric_limits<double>::max()},
        {"smallest number", FieldKind::Number, std::numeric_limits<double>::denorm_min()},
        {"infinity", FieldKind::Number, -std::numeric_limits<double>::infinity()},
        {"not a number", FieldKind::Number, std::numeric_limits<double>::quiet_NaN()},
        {"text in a number field", FieldKind::Number, QStringLiteral("12,5")},
        {"nothing in a number field", FieldKind::Number, QVariant()},
        {"lowest integer", FieldKind::Integer, std::numeric_limits<qint64>::min()},
        {"highest integer", FieldKind::Integer, std::numeric_limits<qint64>::max()},
        {"int in an integer field", FieldKind::Integer, QVariant(7)},
        {"empty date", FieldKind::Date, QDate()},
        {"first day of the era", FieldKind::Date, QDate(1, 1, 1)},
        {"day before the era", FieldKind::Date, QDate(-1, 12, 31)},
        {"last day of 9999", FieldKind::Date, QDate(9999, 12, 31)},
        {"far future", FieldKind::Date, QDate(1'000'000, 6, 15)},
        {"date text in a date field", FieldKind::Date, QStringLiteral("01.02.2024")},
        {"empty moment", FieldKind::DateTime, QDateTime()},
        {"moment", FieldKind::DateTime, QDateTime(QDate(2026, 12, 29), QTime(23, 59, 59, 999))},
        {"true", FieldKind::Logical, true},
        {"false", FieldKind::Logical, false},
        {"one in a logical field", FieldKind::Logical, QVariant(qint64{1})},
        {"null bytes", FieldKind::Binary, QByteArray()},
        {"empty bytes", FieldKind::Binary, QByteArray("")},
        {"bytes with zeros", FieldKind::Binary, QByteArray("\0\x01\xff\0", 4)},
    };
}

// Every value comes back as it was stored, whichever way it came in: a whole row, a field
// set in a row already there, or a block of rows appended after loading.
TEST(RowBlock, KeepsEveryValueAsStored)
{
    for (const StoredCase& c : storedCases()) {
        SCOPED_TRACE(c.name);
        const int f = column(c.kind);
        WorkTable t = everyKind();

        std::vector<QVariant> row;
        for (FieldKind k : kKinds)
            row.push_back(data::blankValue(k));
        row[static_cast<size_t>(f)] = c.value;
        t.appendRow(row);
        EXPECT_TRUE(same(t.valueAt(1, f), c.value)) << "whole row";

        t.append();
        t.setValueAt(2, f, c.value);
        EXPECT_TRUE(same(t.valueAt(2, f), c.value)) << "set";

        RowBlock block(kKinds);
        block.appendBlankRow();
        block.appendRow(row);
        t.appendRows(std::move(block));
        EXPECT_TRUE(same(t.valueAt(4, f), c.value)) << "appended block";
        EXPECT_TRUE(same(t.valueAt(3, f), data::blankValue(c.kind))) << "blank row of the block";

        // The other fields of the rows are untouched.
        for (int other = 0; other < t.fieldCount(); ++other) {
            if (other != f) {
                EXPECT_TRUE(same(t.valueAt(2, other), data::blankValue(kKinds[static_cast<size_t>(other)])))
                    << "field " << other;
            }
        }
    }
}

// A text set again, longer or shorter, to null, to another type and back: the row shows
// the last value and its neighbours keep theirs.
TEST(RowBlock, ChangedTextsLeaveTheirNeighboursAlone)
{
    WorkTable t(QStringLiteral("texts"), {{QStringLiteral("t"), FieldKind::Text}});
    for (const char* text : {"ab", "cd", "ef"})
        t.appendRow({QString::fromUtf8(text)});
    const struct {
        QVariant set;
    } steps[] = {{QStringLiteral("a much longer text than before")}, {QStringLiteral("x")}, {QStringLiteral("")},
                 {QString()},
                 {QVariant(42)},
                 {QStringLiteral("yz")},
                 {QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80")}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.set.toString().toStdString());
        t.setValueAt(2, 0, step.set);
        EXPECT_TRUE(same(t.valueAt(2, 0), step.set));
        EXPECT_TRUE(same(t.valueAt(1, 0), QStringLiteral("ab")));
        EXPECT_TRUE(same(t.valueAt(3, 0), QStringLiteral("ef")));
    }
}

// textAt gives the text in place, a null view for a null text, and another value as text.
TEST(RowBlock, TextAtReadsTextsInPlaceAndConvertsTheRest)
{
    WorkTable t = everyKind();
    t.append();
    t.setValueAt(1, column(FieldKind::Integer), qint64{-17});
    t.append();
    t.setValueAt(2, column(FieldKind::Text), QStringLiteral("Петров"));
    t.append();
    t.setValueAt(3, column(FieldKind::Text), 3.5);
    QString spare;
    EXPECT_TRUE(t.textAt(1, column(FieldKind::Text), spare).isNull());
    EXPECT_EQ(t.textAt(1, column(FieldKind::Integer), spare), u"-17");
    EXPECT_EQ(t.textAt(2, column(FieldKind::Text), spare), u"Петров");
    EXPECT_EQ(t.textAt(3, column(FieldKind::Text), spare), u"3.5");
    EXPECT_THROW(t.textAt(1, t.fieldCount(), spare), std::out_of_range);
    EXPECT_THROW(t.valueAt(4, 0), std::out_of_range);

    // An empty text stays empty, not null, in a column that holds no characters at all.
    RowBlock empty({FieldKind::Text});
    empty.addTrimmedUtf8("");
    empty.endRow();
    empty.addText(u"");
    empty.endRow();
    for (size_t r = 0; r < empty.rowCount(); ++r) {
        const QStringView text = empty.text(r, 0, spare);
        EXPECT_TRUE(text.isEmpty() && !text.isNull()) << r;
    }
}

// A text read from the database's bytes is what QString::fromUtf8(bytes).trimmed() makes of
// them: never null, blanks of any kind trimmed, a leading byte order mark dropped, broken
// bytes replaced.
TEST(RowBlock, Utf8TextsReadLikeQString)
{
    const QByteArray cases[] = {
        QByteArray(""),
        QByteArray("   "),
        QByteArray(" Иванов "),
        QByteArray("\t\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\n"),
        QByteArray("\xC2\xA0" "no-break blanks" "\xC2\xA0"),
        QByteArray("\xE3\x80\x80" "ideographic blank"),
        QByteArray("\xEF\xBB\xBF" "after a byte order mark"),
        QByteArray("before a byte order mark " "\xEF\xBB\xBF"),
        QByteArray("\xF0\x9D\x94\x84 outside the basic plane \xF0\x9F\x98\x80"),
        QByteArray("broken \xFF\xFE bytes"),
        QByteArray("cut short \xD0"),
        QByteArray("a\0b", 3),
        // The edges of two-byte characters: the first and the last, a next-line blank, too
        // long a form of one byte, a lead byte without its second, a second without its lead.
        QByteArray("\xC2\x80" "first and last" "\xDF\xBF"),
        QByteArray("\xC2\x85" "next-line blanks" "\xC2\x85"),
        QByteArray("too long \xC0\x80 \xC1\xBF"),
        QByteArray("lead alone \xD0 x"),
        QByteArray("\x80 second alone"),
        // Blanks beyond Latin-1, and the letters next to them in the code table.
        QByteArray("\xE1\x9A\x80" "ogham blanks" "\xE1\x9A\x80"),
        QByteArray("\xE2\x80\x89" "thin blank, ideographic one after" "\xE3\x80\x80"),
        QByteArray("\xC4\x80" "letters by the blanks' edges" "\xE1\x99\xBF"),
        QByteArray("\xC3\xBF" "Latin-1's last letter at both ends" "\xC3\xBF"),
        // The same for three bytes: the first and the last, the dash, quotes and number sign
        // of Russian texts, too long forms, the surrogates and their neighbours, a lead byte
        // cut short or followed by ASCII.
        QByteArray("\xE0\xA0\x80" "first and last" "\xEF\xBF\xBF"),
        QByteArray("\xE2\x84\x96 5 \xE2\x80\x94 \xE2\x80\x9E\xD0\xB0\xE2\x80\x9C"),
        QByteArray("too long \xE0\x80\x80 \xE0\x9F\xBF"),
        QByteArray("surrogates \xED\xA0\x80 \xED\xBF\xBF, around them \xED\x9F\xBF \xEE\x80\x80"),
        QByteArray("cut short \xE2\x84"),
        QByteArray("lead of three \xE2\x41\x41"),
    };
    RowBlock block({FieldKind::Text, FieldKind::Integer});
    for (const QByteArray& bytes : cases) {
        block.addTrimmedUtf8(bytes);
        block.addInteger(static_cast<qint64>(block.rowCount()));
        block.endRow();
    }
    for (size_t r = 0; r < std::size(cases); ++r) {
        SCOPED_TRACE(cases[r].toHex().toStdString());
        EXPECT_TRUE(same(block.value(r, 0), QString::fromUtf8(cases[r]).trimmed()));
        EXPECT_TRUE(same(block.value(r, 1), qint64(r)));
    }
}

// A text given as a view of the block's own characters is copied whole even when the
// characters move to make room for it.
TEST(RowBlock, ATextTakenFromTheBlockItselfSurvivesItsGrowth)
{
    RowBlock block({FieldKind::Text});
    const QString first = QStringLiteral("Иванова Мария Александровна");
    block.addText(first);
    block.endRow();
    QString spare;
    for (int i = 0; i < 2000; ++i) {
        block.addText(block.text(block.rowCount() - 1, 0, spare));
        block.endRow();
    }
    for (size_t r = 0; r < block.rowCount(); r += 250)
        EXPECT_TRUE(same(block.value(r, 0), first)) << r;
    EXPECT_TRUE(same(block.value(block.rowCount() - 1, 0), first));
}

// Pieces read apart join in order, values kept aside moving with their rows; a joined
// block takes rows and changes like any other.
TEST(RowBlock, JoinedPiecesKeepTheirRowsInOrder)
{
    const std::vector<FieldKind> kinds = {FieldKind::Text, FieldKind::Integer};
    auto piece = [&](int from, int to) {
        RowBlock b(kinds);
        for (int n = from; n < to; ++n)
            b.appendRow({QStringLiteral("row %1").arg(n), qint64{n}});
        return b;
    };
    RowBlock first = piece(0, 3), second = piece(3, 5), empty(kinds);
    first.setValue(1, 1, QStringLiteral("aside in the first"));
    second.setValue(0, 1, QVariant(3.25));
    second.setValue(1, 0, QVariant(true));

    RowBlock joined;
    joined.append(std::move(first));
    joined.append(std::move(empty));
    joined.append(std::move(second));
    ASSERT_EQ(joined.rowCount(), 5u);
    const QVariant want[5][2] = {{QStringLiteral("row 0"), qint64{0}},
                                 {QStringLiteral("row 1"), QStringLiteral("aside in the first")},
                                 {QStringLiteral("row 2"), qint64{2}},
                                 {QStringLiteral("row 3"), 3.25},
                                 {true, qint64{4}}};
    for (size_t r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_TRUE(same(joined.value(r, c), want[r][c])) << "row " << r << " column " << c;
    joined.appendRow({QStringLiteral("row 5"), qint64{5}});
    joined.setValue(2, 0, QStringLiteral("a longer text in the first piece"));
    joined.setValue(4, 1, QString());
    EXPECT_TRUE(same(joined.value(5, 0), QStringLiteral("row 5")));
    EXPECT_TRUE(same(joined.value(2, 0), QStringLiteral("a longer text in the first piece")));
    EXPECT_TRUE(same(joined.value(3, 0), QStringLiteral("row 3")));
    EXPECT_TRUE(same(joined.value(4, 1), QString()));
    EXPECT_THROW(joined.value(6, 0), std::out_of_range);
    EXPECT_THROW(joined.append(RowBlock({FieldKind::Integer, FieldKind::Text})), std::invalid_argument);
}

// Deleted rows keep their values, leave the view, and rows appended afterwards follow them.
TEST(RowBlock, DeletedRowsKeepTheirPlaces)
{
    WorkTable t(QStringLiteral("people"), {{QStringLiteral("family"), FieldKind::Text}, {QStringLiteral("nfam"), FieldKind::Integer}});
    RowBlock loaded({FieldKind::Text, FieldKind::Integer});
    for (int n = 1; n <= 3; ++n)
        loaded.appendRow({QStringLiteral("Сотрудник %1").arg(n), qint64{n}});
    t.appendRows(std::move(loaded));
    t.removeAt(2);
    const int added = t.appendRow({QStringLiteral("Новый"), qint64{4}});
    EXPECT_EQ(added, 4);
    EXPECT_TRUE(t.isDeleted(2));
    EXPECT_EQ(t.valueAt(2, 0).toString(), QStringLiteral("Сотрудник 2"));
    EXPECT_EQ(t.view(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(t.valueAt(4, u"family").toString(), QStringLiteral("Новый"));
    t.clear();
    EXPECT_EQ(t.recordCount(), 0);
    t.appendRows(RowBlock({FieldKind::Text, FieldKind::Integer}));
    EXPECT_EQ(t.recordCount(), 0);
    EXPECT_THROW(t.appendRows([] {
        RowBlock other({FieldKind::Integer, FieldKind::Integer});
        other.appendBlankRow();
        return other;
    }()),
                 std::invalid_argument);
}

}  // namespace
