/*
 * Gathers the tables of an employee's full report and draws the report into an office suite (Odf)
 * or a Word (Ooxml) document. fullReportTables turns the section catalogue into ready headings,
 * widths and cells; fillFullReport later lays out a filled FullReport without reading any data
 * itself. The helpers append to the same open document, so the order of calls decides the order of
 * the parts. The first failure ends the work and comes back as a Status, and nothing here takes
 * back what was appended before it.
 */
#include "hr_documents/full_report_document.h"

#include "hr_documents/full_report_sections.h"

namespace hr_documents {

namespace {

// Only the Odf branches name this font; the Word branches leave it unset.
const QString reportFont = QStringLiteral("Times New Roman");
// The photo's width on the page; its height follows the picture's proportions.
constexpr documents::PictureBox photoBox{3.5};

// Gives the failures found here one operation name and one opening phrase. A failed listBlocks
// does not pass through it: its own Status goes to the caller unchanged.
data::Status refused(const QString& why)
{
    return data::Status::localFailure(QStringLiteral("полный отчет о сотруднике"),
                                      QStringLiteral("Отчет не сформирован: ") + why);
}

data::Status appendHeader(documents::engine::Document& document, const QString& shortName)
{
    const QString header = QStringLiteral("Информация о сотруднике: ") + shortName;
    documents::engine::TableBlock table;
    if (document.format() == documents::engine::Format::Odf) {
        table.widths = {1};
        table.spanTextWidth = true;
        table.body = {{true, 16, documents::engine::Align::Left}, reportFont, false};
        table.rows = {{QString()}, {header}};
    } else {
        table.widths = fittedWidths({480}, document.textWidth());
        table.body = {{true, 12, documents::engine::Align::Left}, {}, true};
        table.rows = {{header}};
    }
    if (!document.appendTable(table))
        return refused(QStringLiteral("заголовок не построен"));
    return {};
}

data::Status appendPhoto(documents::engine::Document& document, const ReportPhoto& photo)
{
    if (!photo.readable())
        return refused(QStringLiteral("фотография сотрудника не прочитана"));
    // Word joins tables that touch, and its photo sits in a cell after the header table, so
    // paragraphs must part the two. The Odf photo is placed before the header and needs none.
    if (document.format() == documents::engine::Format::Ooxml) {
        document.appendParagraph();
        document.appendParagraph();
    }
    if (!documents::putPicture(document, photo, photoBox, documents::PicturePlace::Photo))
        return refused(QStringLiteral("фотография сотрудника не вставлена"));
    return {};
}

data::Status appendSection(documents::engine::Document& document, const ReportTable& section, bool last)
{
    const bool office = document.format() == documents::engine::Format::Odf;
    documents::engine::TableBlock title;
    documents::engine::TableBlock table;
    // Row 0 is the heading row, so the headings must go into table.rows before the data. An
    // employee without records still gets a table of that one row.
    table.headerRows = 1;
    table.header.borders = table.body.borders = true;
    // Set before the widths, because fittedWidths is given the heading size.
    table.header.text.pointSize = table.body.text.pointSize = 8;
    // Word's widths are the columns' own points, as long as the page has room for them
    // and each heading for its longest word.
    table.widths = office ? section.widths
                          : fittedWidths(section.widths, document.textWidth(), section.headers,
                                         table.header.text.pointSize);
    table.header.text.align = documents::engine::Align::Left;
    if (office) {
        title.widths = {1};
        title.spanTextWidth = true;
        title.body = {{false, 14, documents::engine::Align::Left, true}, reportFont, false};
        title.rows = {{QString()}, {section.title}, {QString()}};
        table.spanTextWidth = true;
        table.header.font = reportFont;
    } else {
        // The title's box gets the width of the table below it. For progul the columns ask for 70
        // + 70 + 70 + 270 = 480 points; if fittedWidths leaves them as they are, the title is 480
        // wide too.
        double total = 0;
        for (double width : table.widths)
            total += width;
        title.widths = {total};
        title.body = {{true, 12, documents::engine::Align::Left, true}, {}, true};
        title.rows = {{section.title}};
    }
    table.rows.reserve(section.rows.size() + 1);
    table.rows.push_back(section.headers);
    table.rows.insert(table.rows.end(), section.rows.begin(), section.rows.end());
    // A title never stands alone at the foot of a page.
    const bool titled = document.appendTable(title);
    // Without a paragraph between them Word would run the title's table and the section's into
    // one. It carries the same last text flag as the title.
    if (!office)
        document.appendParagraph({false, 0, std::nullopt, true});
    if (!titled || !document.appendTable(table))
        return refused(QStringLiteral("таблица «%1» не построена").arg(section.title.trimmed()));
    if (!office && !last) {
        document.appendParagraph();
        document.appendParagraph();
    }
    return {};
}

}  // namespace

// Stops at the first section that fails, so the caller gets either all the tables or a Status, not
// a part of them. The format must be that of the document to be filled, since titles, headings,
// cell texts and the unit of the widths are chosen by it here.
data::Result<std::vector<ReportTable>> fullReportTables(ListContext& context, documents::engine::Format format)
{
    const bool office = format == documents::engine::Format::Odf;
    std::vector<ReportTable> tables;
    for (const ReportSection& section : fullReportSections()) {
        const std::optional<ListMember> member = reportMember(section);
        if (!member)
            return refused(QStringLiteral("раздел «%1» не описан").arg(section.officeTitle));
        // The query runs on the altered member, so the cells follow the same columns as the
        // headings above them.
        data::Result<std::vector<ListBlock>> blocks = listBlocks(context, *member, ListScope::OneEmployee, format);
        if (!blocks.status)
            return blocks.status;
        ReportTable table;
        table.title = office ? section.officeTitle : section.wordTitle;
        for (const ListColumn& column : member->columns)
            table.headers.push_back(column.header(format));
        table.widths = office ? officeColumnShares(*member) : wordColumnWidths(*member);
        // Only the first block's rows are used. With no block the rows stay empty and the section
        // prints its headings alone.
        if (!blocks.value.empty())
            table.rows = std::move(blocks.value.front().rows);
        tables.push_back(std::move(table));
    }
    return data::Result<std::vector<ReportTable>>(std::move(tables));
}

data::Status summaryBlock(documents::engine::Document& document, const std::vector<SummaryLine>& lines)
{
    if (document.format() == documents::engine::Format::Odf) {
        documents::engine::TableBlock block;
        block.widths = {1};
        block.spanTextWidth = true;
        // Two lines, the first with blankLinesAfter of 1, make five rows: empty, text, empty,
        // text, empty.
        block.rows = {{QString()}};
        for (const SummaryLine& line : lines) {
            block.rows.push_back({line.text()});
            for (int i = 0; i < line.blankLinesAfter; ++i)
                block.rows.push_back({QString()});
        }
        block.rows.push_back({QString()});
        if (!document.appendTable(block))
            return refused(QStringLiteral("сведения о сотруднике не построены"));
        return {};
    }
    // Word gets two empty paragraphs before the lines and three after them, on top of what
    // blankLinesAfter asks for.
    document.appendParagraph();
    document.appendParagraph();
    for (const SummaryLine& line : lines) {
        document.appendParagraph(line.text(), {});
        for (int i = 0; i < line.blankLinesAfter; ++i)
            document.appendParagraph();
    }
    for (int i = 0; i < 3; ++i)
        document.appendParagraph();
    return {};
}

data::Status fillFullReport(documents::engine::Document& document, const FullReport& report)
{
    const bool office = document.format() == documents::engine::Format::Odf;
    // The margins first: the section tables are as wide as the text between them.
    if (!document.setPageMargins(20, 15, 20, 30))
        return refused(QStringLiteral("поля страницы не заданы"));
    // The office suite's photo stands on the first page out of the text's flow, Word's in
    // a cell between the header and the summary.
    if (office && report.photo)
        if (data::Status placed = appendPhoto(document, *report.photo); !placed)
            return placed;
    if (data::Status header = appendHeader(document, report.shortName); !header)
        return header;
    if (!office && report.photo)
        if (data::Status placed = appendPhoto(document, *report.photo); !placed)
            return placed;
    if (data::Status summary = summaryBlock(document, report.summary); !summary)
        return summary;
    // The index is there to tell the last section, which gets no spacing after it: of 22 sections,
    // k = 21 gives 22 == 22.
    for (size_t k = 0; k < report.sections.size(); ++k)
        if (data::Status section = appendSection(document, report.sections[k], k + 1 == report.sections.size()); !section)
            return section;
    if (office)
        document.appendParagraph({false, 0, documents::engine::Align::Centre});
    return {};
}

// The name depends on the number alone, so a repeated report for one employee gets the same name.
QString fullReportName(qint64 employeeNumber)
{
    return QStringLiteral("kart%1").arg(employeeNumber);
}

}  // namespace hr_documents
