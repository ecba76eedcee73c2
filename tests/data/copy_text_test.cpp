#include "data/copy_text.h"

#include <gtest/gtest.h>

namespace {

using Fields = std::vector<std::optional<QByteArray>>;

// The rows as pg_restore writes them: tabs between fields, \N for NULL, backslash escapes
// for the characters that would break a line, octal and hex escapes for any byte.
TEST(CopyText, AReadRowHoldsTheValuesAsStored)
{
    const std::pair<QByteArray, Fields> cases[] = {
        {"1\tИванов\t", {QByteArray("1"), QByteArray("Иванов"), QByteArray("")}},
        {"\\N\tx", {std::nullopt, QByteArray("x")}},
        {"a\\tb\\nc\\\\d", {QByteArray("a\tb\nc\\d")}},
        {"\\101\\x42\\x4", {QByteArray("AB\x04")}},
        {"\\\\N", {QByteArray("\\N")}},  // the text \N, not a NULL
        {"", {QByteArray("")}},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(data::copyTextFields(line), expected) << line.toStdString();
}

TEST(CopyText, ByteaIsReadFromItsHexFormOnly)
{
    EXPECT_EQ(data::byteaFromHexText("\\x0001ff"), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(data::byteaFromHexText("\\x"), QByteArray());
    EXPECT_FALSE(data::byteaFromHexText("\\x0g"));
    EXPECT_FALSE(data::byteaFromHexText("\\001"));  // the escape form
    EXPECT_FALSE(data::byteaFromHexText("\\x123"));
}

// Only a plain COPY of a table's named columns from the input is a header; anything else a
// rewritten archive puts in its place is not.
TEST(CopyText, AHeaderNamesATableAndItsColumnsAndNothingElseIsOne)
{
    const auto header = data::parseCopyHeader(u"COPY public.syslog (dtime0, usr, \"inout\", kl) FROM stdin;");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->table, QStringLiteral("syslog"));
    EXPECT_EQ(header->columns,
              (QStringList{QStringLiteral("dtime0"), QStringLiteral("usr"), QStringLiteral("inout"), QStringLiteral("kl")}));
    const auto quoted = data::parseCopyHeader(u"COPY \"Kadry\".\"VADE\" (\"a\"\"b\") FROM stdin;");
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->table, QStringLiteral("VADE"));
    EXPECT_EQ(quoted->columns, QStringList{QStringLiteral("a\"b")});
    for (const char16_t* line :
         {u"COPY (SELECT 1) TO PROGRAM 'touch /tmp/x';", u"COPY public.syslog (usr) FROM PROGRAM 'id';",
          u"COPY public.syslog (usr) FROM stdin; DROP TABLE vade;", u"COPY public.syslog () FROM stdin;",
          u"COPY public.syslog (usr, ) FROM stdin;", u"COPY public.syslog (usr; kl) FROM stdin;"})
        EXPECT_FALSE(data::parseCopyHeader(line)) << QString::fromUtf16(line).toStdString();
}

}  // namespace
