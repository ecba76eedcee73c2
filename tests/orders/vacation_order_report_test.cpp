/*
 * Builds the vacation order report from facts filled by hand, without a database, and checks the
 * Russian plural of the days in both the main part's row and the total row.
 */
#include "orders/vacation_order_report.h"

#include <gtest/gtest.h>

namespace {

// The T-6 as a report prints each part's days with the word that agrees with their count.
TEST(VacationOrderReport, DaysAgreeWithTheirCount)
{
    struct Case {
        QString days;
        QString expected;
    };
    // The last digit alone does not decide: 21 takes the singular like 1, but 14 takes the same
    // form as 28, not that of 3.
    const Case cases[] = {
        {QStringLiteral("1"), QStringLiteral("на 1 календарный день с 01.07.2026 по 01.07.2026")},
        {QStringLiteral("3"), QStringLiteral("на 3 календарных дня с 01.07.2026 по 01.07.2026")},
        {QStringLiteral("14"), QStringLiteral("на 14 календарных дней с 01.07.2026 по 01.07.2026")},
        {QStringLiteral("21"), QStringLiteral("на 21 календарный день с 01.07.2026 по 01.07.2026")},
        {QStringLiteral("28"), QStringLiteral("на 28 календарных дней с 01.07.2026 по 01.07.2026")},
    };
    for (const Case& c : cases) {
        hr_documents::VacationOrderFacts f;
        f.mainKind = QStringLiteral("ежегодный основной оплачиваемый отпуск");
        f.mainDays = c.days;
        // One fixed period serves all the counts, so the printed number has to come from the days
        // given, not from the dates.
        f.mainPeriod = QStringLiteral("с 01.07.2026 по 01.07.2026");
        f.totalDays = c.days;
        f.wholePeriod = f.mainPeriod;
        const ui::Report r = orders::vacationOrderReport(f);
        QStringList values;
        for (const QStringList& row : r.rows)
            if (row.value(0).startsWith(QStringLiteral("А. ")) || row.value(0) == QStringLiteral("В. Всего"))
                values << row.value(1);
        EXPECT_EQ(values, QStringList({c.expected, c.expected})) << c.days.toStdString();
    }
}

}  // namespace
