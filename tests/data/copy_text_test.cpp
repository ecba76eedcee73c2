#include "data/archive/copy_text.h"

#include "data/archive/restore_steps.h"
#include "data/tables/schema.h"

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

// Both forms the server writes binary data in (bytea_output hex or escape), as its own
// reading of them takes them.
TEST(CopyText, ByteaIsReadFromEitherOfTheServersForms)
{
    const std::pair<QByteArray, std::optional<QByteArray>> cases[] = {
        {"\\x0001ff", QByteArray("\x00\x01\xff", 3)},
        {"\\x", QByteArray()},
        {"\\x0g", std::nullopt},
        {"\\x123", std::nullopt},
        {"", QByteArray()},
        {"AB\\\\c", QByteArray("AB\\c")},
        {"\\000\\001\\377\\320\\274", QByteArray("\x00\x01\xff\xd0\xbc", 5)},
        {"\xd0\xbc", QByteArray("\xd0\xbc")},  // a byte as it is
        {"\\400", std::nullopt},              // past a byte
        {"\\01", std::nullopt},
        {"\\n", std::nullopt},
        {"a\\", std::nullopt},
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(data::byteaFromText(text), bytes) << text.toStdString();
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

// What a server in UTF8 stores: well-formed sequences only.
TEST(CopyText, OnlyWellFormedUtf8IsUtf8)
{
    const std::pair<QByteArray, bool> cases[] = {
        {"", true},
        {"Иванов Ёж", true},
        {"\xf0\x9f\x98\x80", true},   // U+1F600, four bytes
        {"\xf4\x8f\xbf\xbf", true},   // U+10FFFF, the last
        {"\xcf\xf0\xe8", false},       // Windows-1251
        {"\xd0", false},                 // cut short
        {"\xd0\x41", false},            // no continuation byte
        {"\xc0\xaf", false},            // overlong '/'
        {"\xe0\x80\xaf", false},       // overlong, three bytes
        {"\xed\xa0\x80", false},       // a surrogate
        {"\xf4\x90\x80\x80", false},  // past U+10FFFF
        {"\xff", false},
    };
    for (const auto& [bytes, utf8] : cases)
        EXPECT_EQ(data::isUtf8(bytes), utf8) << bytes.toHex().toStdString();
}

// A value goes into its column as it is, or is refused with why: the limits of the column's
// server type, worked out from its declaration (NUMERIC(15,2): 13 digits before the point).
TEST(CopyText, AValueIsRefusedWhereItsColumnCannotHoldItAsItIs)
{
    using K = data::ColumnKind;
    const data::TableDef table{"t",
                               {{"txt", K::Text, 5}, {"memo", K::Memo}, {"dt", K::DateText}, {"dtt", K::DateTimeText},
                                {"num", K::Number}, {"n31", K::Number, 3, 1}, {"id", K::Integer}, {"flag", K::Logical},
                                {"bin", K::Binary}, {"uid", K::Guid}, {"other", K::Integer}},
                               "id"};
    struct Case {
        const char* column;
        std::optional<QByteArray> value;
        const char* fault;  // the end of the refusal, none when taken
    };
    const Case cases[] = {
        {"txt", QByteArray("  Ёжик"), "есть текст длиннее 5 символов"},
        {"txt", QByteArray(" Ёжи "), nullptr},
        {"txt", std::nullopt, nullptr},
        {"txt", QByteArray("a\0b", 3), "есть текст с нулевым символом"},
        {"memo", QByteArray("\xcf\xf0"), "есть текст не в кодировке UTF-8"},
        {"memo", QByteArray(100000, 'x') + "\n\tЖ", nullptr},
        {"dt", QByteArray("31.02.2020"), nullptr},
        {"dt", QByteArray("31.02.2020 "), "есть текст длиннее 10 символов"},
        {"dtt", QByteArray("30.12.2026 13:00:0"), nullptr},
        {"dtt", QByteArray("30.12.2026 13:00:00.0"), "есть текст длиннее 19 символов"},
        {"num", QByteArray("-9999999999999.99"), nullptr},
        {"num", QByteArray("0000012.50"), nullptr},
        {"num", QByteArray("12.500"), nullptr},
        {"num", QByteArray("12"), nullptr},
        {"num", QByteArray("10000000000000"), "число «10000000000000» не помещается (до 15 цифр, из них 2 после запятой)"},
        {"num", QByteArray("1.005"), "не помещается"},
        {"num", QByteArray("abc"), "лежит текст «abc»"},
        {"num", QByteArray("NaN"), "лежит текст"},
        {"num", QByteArray("1e5"), nullptr},
        {"num", QByteArray(" 1"), nullptr},
        {"num", QByteArray("1."), nullptr},
        {"num", QByteArray("1.25e-2"), "не помещается"},
        {"num", QByteArray("1e30"), "число «1e30» не помещается"},
        {"num", QByteArray("0e99999999999"), nullptr},
        {"num", QByteArray("1e"), "лежит текст"},
        {"num", QByteArray("-"), "лежит текст"},
        {"num", QByteArray(""), "лежит текст"},
        {"n31", QByteArray("99.9"), nullptr},
        {"n31", QByteArray("100"), "не помещается"},
        {"id", QByteArray("-9223372036854775808"), nullptr},
        {"id", QByteArray("9223372036854775808"), "число «9223372036854775808» не целое или больше 64 бит"},
        {"id", QByteArray("1.0"), "число «1.0» не целое"},
        {"id", QByteArray("1e3"), "не целое"},
        {"id", QByteArray("12a"), "лежит текст «12a»"},
        {"id", QByteArray("100000000000000000000"), "не целое или больше 64 бит"},
        {"id", std::nullopt, "нет значения ключа строки"},
        {"other", std::nullopt, nullptr},
        {"flag", QByteArray("1"), nullptr},
        {"flag", QByteArray("0"), nullptr},
        // A mark is 0 or 1: the program writes nothing else there.
        {"flag", QByteArray("-32768"), "значение «-32768» не отметка"},
        {"flag", QByteArray("32768"), "не отметка"},
        {"flag", QByteArray("99999"), "значение «99999» не отметка"},
        {"flag", QByteArray("1.5"), "не отметка"},
        {"txt", QByteArray("\xEF\xBB\xBFЁж"), "есть текст, начинающийся с невидимого символа (код 65279)"},
        {"memo", QByteArray("Ёж\xEF\xBB\xBF"), nullptr},
        {"txt", QByteArray("Ё\xEF\xBF\xBFж"), "есть текст с недопустимым символом (код 65535)"},
        {"memo", QByteArray("Ёж\xEF\xBF\xBE"), "есть текст с недопустимым символом (код 65534)"},
        {"txt", QByteArray("\xEF\xBF\xBD"), nullptr},
        {"bin", QByteArray("\\x00ff"), nullptr},
        {"bin", QByteArray("\\001"), nullptr},
        {"bin", QByteArray("\\9"), "повреждены двоичные данные"},
        {"uid", QByteArray("0f8fad5b-d9cb-469f-a165-70867728950e"), nullptr},
        {"uid", QByteArray("0F8FAD5B-D9CB-469F-A165-70867728950E"), nullptr},
        {"uid", QByteArray("0f8fad5bd9cb469fa16570867728950e"), "не идентификатор"},
    };
    for (const Case& c : cases) {
        const QString fault =
            data::restore_detail::valueFault(table, *table.column(QString::fromLatin1(c.column)), c.value);
        const std::string seen = std::string(c.column) + " " + (c.value ? c.value->left(40).toStdString() : "NULL");
        if (!c.fault) {
            EXPECT_TRUE(fault.isEmpty()) << seen << ": " << fault.toStdString();
            continue;
        }
        EXPECT_TRUE(fault.contains(QStringLiteral("столбце t.%1 ").arg(QString::fromLatin1(c.column))))
            << seen << ": " << fault.toStdString();
        EXPECT_TRUE(fault.contains(QString::fromUtf8(c.fault)))
            << seen << ": " << fault.toStdString();
    }
}

}  // namespace
