#include "documents/pay_formula.h"

#include <gtest/gtest.h>

namespace {

struct PayCase {
    const char* name;
    double okl;
    std::array<double, 6> percents;
    double rate;
    std::array<double, 6> amounts;
    double itogo;
};

class PayFormula : public ::testing::TestWithParam<PayCase> {};

TEST_P(PayFormula, AmountsAndTotal)
{
    const PayCase& c = GetParam();
    const documents::Pay pay = documents::computePay(c.okl, c.percents, c.rate);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(pay.amounts[i], c.amounts[i]) << "allowance " << i;
    EXPECT_DOUBLE_EQ(pay.itogo, c.itogo);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PayFormula,
    ::testing::Values(
        // The vacancy grid passes the rate 1, whatever the row's dokl.
        PayCase{"VacancyMainAndFirstAllowance", 200, {10, 5, 0, 0, 0, 0}, 1, {20, 10, 0, 0, 0, 0}, 230},
        PayCase{"CardHalfRate", 900, {10, 0, 0, 0, 0, 0}, 0.5, {45, 0, 0, 0, 0, 0}, 495},
        // Each percent lands in its own amount: a swapped pair shows here.
        PayCase{"EveryAllowanceInItsPlace", 1000, {1, 2, 3, 4, 5, 6}, 1, {10, 20, 30, 40, 50, 60}, 1210},
        PayCase{"ZeroSalary", 0, {10, 20, 30, 0, 0, 0}, 1, {0, 0, 0, 0, 0, 0}, 0},
        PayCase{"ZeroRateGivesNothing", 900, {10, 0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0, 0}, 0}),
    [](const ::testing::TestParamInfo<PayCase>& p) { return std::string(p.param.name); });

TEST(PayTotal, TypedAmountStaysAndOnlyTheTotalFollows)
{
    // Salary 900 at rate 0.5 with a typed allowance of 60 roubles.
    EXPECT_DOUBLE_EQ(documents::payTotal(900, 0.5, {60, 0, 0, 0, 0, 0}), 510);
}

}  // namespace
