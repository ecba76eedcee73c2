/*
 * Holds valueFault to its verdict on single archived values: an empty string for a value the
 * column accepts, otherwise a Russian reason that names the table and column. The helpers find a
 * declared table and column by name, and the tests run tables of cases through them. Values come
 * in two shapes: the optional bytes of a text dump, where nullopt stands for NULL, and an
 * ArchivedValue that carries SQLite's storage kind beside its payload. The columns come from the
 * program's own declared schema, so a change to the length, precision or kind of a column used
 * here can change the expected reasons.
 */
#include "data/archive/restore_steps.h"
#include "data/tables/schema.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <limits>

#include <optional>

namespace {

// Finds a column by its exact, case-sensitive name. The reference returned points into the
// declared table's own list of columns, so it is good only as long as that table lives.
const data::ColumnDef& column(const char* table, const char* name)
{
    const data::TableDef& t = data::declaredTable(QString::fromLatin1(table));
    for (const data::ColumnDef& c : t.columns)
        if (qstrcmp(c.name, name) == 0)
            return c;
    // ADD_FAILURE marks the test as failed but does not leave the function, so a misspelt name is
    // reported even when the check that follows happens to pass.
    ADD_FAILURE() << table << "." << name << " is not declared";
    // A reference has to be returned after the failure too, and the first column serves; front()
    // needs the table to have at least one column.
    return t.columns.front();
}

// Takes the dump's form of a value. A nullopt and an empty QByteArray are different inputs: NULL
// passes in vade.family, while an empty text in the numeric vade.kl is a fault quoted as «».
QString faultOf(const char* table, const char* name, const std::optional<QByteArray>& text)
{
    return data::restore_detail::valueFault(data::declaredTable(QString::fromLatin1(table)), column(table, name), text);
}

// Counts copies of the string, not bytes. "Щ" takes two bytes in UTF-8, so 254 copies make 508
// bytes and still pass a limit of 254 characters, while one copy more fails.
QByteArray repeated(const char* character, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += character;
    return out;
}

// A value as a text dump holds it: every genuine one passes, each kind of fault is named
// with its column.
TEST(RestoreValue, AGenuineValuePassesAndAFaultIsNamedWithItsColumn)
{
    // Columns of date text are held to their length, not to the calendar: 31.02.2020 passes in
    // vade.datt0, but 01.01.2020 with a blank after it has 11 characters against a limit of 10 and
    // fails.
    const struct {
        const char* what;
        const char* table;
        const char* name;
        // Texts with a zero byte inside are built with an explicit length, since QByteArray made
        // from a bare literal ends at the first zero and the case would test a shorter, valid
        // text.
        std::optional<QByteArray> text;
        const char* fault;  // in the reason; none when the value passes
    } cases[] = {
        {"NULL", "vade", "family", std::nullopt, nullptr},
        {"blanks at the ends", "vade", "family", QByteArray(" пробелы по краям "), nullptr},
        {"254 characters of two bytes", "vade", "family", repeated("Щ", 254), nullptr},
        {"255 characters", "vade", "family", repeated("Щ", 255), "в столбце vade.family есть текст длиннее 254 символов"},
        {"a character of four bytes", "vade", "family", QByteArray("\xF0\x9F\x98\x80"), nullptr},
        {"a NUL", "vade", "family", QByteArray("a\0b", 3), "в столбце vade.family есть текст с нулевым символом"},
        {"a NUL among ten letters", "vade", "family", QByteArray("abc\0efghij", 10), "с нулевым символом"},
        {"a broken sequence after eight letters", "vade", "family", QByteArray("abcdefgh\xC3\x28"), "не в кодировке UTF-8"},
        {"a broken sequence", "vade", "family", QByteArray("\xC3\x28"), "в столбце vade.family есть текст не в кодировке UTF-8"},
        {"a sequence cut off at the end", "vade", "family", QByteArray("Щ\xD0"), "не в кодировке UTF-8"},
        {"past U+10FFFF", "vade", "family", QByteArray("\xF4\x90\x80\x80"), "не в кодировке UTF-8"},
        {"a long text over lines", "vade", "usltrud", repeated("строка\n", 400), nullptr},
        {"a decimal", "vade", "kl", QByteArray("12.50"), nullptr},
        {"a signed whole number with blanks", "vade", "kl", QByteArray(" -7 "), nullptr},
        {"an exponent", "vade", "kl", QByteArray("1e3"), nullptr},
        {"no digit before the point", "vade", "kl", QByteArray(".5"), nullptr},
        {"a word", "vade", "kl", QByteArray("abc"), "в числовом столбце vade.kl лежит текст «abc»"},
        {"nothing", "vade", "kl", QByteArray(""), "в числовом столбце vade.kl лежит текст «»"},
        {"two points", "vade", "kl", QByteArray("1.2.3"), "лежит текст «1.2.3»"},
        {"three decimals", "vade", "kl", QByteArray("0.125"),
         "в столбце vade.kl число «0.125» не помещается (до 15 цифр, из них 2 после запятой)"},
        {"1.005 in a Number(15,2)", "vade", "kl", QByteArray("1.005"),
         "в столбце vade.kl число «1.005» не помещается (до 15 цифр, из них 2 после запятой)"},
        {"a mark", "vade", "his", QByteArray("1"), nullptr},
        {"a Logical 2", "vade", "his", QByteArray("2"), "в столбце vade.his значение «2» не отметка"},
        {"a Logical -1", "vade", "his", QByteArray("-1"), "в столбце vade.his значение «-1» не отметка"},
        {"a whole number", "vade", "ispit", QByteArray("14"), nullptr},
        {"a fraction in a whole-number column", "vade", "ispit", QByteArray("1.5"), "в столбце vade.ispit число «1.5» не целое"},
        {"a date that is no day", "vade", "datt0", QByteArray("31.02.2020"), nullptr},
        {"a date of another shape", "vade", "datt0", QByteArray("2020-01-01"), nullptr},
        {"a date of 11 characters", "vade", "datt0", QByteArray("01.01.2020 "), "в столбце vade.datt0 есть текст длиннее 10 символов"},
        {"a moment with a short second", "vade", "datizm0", QByteArray("30.12.2026 13:00:0"), nullptr},
        {"binary data as the dump codes it", "filesotr", "foto0", QByteArray("\\x00ff"), nullptr},
    };
    for (const auto& c : cases) {
        // Adds the case's label to any failure below; the EXPECT checks let the remaining cases
        // run after one fails.
        SCOPED_TRACE(c.what);
        const QString fault = faultOf(c.table, c.name, c.text);
        // The expected text may be just a fragment of the reason, as it is searched for and not
        // compared whole. Without one the fault must be empty; a null and an empty QString compare
        // equal here.
        if (c.fault)
            EXPECT_TRUE(fault.contains(QString::fromUtf8(c.fault))) << fault.toStdString();
        else
            EXPECT_EQ(fault, QString());
    }
}

// SQLite's storage classes: a number goes anywhere a number may, binary data only into a
// Binary column.
TEST(RestoreValue, BinaryDataGoesOnlyIntoABinaryColumn)
{
    using V = data::restore_detail::ArchivedValue;
    const auto fault = [](const char* table, const char* name, V value) {
        return data::restore_detail::valueFault(data::declaredTable(QString::fromLatin1(table)), column(table, name), value);
    };
    // The length is needed because the first byte is zero; without it the array would be empty.
    const QByteArray bytes("\x00\xFF", 2);
    EXPECT_EQ(fault("filesotr", "foto0", V{V::Kind::Blob, bytes, 0, 0}), QString());
    EXPECT_EQ(fault("vade", "family", V{V::Kind::Blob, bytes, 0, 0}),
              QStringLiteral("в столбце vade.family вместо текста лежат двоичные данные"));
    EXPECT_EQ(fault("vade", "kl", V{V::Kind::Blob, bytes, 0, 0}), QStringLiteral("в столбце vade.kl вместо числа лежат двоичные данные"));
    // The same columns take zeros of a numeric kind, so the refusals above come from the Blob
    // kind.
    EXPECT_EQ(fault("vade", "kl", V{V::Kind::Real, {}, 0, 0}), QString());
    EXPECT_EQ(fault("vade", "his", V{V::Kind::Integer, {}, 0, 0}), QString());
}

// SQLite's numbers are held to what the program could have written on every server: a
// Logical 0 or 1, an Integer a whole number of 64 bits, a Number its digits before the point
// and its two decimals (vade.kl: NUMERIC(15,2), 13 digits before the point; vade.his: SMALLINT;
// vade.ispit: BIGINT).
TEST(RestoreValue, ANumberIsHeldToWhatItsColumnHoldsOnEveryServer)
{
    using V = data::restore_detail::ArchivedValue;
    // Each of these two helpers fills the one member its kind uses and leaves the other payloads
    // empty or zero.
    const auto integer = [](qint64 n) { return V{V::Kind::Integer, {}, n, 0}; };
    const auto real = [](double d) { return V{V::Kind::Real, {}, 0, d}; };
    // Size and form are tested apart. In vade.kl 9999999999999.0 has 13 digits and passes, while
    // 10000000000000 has 14 and does not fit. In vade.ispit 1e20 has no fraction, yet it lies
    // beyond 64 bits (about 9.22e18) and is reported as not whole.
    const struct {
        const char* what;
        const char* name;
        // The kind alone does not decide: a Real 1.0 passes as a mark where 1.5 fails. A Null is
        // refused in the key column nono, though NULL passes in vade.family above.
        V value;
        const char* fault;
    } cases[] = {
        {"a mark", "his", integer(1), nullptr},
        {"no mark", "his", integer(0), nullptr},
        {"a Logical 2", "his", integer(2), "в столбце vade.his значение «2» не отметка"},
        {"a Logical -1", "his", integer(-1), "в столбце vade.his значение «-1» не отметка"},
        {"the largest small number", "his", integer(32767), "не отметка"},
        {"a Logical 99999", "his", integer(99999), "в столбце vade.his значение «99999» не отметка"},
        {"a Logical 1.5", "his", real(1.5), "не отметка"},
        {"a whole real in a Logical", "his", real(1.0), nullptr},
        {"a 20-digit whole number stored as a real", "ispit", real(1e20), "в столбце vade.ispit число «1e+20» не целое"},
        {"a fraction in a whole-number column", "ispit", real(2.5), "не целое"},
        {"the least whole number of 64 bits", "ispit", integer(std::numeric_limits<qint64>::min()), nullptr},
        {"1e30 in a Number(15,2)", "kl", real(1e30), "в столбце vade.kl число «1e+30» не помещается (до 15 цифр"},
        {"13 digits", "kl", real(9999999999999.0), nullptr},
        {"two decimals", "kl", real(-12345.67), nullptr},
        {"a tenth, not exact in binary", "kl", real(0.1), nullptr},
        {"three decimals", "kl", real(0.125), "в столбце vade.kl число «0.125» не помещается (до 15 цифр, из них 2 после запятой)"},
        // Written as the text a dump holds it in is: the shortest form that reads back as the
        // same number, not its binary fraction spelt out (1.0049999999999999).
        {"1.005 in a Number(15,2)", "kl", real(1.005), "в столбце vade.kl число «1.005» не помещается (до 15 цифр, из них 2 после запятой)"},
        {"a real of 17 digits", "kl", real(0.1 + 0.2), "в столбце vade.kl число «0.30000000000000004» не помещается"},
        {"a tiny real in a Logical", "his", real(5e-324), "в столбце vade.his значение «5e-324» не отметка"},
        {"a sum not rounded to its decimals", "kl", real(0.1 + 0.2), "не помещается"},
        {"14 digits as a whole number", "kl", integer(10000000000000), "не помещается"},
        {"infinity", "kl", real(std::numeric_limits<double>::infinity()), "не помещается"},
        {"a key missing", "nono", V{V::Kind::Null, {}, 0, 0}, "в столбце vade.nono нет значения ключа строки"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The table and the column are looked up separately and must belong together; here both
        // are fixed to vade, so a case names only its column.
        const QString fault = data::restore_detail::valueFault(data::declaredTable(u"vade"), column("vade", c.name), c.value);
        if (c.fault)
            EXPECT_TRUE(fault.contains(QString::fromUtf8(c.fault))) << fault.toStdString();
        else
            EXPECT_EQ(fault, QString());
    }
}

}  // namespace
