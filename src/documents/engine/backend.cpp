#include "documents/engine/backend.h"

namespace documents::engine {

QString qs(const char* text)
{
    return QString::fromUtf8(text);
}

namespace {

bool unsafeAt(const QString& text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return false;
    const char16_t u = c.unicode();
    return c.isSurrogate() || u == 0xFFFE || u == 0xFFFF || (u < 0x20 && u != u'\t' && u != u'\n');
}

}  // namespace

QString xmlSafe(const QString& text)
{
    // Almost every text is safe as it is, and is then shared rather than copied.
    qsizetype first = 0;
    while (first < text.size() && !unsafeAt(text, first))
        first += text.at(first).isHighSurrogate() ? 2 : 1;
    if (first >= text.size())
        return text;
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

void appendEscaped(std::string& out, QStringView text, bool attribute)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u < 0x80) {
            switch (u) {
            case u'&': out += "&amp;"; break;
            case u'<': out += "&lt;"; break;
            case u'>': out += "&gt;"; break;
            case u'"':
                if (attribute)
                    out += "&quot;";
                else
                    out += '"';
                break;
            default: out += static_cast<char>(u);
            }
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(u, text.at(++i).unicode());
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
}

namespace {

struct TextWriter final : pugi::xml_writer {
    std::string& text;
    explicit TextWriter(std::string& into) : text(into) {}
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

}  // namespace

void appendPrinted(std::string& out, pugi::xml_node node)
{
    TextWriter writer(out);
    node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
}

std::string printedOpen(pugi::xml_node node)
{
    std::string text;
    appendPrinted(text, node);
    const size_t close = std::string_view(node.name()).size() + 3;
    if (node.first_child() && text.size() >= close)
        text.resize(text.size() - close);
    return text;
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
