/*
 * Lays prepared summary lines out as one-column tables, with spacing made of empty rows, and then
 * adds a closing paragraph and the page margins. The document's format decides whether the title
 * gets a table of its own or shares that of the lines. The steps append to the document in
 * printing order, and the first one that fails ends the work with a failure status; what was
 * appended before it is not taken back.
 */
#include "hr_documents/employee_summary_document.h"

namespace hr_documents {

namespace {

const QString summaryFont = QStringLiteral("Times New Roman");

data::Status refused(const QString& what)
{
    return data::Status::localFailure(QStringLiteral("сведения о сотруднике"),
                                      QStringLiteral("Документ не сформирован: ") + what);
}

// One row per line and per blank line after it.
void appendLineRows(std::vector<std::vector<QString>>& rows, const std::vector<SummaryLine>& lines)
{
    for (const SummaryLine& line : lines) {
        // A line with blankLinesAfter = 3 thus takes four rows: its text and three empty ones.
        rows.push_back({line.text()});
        for (int i = 0; i < line.blankLinesAfter; ++i)
            rows.push_back({QString()});
    }
}

}  // namespace

data::Status fillEmployeeSummary(documents::engine::Document& document, const QString& shortName,
                                 const std::vector<SummaryLine>& lines)
{
    documents::engine::TableBlock body;
    body.widths = {1};
    body.spanTextWidth = true;
    if (document.format() == documents::engine::Format::Odf) {
        // Each table opens on an empty row, as the office suite's summary always has.
        documents::engine::TableBlock title = body;
        // The copy was taken after the width settings, so both tables share them and differ only
        // in type and rows.
        title.body = {{true, 16, documents::engine::Align::Left}, summaryFont, false};
        title.rows = {{QString()}, {QStringLiteral("Информация о сотруднике: ") + shortName}, {QString()}};
        if (!document.appendTable(title))
            return refused(QStringLiteral("заголовок не построен"));
        body.body = {{false, 12, documents::engine::Align::Left}, summaryFont, false};
        body.rows = {{QString()}};
    } else {
        body.body = {{true, 14, documents::engine::Align::Left}, summaryFont, false};
        body.rows = {{QStringLiteral("Карточка сотрудника - ") + shortName}, {QString()}};
    }
    // Must follow the choice of format, which assigns `rows` anew and would discard lines added
    // earlier.
    appendLineRows(body.rows, lines);
    if (!document.appendTable(body))
        return refused(QStringLiteral("строки сведений не построены"));
    document.appendParagraph({false, 0, documents::engine::Align::Centre});
    if (!document.setPageMargins(20, 15, 20, 30))
        return refused(QStringLiteral("поля страницы не заданы"));
    return {};
}

}  // namespace hr_documents
