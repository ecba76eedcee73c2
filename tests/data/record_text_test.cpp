#include "data/work/record_text.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

using data::ColumnDef;
using data::ColumnKind;
using data::TableDef;

const TableDef& sample()
{
    static const TableDef table{"sample",
                                {{"nono", ColumnKind::Integer},
                                 {"family", ColumnKind::Text, 40},
                                 {"okl", ColumnKind::Number, 15, 2},
                                 {"dattru0", ColumnKind::DateText},
                                 {"his", ColumnKind::Logical},
                                 {"pdf10", ColumnKind::Binary}},
                                "nono"};
    return table;
}

// The values of a record as the driver hands it over: as UTF-16, or as the server's UTF-8
// bytes; both must read alike.
std::vector<std::optional<std::vector<QVariant>>> bothForms(const char16_t* record, const data::TableDef& table)
{
    const QString text = QString::fromUtf16(record);
    const QByteArray utf8 = text.toUtf8();
    return {data::recordValues(QStringView(text), table), data::recordValues(QByteArrayView(utf8), table)};
}

// The server quotes a field that is empty or holds a quote, a backslash, a parenthesis, a
// comma or a blank, and doubles the quotes and backslashes inside.
TEST(RecordText, EveryFieldReadsAsTheServerWroteIt)
{
    struct Case {
        const char16_t* record;
        qint64 nono;
        const char16_t* family;
        double okl;
        QDate hired;
        bool his;
        QByteArray pdf;
    };
    const Case cases[] = {
        {u"(1,Иванова,1234.50,05.03.2024,1,)", 1, u"Иванова", 1234.5, QDate(2024, 3, 5), true, {}},
        {u"(2,\"  Ёжиков, Пётр (ст.) \",0.00,\"\",0,\"\\\\x00ff41\")", 2, u"Ёжиков, Пётр (ст.)", 0, {}, false,
         QByteArray("\x00\xff" "A", 3)},
        {u"(3,\"say \"\"hi\"\" \\\\ back\",-12.25,\"  .  .    \",,)", 3, u"say \"hi\" \\ back", -12.25, {}, false, {}},
        {u"(,,,,,)", 0, u"", 0, {}, false, {}},
        {u"(9000000000,\"\",1e3,31.02.2024,t,\"\\\\x\")", 9000000000LL, u"", 1000, {}, true, {}},
        // Characters of three and four bytes in UTF-8 (the last a pair of UTF-16 units), and
        // blanks beyond ASCII, which go as QString::trimmed takes them off.
        {u"(4,\"\u00a0€ 𝄞 Ж\u3000\",7,\" 01.12.2025\",false,)", 4, u"€ 𝄞 Ж", 7, QDate(2025, 12, 1), false, {}},
        {u"(-5,\"\\\\𝄞\"\"ё\"\"\",12.5,1.2.2020,f,)", -5, u"\\𝄞\"ё\"", 12.5, QDate(2020, 2, 1), false, {}},
    };
    for (const Case& c : cases)
        for (const auto& row : bothForms(c.record, sample())) {
            SCOPED_TRACE(QString::fromUtf16(c.record).toStdString());
            ASSERT_TRUE(row);
            ASSERT_EQ(row->size(), 6u);
            EXPECT_EQ((*row)[0].toLongLong(), c.nono);
            EXPECT_EQ((*row)[1].toString(), QString::fromUtf16(c.family));
            EXPECT_DOUBLE_EQ((*row)[2].toDouble(), c.okl);
            EXPECT_EQ((*row)[3].toDate(), c.hired);
            EXPECT_EQ((*row)[4].toBool(), c.his);
            EXPECT_EQ((*row)[5].toByteArray(), c.pdf);
        }
}

// Numbers read as the nearest double to the decimal the server wrote (here as the compiler
// reads the same literal), whichever way the reader takes: by hand for the short plain ones,
// through the library for longer ones and other forms.
TEST(RecordText, NumbersReadAsTheNearestDouble)
{
    const struct {
        const char16_t* okl;
        double value;
    } numbers[] = {
        {u"0.1", 0.1},
        {u"0.3", 0.3},
        {u"2.675", 2.675},
        {u"-12.25", -12.25},
        {u"00012.50", 12.5},
        {u"123456789012.34", 123456789012.34},
        {u"999999999999999", 999999999999999.0},
        {u"9999999999999999", 9999999999999999.0},
        {u"1234567.123456789", 1234567.123456789},
        {u"1.7976931348623157e308", 1.7976931348623157e308},
        {u"-2.5e-3", -2.5e-3},
    };
    for (const auto& n : numbers) {
        const QString record = QStringLiteral("(1,,%1,,0,)").arg(QString::fromUtf16(n.okl));
        SCOPED_TRACE(record.toStdString());
        for (const auto& row : bothForms(reinterpret_cast<const char16_t*>(record.utf16()), sample())) {
            ASSERT_TRUE(row);
            EXPECT_EQ((*row)[2].toDouble(), n.value);
        }
    }
    const QString negativeZero = QStringLiteral("(-0,,-0.00,,0,)");
    for (const auto& row : bothForms(reinterpret_cast<const char16_t*>(negativeZero.utf16()), sample())) {
        ASSERT_TRUE(row);
        EXPECT_EQ((*row)[0].toLongLong(), 0);
        EXPECT_TRUE(std::signbit((*row)[2].toDouble()));
    }
    const struct {
        const char16_t* nono;
        qint64 value;
    } wholes[] = {{u"-9223372036854775808", std::numeric_limits<qint64>::min()},
                  {u"123456789012345", 123456789012345LL},
                  {u"1234567890123456", 1234567890123456LL},
                  {u"42.00", 42},
                  {u"-7.9", -7}};
    for (const auto& n : wholes) {
        const QString record = QStringLiteral("(%1,,0,,0,)").arg(QString::fromUtf16(n.nono));
        SCOPED_TRACE(record.toStdString());
        for (const auto& row : bothForms(reinterpret_cast<const char16_t*>(record.utf16()), sample())) {
            ASSERT_TRUE(row);
            EXPECT_EQ((*row)[0].toLongLong(), n.value);
        }
    }
}

TEST(RecordText, ATextThatIsNoRecordOfTheTableIsRefused)
{
    for (const char16_t* bad : {u"", u"1,a,2,,0,)", u"(1,a,2,,0)", u"(1,a,2,,0,,)", u"(1,\"a,2,,0,)", u"(1,a,2,,0,)x"}) {
        SCOPED_TRACE(QString::fromUtf16(bad).toStdString());
        for (const auto& row : bothForms(bad, sample()))
            EXPECT_FALSE(row);
    }
}

TEST(RecordText, ByteaComesInEitherOutputForm)
{
    EXPECT_EQ(data::byteaBytes(u"\\x"), QByteArray());
    EXPECT_EQ(data::byteaBytes(u"\\x0A1b"), QByteArray("\x0a\x1b"));
    EXPECT_EQ(data::byteaBytes(u"ab\\\\c\\001\\377"), QByteArray("ab\\c\x01\xff"));
    EXPECT_FALSE(data::byteaBytes(u"\\x0"));
    EXPECT_FALSE(data::byteaBytes(u"\\xzz"));
    EXPECT_FALSE(data::byteaBytes(u"a\\9"));
}

}  // namespace
