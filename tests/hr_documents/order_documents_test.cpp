#include "hr_documents/order_documents.h"

#include "documents/engine/template_store.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using documents::engine::Format;

// Each order prints from the template of its unified form (or ours) into the document
// named after it under shabl/, with its report lines where it has them; the second-job
// order has no template and prints as its report alone.
TEST(OrderDocuments, EachOrderNamesItsTemplateItsDocumentAndItsReport)
{
    const struct {
        const char* order;
        hr_documents::OrderDocument made;
        const char* templateName;
        const char* baseName;
        bool report;
    } cases[] = {
        {"hire", hr_documents::hireOrder({}), "t1", "prikaz_t1", true},
        {"dismissal", hr_documents::dismissalOrder({}), "t8", "prikaz_t8", true},
        {"vacation", hr_documents::vacationOrder({}), "t6", "prikaz_t6", true},
        {"transfer", hr_documents::transferOrder({}), "t5", "prikaz_t5", true},
        {"salary", hr_documents::salaryOrder({}), "okl", "prikaz_okl", false},
        {"award", hr_documents::awardOrder({}), "t11", "prikaz_t11", true},
        {"penalty", hr_documents::penaltyOrder({}), "vzysk", "prikaz_vzysk", false},
        {"trip", hr_documents::tripOrder({}), "t9", "prikaz_t9", true},
        {"second job", hr_documents::secondJobOrder({}), "", "prikaz_sovmest", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        EXPECT_EQ(c.made.templateName, QString::fromLatin1(c.templateName));
        EXPECT_EQ(c.made.baseName, QString::fromLatin1(c.baseName));
        EXPECT_EQ(c.made.report.has_value(), c.report);
        if (c.made.templateName.isEmpty()) {
            EXPECT_TRUE(c.made.fields.empty());
            continue;
        }
        EXPECT_FALSE(c.made.fields.empty());
        for (const Format format : {Format::Odf, Format::Ooxml}) {
            QString error;
            EXPECT_TRUE(documents::engine::openTemplate(c.made.templateName, format, &error)) << error.toStdString();
        }
    }
}

// Every row of the orders' table, as its header declares them, a row added since included:
// each names a template built into the program that opens in both formats and has fields to
// fill, or, without a template, prints as its report.
TEST(OrderDocuments, EveryRowOfTheTableHasItsTemplateOrPrintsAsItsReport)
{
    QFile header(QStringLiteral(SHTATORIA_SOURCE_DIR "/src/hr_documents/order_documents.h"));
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(header.readAll());
    static const QRegularExpression row(QStringLiteral(
        R"re(constexpr\s+OrderRecipe<\w+>\s+(\w+)\s*\{\s*(?:u"(\w+)"|\{\})\s*,\s*u"\w+"\s*,\s*(\w+)\s*,\s*(\w+)\s*\})re"));
    int rows = 0;
    for (auto it = row.globalMatch(text); it.hasNext(); ++rows) {
        const QRegularExpressionMatch m = it.next();
        SCOPED_TRACE(m.captured(1).toStdString());
        const QString templateName = m.captured(2);
        const bool fields = m.captured(3) != QLatin1String("nullptr");
        const bool report = m.captured(4) != QLatin1String("nullptr");
        if (templateName.isEmpty()) {
            EXPECT_FALSE(fields) << "fields without a template to fill";
            EXPECT_TRUE(report) << "neither a template nor a report";
            continue;
        }
        EXPECT_TRUE(fields) << "a template without fields";
        for (const Format format : {Format::Odf, Format::Ooxml}) {
            QString error;
            EXPECT_TRUE(documents::engine::openTemplate(templateName, format, &error))
                << "templates/" << templateName.toStdString() << ": " << error.toStdString();
        }
    }
    // A row written in another shape is not let through unread.
    EXPECT_EQ(rows, text.count(QRegularExpression(QStringLiteral(R"(constexpr\s+OrderRecipe<)"))));
    EXPECT_GE(rows, 9);
}

// The hire order's report takes the layout with the KTU line exactly when the employee has
// a KTU above 0, which the facts give as its text.
TEST(OrderDocuments, TheHireReportHasTheKtuLayoutWhenTheFactsHaveAKtu)
{
    hr_documents::HireOrderFacts facts;
    EXPECT_EQ(hr_documents::hireOrder(facts).report->layout, QStringLiteral("t1"));
    facts.ktu = QStringLiteral("1,20");
    const hr_documents::OrderDocument withKtu = hr_documents::hireOrder(facts);
    EXPECT_EQ(withKtu.report->layout, QStringLiteral("t1ktu"));
    const auto& lines = withKtu.report->lines;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const hr_documents::OrderReportLine& l) {
        return l.caption == QStringLiteral("Коэффициент трудового участия") && l.fact == QStringLiteral("1,20");
    }));
}

}  // namespace
