#include "documents/count_words.h"

#include <gtest/gtest.h>

namespace {

struct CountCase {
    qint64 n;
    const char* years;
    const char* days;
};

class CountWordsTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountWordsTest, TakesTheFormOfTheNumber)
{
    const CountCase& c = GetParam();
    EXPECT_EQ(documents::countText(c.n, u"год", u"года", u"лет"), QString::fromUtf8(c.years));
    EXPECT_EQ(documents::countText(c.n, u"день", u"дня", u"дней"), QString::fromUtf8(c.days));
}

INSTANTIATE_TEST_SUITE_P(Numbers, CountWordsTest,
                         ::testing::Values(CountCase{0, "0 лет", "0 дней"}, CountCase{1, "1 год", "1 день"},
                                           CountCase{2, "2 года", "2 дня"}, CountCase{5, "5 лет", "5 дней"},
                                           CountCase{11, "11 лет", "11 дней"}, CountCase{12, "12 лет", "12 дней"},
                                           CountCase{21, "21 год", "21 день"}, CountCase{22, "22 года", "22 дня"},
                                           CountCase{32, "32 года", "32 дня"}, CountCase{101, "101 год", "101 день"},
                                           CountCase{111, "111 лет", "111 дней"},
                                           CountCase{112, "112 лет", "112 дней"}),
                         [](const ::testing::TestParamInfo<CountCase>& p) {
                             return "n" + std::to_string(p.param.n);
                         });

TEST(CountWords, NegativeCountTakesTheFormOfItsMagnitude)
{
    EXPECT_EQ(documents::countText(-21, u"год", u"года", u"лет"), QStringLiteral("-21 год"));
    EXPECT_EQ(documents::countWord(-3, u"месяц", u"месяца", u"месяцев"), u"месяца");
}

}  // namespace
