#pragma once

// The first sheet of a workbook as the program wrote it, read back with libzip (through the
// engine's package reading) and pugixml: its cells as they stand in the sheet's XML, for
// what a reader of the file depends on that an office suite hides (formats, kept blanks).

#include "documents/engine/package.h"

#include <QFile>
#include <QString>

#include <pugixml.hpp>

#include <map>
#include <optional>
#include <string>

namespace testing_support {

struct WrittenCell {
    int format = 0;            // its `s`
    bool hasText = false;      // an inline text, not a blank
    std::string text;          // the text as the XML gives it, entities read
    bool keepsBlanks = false;  // xml:space="preserve"
};

struct WrittenSheet {
    std::string dimension;                   // the extent the sheet gives for itself
    int rows = 0;                            // its <row> elements
    std::map<std::string, WrittenCell> cells;  // by reference ("C4")
};

// Nothing, and the reason in `error`, when the file is not a workbook whose sheet parses.
inline std::optional<WrittenSheet> readWrittenSheet(const QString& file, QString* error)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return std::nullopt;
    }
    const std::optional<documents::engine::Package> package = documents::engine::readPackage(in.readAll(), error);
    if (!package)
        return std::nullopt;
    const QByteArray xml = package->part(QStringLiteral("xl/worksheets/sheet1.xml"));
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.constData(), static_cast<size_t>(xml.size()),
                                                          pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
        *error = QString::fromUtf8(parsed.description());
        return std::nullopt;
    }
    WrittenSheet sheet;
    const pugi::xml_node worksheet = doc.child("worksheet");
    sheet.dimension = worksheet.child("dimension").attribute("ref").value();
    for (const pugi::xml_node row : worksheet.child("sheetData").children("row")) {
        ++sheet.rows;
        for (const pugi::xml_node c : row.children("c")) {
            WrittenCell cell;
            cell.format = c.attribute("s").as_int();
            const pugi::xml_node t = c.child("is").child("t");
            cell.hasText = !t.empty();
            cell.text = t.text().get();
            cell.keepsBlanks = std::string(t.attribute("xml:space").value()) == "preserve";
            sheet.cells[c.attribute("r").value()] = cell;
        }
    }
    return sheet;
}

}  // namespace testing_support
