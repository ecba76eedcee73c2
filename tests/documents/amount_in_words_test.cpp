#include "documents/amount_in_words.h"

#include <gtest/gtest.h>

namespace {

struct AmountCase {
    const char* name;
    double amount;
    const char* words;
};

class AmountInWordsTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(AmountInWordsTest, WritesRoublesInWordsAndKopecksInDigits)
{
    EXPECT_EQ(documents::amountInWords(GetParam().amount), QString::fromUtf8(GetParam().words));
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, AmountInWordsTest,
    ::testing::Values(AmountCase{"zero", 0, "Ноль рублей 00 копеек"},
                      AmountCase{"one", 1, "Один рубль 00 копеек"},
                      AmountCase{"two", 2, "Два рубля 00 копеек"},
                      AmountCase{"five", 5, "Пять рублей 00 копеек"},
                      AmountCase{"eleven", 11, "Одиннадцать рублей 00 копеек"},
                      AmountCase{"twentyOne", 21, "Двадцать один рубль 00 копеек"},
                      AmountCase{"thousand", 1000, "Одна тысяча рублей 00 копеек"},
                      AmountCase{"twoThousandTwo", 2002, "Две тысячи два рубля 00 копеек"},
                      AmountCase{"elevenThousand", 11000, "Одиннадцать тысяч рублей 00 копеек"},
                      AmountCase{"million", 1000000, "Один миллион рублей 00 копеек"},
                      AmountCase{"millionAndOne", 1000001, "Один миллион один рубль 00 копеек"},
                      AmountCase{"mixed", 21534.12,
                                 "Двадцать одна тысяча пятьсот тридцать четыре рубля 12 копеек"},
                      AmountCase{"oneKopeck", 0.01, "Ноль рублей 01 копейка"},
                      AmountCase{"twoKopecks", 3.02, "Три рубля 02 копейки"},
                      AmountCase{"elevenKopecks", 100.11, "Сто рублей 11 копеек"},
                      // Rounded once, in kopecks: the kopecks never reach 100.
                      AmountCase{"roundsUpToRoubles", 950.999, "Девятьсот пятьдесят один рубль 00 копеек"},
                      AmountCase{"largestMask", 99999999999.99,
                                 "Девяносто девять миллиардов девятьсот девяносто девять миллионов девятьсот "
                                 "девяносто девять тысяч девятьсот девяносто девять рублей 99 копеек"},
                      AmountCase{"negative", -12.5, "Минус двенадцать рублей 50 копеек"}),
    [](const ::testing::TestParamInfo<AmountCase>& p) { return std::string(p.param.name); });

}  // namespace
