/*
 * Checks the words shell::mes gives for a date, in two ways. A table of dates fixes the exact text
 * of each word, and a loop over the years 1900 to 2099 holds each result to rules that need no
 * expected text. The table shows a wrong ending or a wrong month, while the loop reaches the years
 * the table has no row for.
 */
#include "shell/date_words.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// `nyear` is the tail of `yearWords`: for 2015 it is "пятнадцатого" out of "две тысячи
// пятнадцатого". `ppp` is the day as a number. `name` becomes part of the test's name, so it must
// be unique and made of letters, digits and underscores.
struct DateWordsCase {
    const char* name;
    QDate date;
    const char* nmes;
    const char* nday;
    const char* nyear;
    int ppp;
    const char* yearWords;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DateWordsCase.
void PrintTo(const DateWordsCase& c, std::ostream* out) { *out << c.name; }

class DateWordsOf : public ::testing::TestWithParam<DateWordsCase> {};

TEST_P(DateWordsOf, GivesTheMonthDayAndYearWords)
{
    const DateWordsCase& c = GetParam();
    const shell::DateWords w = shell::mes(c.date);
    // Both sides are UTF-8 here, compared by content, so a failure prints readable text.
    EXPECT_EQ(w.nmes.toStdString(), c.nmes);
    EXPECT_EQ(w.nday.toStdString(), c.nday);
    EXPECT_EQ(w.nyear.toStdString(), c.nyear);
    EXPECT_EQ(w.ppp, c.ppp);
    EXPECT_EQ(w.yearWords.toStdString(), c.yearWords);
}

// The rows name all twelve months. 1900, 2000 and 2100 have no last two digits to name, so there
// both year texts are the same; the null date gives empty texts and day 0.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateWordsOf,
    ::testing::Values(
        DateWordsCase{"d01_01_2015", {2015, 1, 1}, "января", "первое", "пятнадцатого", 1, "две тысячи пятнадцатого"},
        DateWordsCase{"d24_04_2004", {2004, 4, 24}, "апреля", "двадцать четвертое", "четвертого", 24,
                      "две тысячи четвертого"},
        DateWordsCase{"d29_02_2016", {2016, 2, 29}, "февраля", "двадцать девятое", "шестнадцатого", 29,
                      "две тысячи шестнадцатого"},
        DateWordsCase{"d31_12_2020", {2020, 12, 31}, "декабря", "тридцать первое", "двадцатого", 31,
                      "две тысячи двадцатого"},
        DateWordsCase{"d10_10_2010", {2010, 10, 10}, "октября", "десятое", "десятого", 10, "две тысячи десятого"},
        DateWordsCase{"d05_05_1915", {1915, 5, 5}, "мая", "пятое", "пятнадцатого", 5, "тысяча девятьсот пятнадцатого"},
        DateWordsCase{"d21_06_2021", {2021, 6, 21}, "июня", "двадцать первое", "двадцать первого", 21,
                      "две тысячи двадцать первого"},
        DateWordsCase{"d30_03_2026", {2026, 3, 30}, "марта", "тридцатое", "двадцать шестого", 30,
                      "две тысячи двадцать шестого"},
        DateWordsCase{"d20_07_2000", {2000, 7, 20}, "июля", "двадцатое", "двухтысячного", 20, "двухтысячного"},
        DateWordsCase{"d13_08_1900", {1900, 8, 13}, "августа", "тринадцатое", "тысяча девятисотого", 13,
                      "тысяча девятисотого"},
        DateWordsCase{"d22_09_1999", {1999, 9, 22}, "сентября", "двадцать второе", "девяносто девятого", 22,
                      "тысяча девятьсот девяносто девятого"},
        DateWordsCase{"d03_11_1940", {1940, 11, 3}, "ноября", "третье", "сорокового", 3, "тысяча девятьсот сорокового"},
        DateWordsCase{"d11_01_1980", {1980, 1, 11}, "января", "одиннадцатое", "восьмидесятого", 11,
                      "тысяча девятьсот восьмидесятого"},
        DateWordsCase{"d01_02_2100", {2100, 2, 1}, "февраля", "первое", "две тысячи сотого", 1, "две тысячи сотого"},
        DateWordsCase{"empty", QDate(), "", "", "", 0, ""}),
    [](const ::testing::TestParamInfo<DateWordsCase>& param) { return std::string(param.param.name); });

// The documents may date anything from the last century to the end of this one: every
// year gets a word, with single blanks, and the whole year ends in the word of its last
// two digits, so a caller who writes the thousands himself gets the same text.
TEST(DateWords, EveryYearFrom1900To2099HasItsWords)
{
    for (int year = 1900; year <= 2099; ++year) {
        const shell::DateWords w = shell::mes(QDate(year, 6, 15));
        SCOPED_TRACE(std::to_string(year) + ": " + w.nyear.toStdString() + " / " + w.yearWords.toStdString());
        // This must come before endsWith below, which is true for an empty ending and would let a
        // year without a word pass.
        ASSERT_FALSE(w.nyear.isEmpty());
        // simplified() drops blanks at the ends and shrinks inner runs to one, so equality means
        // there were none.
        EXPECT_EQ(w.yearWords, w.yearWords.simplified());
        EXPECT_TRUE(w.yearWords.endsWith(w.nyear));
        // 2000 is let through because its text, "двухтысячного", has neither beginning.
        EXPECT_TRUE(w.yearWords.startsWith(year < 2000 ? QStringLiteral("тысяча") : QStringLiteral("две тысячи"))
                    || year == 2000);
        EXPECT_FALSE(w.yearWords.contains(QChar(0x0451))) << "written with е, not ё";
    }
}

}  // namespace
