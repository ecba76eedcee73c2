#include "documents/employee_document_facts.h"

#include <gtest/gtest.h>

namespace {

// Amounts are rounded once, in kopecks, and a negative one keeps a single sign.
TEST(DocumentAmounts, RoublesAndKopecksAreRoundedOnce)
{
    const struct {
        double amount;
        const char* roubles;
        const char* kopecks;
    } cases[] = {{950.999, "951", "00"}, {45000.5, "45000", "50"}, {0.0, "0", "00"},
                 {-12.345, "-12", "35"}, {-0.004, "0", "00"}, {1234.05, "1234", "05"}};
    for (const auto& c : cases) {
        const documents::RoublesKopecks rk = documents::roublesKopecks(c.amount);
        EXPECT_EQ(rk.roubles, QString::fromLatin1(c.roubles)) << c.amount;
        EXPECT_EQ(rk.kopecks, QString::fromLatin1(c.kopecks)) << c.amount;
    }
}

}  // namespace
