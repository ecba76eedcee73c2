#include "documents/engine/xml_part.h"

#include <sstream>

namespace documents::engine {

bool parsePart(pugi::xml_document& xml, const QByteArray& bytes)
{
    return !bytes.isEmpty() && xml.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QByteArray partBytes(const pugi::xml_document& xml)
{
    std::ostringstream out;
    xml.save(out, "", pugi::format_raw);
    const std::string text = out.str();
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QString imageMediaType(const QString& suffix)
{
    return QStringLiteral("image/") + (suffix == u"jpg" ? QStringLiteral("jpeg") : suffix);
}

}  // namespace documents::engine
