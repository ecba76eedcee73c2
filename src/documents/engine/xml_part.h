#pragma once

// The package parts beside the main text that the backends bring in step (the ODF
// manifest, the Word relationships and content types).

#include <pugixml.hpp>

#include <QByteArray>
#include <QString>

namespace documents::engine {

// Parses a part's bytes into `xml`; false when they are empty or not well-formed.
bool parsePart(pugi::xml_document& xml, const QByteArray& bytes);
// The part's bytes as the package stores them: unindented, with the XML declaration.
QByteArray partBytes(const pugi::xml_document& xml);
// The media type of a picture by its file suffix: "jpg" → "image/jpeg", "png" → "image/png".
QString imageMediaType(const QString& suffix);

}  // namespace documents::engine
