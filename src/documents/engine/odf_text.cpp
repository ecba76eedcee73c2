/*
 * Writes and reads text in an OpenDocument tree held by pugixml. appendOdfText() turns newlines,
 * tabs and runs of spaces into their ODF elements and readOdfText() turns them back, so
 * setFieldText() and fieldText() share one mapping. A field is a node that carries a hint, a fixed
 * word followed by a number, either in the description of a text:text-input or in a mark attribute
 * on a text:span. Lookup depends on that hint, so setting a field's text carries it over to the
 * rewritten node. The append methods add paragraphs under office:text and do nothing when it is
 * absent.
 */
#include "documents/engine/odf_backend.h"

namespace documents::engine {

namespace {

// Must stay in upper case: allFields() upper-cases a node's hint before comparing it with this
// word.
const char* const fieldHint = "ТЕКСТОВОЕПОЛЕ";
const char* const spanMark = "shtatoria:field";
const char* const spanNamespace = "xmlns:shtatoria";

}  // namespace

void appendOdfText(pugi::xml_node paragraph, const QString& raw)
{
    QString pending;
    auto flush = [&] {
        if (!pending.isEmpty())
            paragraph.append_child(pugi::node_pcdata).set_value(utf8(pending).c_str());
        pending.clear();
    };
    // Cleaned before the loop, so the indexes and look-behinds below all refer to the cleaned
    // text.
    const QString text = xmlSafe(raw);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n') {
            // Pending characters go out before each element; otherwise the element would land
            // ahead of the text that precedes it.
            flush();
            paragraph.append_child("text:line-break");
        } else if (c == u'\t') {
            flush();
            paragraph.append_child("text:tab");
        } else if (c == u' ' && (i == 0 || text.at(i - 1) == u' ' || text.at(i - 1) == u'\n')) {
            // XML readers of ODF collapse white space, so only a single space after other text may
            // stay a plain character. In "a   b" the first space is kept as text and the other two
            // become one text:s with text:c="2"; at the start or after a newline the whole run
            // goes into text:s.
            flush();
            qsizetype run = 1;
            while (i + run < text.size() && text.at(i + run) == u' ')
                ++run;
            pugi::xml_node s = paragraph.append_child("text:s");
            if (run > 1)
                s.append_attribute("text:c") = static_cast<long long>(run);
            // The loop's own ++i steps over the last space of the run.
            i += run - 1;
        } else {
            pending.append(c);
        }
    }
    flush();
}

// Walks the node depth first and appends to `out`, so nested spans are read in document order. A
// paragraph or heading starts a new line only when something was read before it; leading empty
// paragraphs therefore leave no newline.
void readOdfText(pugi::xml_node node, QString& out)
{
    for (pugi::xml_node child : node.children()) {
        const std::string_view name = child.name();
        if (child.type() == pugi::node_pcdata)
            out += qs(child.value());
        else if (name == "text:line-break")
            out += u'\n';
        else if (name == "text:tab")
            out += u'\t';
        else if (name == "text:s")
            out += QString(qMax(1, child.attribute("text:c").as_int(1)), u' ');
        else if (name == "text:p" || name == "text:h") {
            if (!out.isEmpty())
                out += u'\n';
            readOdfText(child, out);
        } else
            readOdfText(child, out);
    }
}

// Compares the whole hint exactly, so number 1 does not match the hint of field 12. Text inputs
// are searched before marked spans, and the first match wins; a null node means there is none.
pugi::xml_node OdfBackend::findField(pugi::xml_node root, int number) const
{
    const std::string hint = fieldHint + std::to_string(number);
    for (pugi::xml_node field : descendants(root, "text:text-input"))
        if (field.attribute("text:description").value() == hint)
            return field;
    for (pugi::xml_node span : descendants(root, "text:span"))
        if (span.attribute(spanMark).value() == hint)
            return span;
    return {};
}

std::vector<std::pair<int, pugi::xml_node>> OdfBackend::allFields(pugi::xml_node root) const
{
    std::vector<std::pair<int, pugi::xml_node>> found;
    const QString prefix = QString::fromUtf8(fieldHint);
    auto numbered = [&](pugi::xml_node node, const char* attribute) {
        const QString hint = qs(node.attribute(attribute).value()).trimmed().toUpper();
        bool ok = false;
        // The rest of the hint has to be a whole number above zero: the word followed by 12 gives
        // 12, while the word alone or with trailing letters leaves `ok` false and the node is
        // skipped.
        const int number = hint.startsWith(prefix) ? hint.mid(prefix.size()).toInt(&ok) : 0;
        if (ok && number > 0)
            found.emplace_back(number, node);
    };
    for (pugi::xml_node field : descendants(root, "text:text-input"))
        numbered(field, "text:description");
    for (pugi::xml_node span : descendants(root, "text:span"))
        if (span.attribute(spanMark))
            numbered(span, spanMark);
    return found;
}

// The node may arrive in either form and leaves in the form the new text calls for: a marked span
// when it holds a newline, a text input otherwise.
void OdfBackend::setFieldText(pugi::xml_node field, const QString& text)
{
    // Copied before the attributes are removed. An absent attribute reads as an empty string, so
    // joining the two yields the hint from whichever form the node has.
    const std::string hint = std::string(field.attribute("text:description").value()) + field.attribute(spanMark).value();
    while (field.first_child())
        field.remove_child(field.first_child());
    field.remove_attribute("text:description");
    field.remove_attribute(spanMark);
    if (text.contains(u'\n')) {
        pugi::xml_node root = document_.document_element();
        // The mark's prefix has to be declared for the document to be well-formed under XML
        // namespaces; once on the root serves every span.
        if (!root.attribute(spanNamespace))
            root.append_attribute(spanNamespace) = "urn:shtatoria:document-field";
        field.set_name("text:span");
        field.append_attribute(spanMark) = hint.c_str();
    } else {
        field.set_name("text:text-input");
        field.append_attribute("text:description") = hint.c_str();
    }
    appendOdfText(field, text);
}

QString OdfBackend::fieldText(pugi::xml_node field) const
{
    QString out;
    readOdfText(field, out);
    return out;
}

void OdfBackend::appendParagraph(pugi::xml_node root, const TextFormat& format)
{
    pugi::xml_node text = root.child("office:body").child("office:text");
    if (text)
        addToText(text, "text:p").append_attribute("text:style-name") = paragraphStyle(format, {}).c_str();
}

void OdfBackend::appendTextParagraph(pugi::xml_node root, const QString& value, const TextFormat& format)
{
    pugi::xml_node text = root.child("office:body").child("office:text");
    if (!text)
        return;
    pugi::xml_node p = addToText(text, "text:p");
    p.append_attribute("text:style-name") = paragraphStyle(format, {}).c_str();
    appendOdfText(p, value);
}

// The break belongs to the style of an empty paragraph, which itself becomes the first one on the
// new page; its 2pt font keeps the line it takes up there small.
void OdfBackend::appendPageBreak(pugi::xml_node root)
{
    pugi::xml_node text = root.child("office:body").child("office:text");
    if (!text)
        return;
    const std::string style = sharedStyle("page break", "EngBreak",
                                          "style:family=\"paragraph\" style:parent-style-name=\"Standard\">"
                                          "<style:paragraph-properties fo:break-before=\"page\"/>"
                                          "<style:text-properties fo:font-size=\"2pt\"/>");
    addToText(text, "text:p").append_attribute("text:style-name") = style.c_str();
}

}  // namespace documents::engine
