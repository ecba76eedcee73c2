/*
 * Fills an order with fixed texts and a varying number and date, turns it into a ui::Report with
 * orders::orderReport, and compares the result field by field for each pair.
 */
#include "orders/order_print.h"

#include <gtest/gtest.h>

namespace {

// Every order printed as a report has one header: the employer, then the number and the
// date, each half only when the order has it and the line only when it has either; its
// lines in two columns; the signatures under them.
TEST(OrderReport, OneHeaderLeavesOutWhatIsEmpty)
{
    // With both halves present they share one string, four spaces apart. The last case holds
    // spaces rather than empty strings, so a plain isEmpty() test on the number or date would let
    // a bare caption through.
    const struct {
        const char* what;
        QString number, date;
        QStringList header;
    } cases[] = {
        {"numbered and dated", QStringLiteral("К-15/у"), QStringLiteral("15.04.2024"),
         {QStringLiteral("ООО «Ромашка»"), QStringLiteral("Номер документа: К-15/у    Дата составления: 15.04.2024")}},
        {"numbered only", QStringLiteral("К-15/у"), QString(),
         {QStringLiteral("ООО «Ромашка»"), QStringLiteral("Номер документа: К-15/у")}},
        {"dated only", QString(), QStringLiteral("15.04.2024"),
         {QStringLiteral("ООО «Ромашка»"), QStringLiteral("Дата составления: 15.04.2024")}},
        {"neither", QString(), QString(), {QStringLiteral("ООО «Ромашка»")}},
        {"blanks are nothing", QStringLiteral("  "), QStringLiteral(" "), {QStringLiteral("ООО «Ромашка»")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hr_documents::OrderReport order;
        order.layout = QStringLiteral("t8");
        order.title = QStringLiteral("ПРИКАЗ (распоряжение) о прекращении (расторжении) трудового договора с работником "
                                     "(увольнении)");
        order.employer.name = QStringLiteral("ООО «Ромашка»");
        order.employer.headPosition = QStringLiteral("Директор");
        order.employer.headName = QStringLiteral("И.П. Сидоров");
        order.number = c.number;
        order.date = c.date;
        // The second line has no value on purpose: unlike an empty header half, it must still give
        // a row, with its second cell empty.
        order.lines = {{QStringLiteral("Уволить"), QStringLiteral("15.04.2024")},
                       {QStringLiteral("Табельный номер"), QString()}};

        const ui::Report r = orders::orderReport(order);
        EXPECT_EQ(r.objectName, QStringLiteral("t8"));
        EXPECT_EQ(r.title, order.title);
        EXPECT_EQ(r.headerLines, c.header);
        // A wrong column count ends the whole test here, so later cases do not run; the EXPECT
        // checks let the loop go on.
        ASSERT_EQ(r.columns.size(), 2u);
        EXPECT_EQ(r.rows, (std::vector<QStringList>{{QStringLiteral("Уволить"), QStringLiteral("15.04.2024")},
                                                    {QStringLiteral("Табельный номер"), QString()}}));
        // The comparison depends on order: the head's line, filled from the employer, comes before
        // the employee's. The employee's date stays a blank even when the order is dated.
        EXPECT_EQ(r.footerLines,
                  (QStringList{QStringLiteral("Руководитель организации  Директор  ____________  И.П. Сидоров"),
                               QStringLiteral("С приказом (распоряжением) работник ознакомлен  ____________  «___» "
                                              "________ 20__ г.")}));
    }
}

}  // namespace
