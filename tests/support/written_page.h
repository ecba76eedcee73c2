#pragma once

// The page of a written document and the width of each of its tables, read from the
// package the way the word processor reads them: Word's page size less its margins and
// each table's grid; the office suite's page layout less its margins, and each table as
// wide as the text when it is set to the margins, else as its columns or its style say.

#include "documents/engine/document.h"
#include "documents/engine/package.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace testing_support {

struct WrittenPage {
    double textWidth = 0;             // points between the left and the right margin
    std::vector<double> tableWidths;  // points, the outer tables in document order
};

namespace page_detail {

// An ODF or OOXML length in points: "21cm", "20.000000mm", "96.5pt", or twips for Word.
inline double points(QStringView text)
{
    const std::pair<const char*, double> units[] = {{"cm", 72 / 2.54}, {"mm", 72 / 25.4}, {"in", 72.0}, {"pt", 1.0}};
    for (const auto& [unit, factor] : units)
        if (text.endsWith(QLatin1String(unit)))
            return text.chopped(2).toDouble() * factor;
    return text.toDouble() / 20;
}

inline WrittenPage wordPage(const QByteArray& xml)
{
    WrittenPage page;
    double pageWidth = 0, left = 0, right = 0;
    QXmlStreamReader r(xml);
    int depth = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto a = r.attributes();
            if (r.qualifiedName() == u"w:tbl" && ++depth == 1)
                page.tableWidths.push_back(0);
            else if (r.qualifiedName() == u"w:gridCol" && depth == 1)
                page.tableWidths.back() += points(a.value(QLatin1String("w:w")));
            else if (r.qualifiedName() == u"w:pgSz")
                pageWidth = points(a.value(QLatin1String("w:w")));
            else if (r.qualifiedName() == u"w:pgMar") {
                left = points(a.value(QLatin1String("w:left")));
                right = points(a.value(QLatin1String("w:right")));
            }
        } else if (r.isEndElement() && r.qualifiedName() == u"w:tbl") {
            --depth;
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    page.textWidth = pageWidth - left - right;
    return page;
}

// The office suite's page: the width between the margins of styles.xml's page layout.
inline double odfTextWidth(const QByteArray& styles)
{
    QXmlStreamReader r(styles);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.qualifiedName() == u"style:page-layout-properties") {
            const auto a = r.attributes();
            return points(a.value(QLatin1String("fo:page-width"))) - points(a.value(QLatin1String("fo:margin-left")))
                   - points(a.value(QLatin1String("fo:margin-right")));
        }
    }
    return 0;
}

// Each table of content.xml: filling the width between the margins (-1), or as wide as its
// columns, or where they are relative as wide as its style says.
inline std::vector<double> odfTableWidths(const QByteArray& content)
{
    std::map<QString, std::pair<QString, double>> tableStyles;  // align, width
    std::map<QString, double> columnWidth;
    std::vector<std::pair<QString, double>> tables;  // style, columns' width
    QString style;
    QXmlStreamReader r(content);
    int depth = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) {
            if (r.isEndElement() && r.qualifiedName() == u"table:table")
                --depth;
            continue;
        }
        const auto a = r.attributes();
        const auto name = r.qualifiedName();
        if (name == u"style:style") {
            style = a.value(QLatin1String("style:name")).toString();
        } else if (name == u"style:table-properties") {
            tableStyles[style] = {a.value(QLatin1String("table:align")).toString(), points(a.value(QLatin1String("style:width")))};
        } else if (name == u"style:table-column-properties") {
            columnWidth[style] = a.hasAttribute(QLatin1String("style:column-width")) ? points(a.value(QLatin1String("style:column-width"))) : 0;
        } else if (name == u"table:table" && ++depth == 1) {
            tables.emplace_back(a.value(QLatin1String("table:style-name")).toString(), 0);
        } else if (name == u"table:table-column" && depth == 1) {
            const int repeated = std::max(1, a.value(QLatin1String("table:number-columns-repeated")).toInt());
            tables.back().second += repeated * columnWidth[a.value(QLatin1String("table:style-name")).toString()];
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    std::vector<double> widths;
    for (const auto& [own, columns] : tables) {
        const auto& [align, width] = tableStyles[own];
        widths.push_back(align == u"margins" ? -1 : columns > 0 ? columns : width);
    }
    return widths;
}

}  // namespace page_detail

inline WrittenPage writtenPage(const documents::engine::Package& package, documents::engine::Format format)
{
    using namespace page_detail;
    if (format == documents::engine::Format::Ooxml)
        return wordPage(package.part(QStringLiteral("word/document.xml")));
    WrittenPage page;
    page.textWidth = odfTextWidth(package.part(QStringLiteral("styles.xml")));
    for (double width : odfTableWidths(package.part(QStringLiteral("content.xml"))))
        page.tableWidths.push_back(width < 0 ? page.textWidth : width);
    return page;
}

// Every table of the document lies between the page's margins.
inline void expectTablesWithinMargins(const documents::engine::Package& package, documents::engine::Format format,
                                      size_t tables)
{
    const WrittenPage page = writtenPage(package, format);
    ASSERT_GT(page.textWidth, 400);
    ASSERT_EQ(page.tableWidths.size(), tables);
    for (size_t k = 0; k < page.tableWidths.size(); ++k) {
        EXPECT_GT(page.tableWidths[k], 0) << "table " << k + 1;
        EXPECT_LE(page.tableWidths[k], page.textWidth) << "table " << k + 1;
    }
}

}  // namespace testing_support
