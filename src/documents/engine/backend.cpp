#include "documents/engine/backend.h"

namespace documents::engine {

QString qs(const char* text)
{
    return QString::fromUtf8(text);
}

QString xmlSafe(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append(c).append(text.at(++i));
            continue;
        }
        const char16_t u = c.unicode();
        if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF || (u < 0x20 && u != u'\t' && u != u'\n'))
            continue;
        out.append(c);
    }
    return out;
}

std::string utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

namespace {

void collect(pugi::xml_node node, const char* name, std::vector<pugi::xml_node>& found)
{
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (std::string_view(child.name()) == name)
            found.push_back(child);
        collect(child, name, found);
    }
}

}  // namespace

std::vector<pugi::xml_node> descendants(pugi::xml_node node, const char* name)
{
    std::vector<pugi::xml_node> found;
    collect(node, name, found);
    return found;
}

std::vector<pugi::xml_node> childrenNamed(pugi::xml_node node, const char* name)
{
    std::vector<pugi::xml_node> found;
    for (pugi::xml_node child : node.children(name))
        found.push_back(child);
    return found;
}

pugi::xml_node appendFragment(pugi::xml_node parent, const std::string& xml, pugi::xml_node before)
{
    pugi::xml_document fragment;
    if (!fragment.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        return {};
    pugi::xml_node added;
    for (pugi::xml_node child : fragment.children()) {
        pugi::xml_node copy = before ? parent.insert_copy_before(child, before) : parent.append_copy(child);
        if (!added)
            added = copy;
    }
    return added;
}

}  // namespace documents::engine
