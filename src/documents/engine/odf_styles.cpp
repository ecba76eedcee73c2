/*
 * Builds styles under office:automatic-styles and hands back their names, which the table and text
 * code puts on its elements. Two paths lead there. The looks of generated tables are composed as a
 * property string and go through sharedStyle(), which keeps one style per distinct string.
 * formattedStyle() serves text that already has a look: it makes a new style on each call,
 * starting from the paragraph's own. Both number their names from the same counter and find their
 * place through automaticStyles().
 */
#include "documents/engine/odf_backend.h"

#include <QColor>

#include <cmath>

namespace documents::engine {

// The body starts inside the open start tag: it brings the remaining attributes, closes that tag
// with its own ">" and adds the property elements, while the end tag is written here. The key must
// hold everything that varies in the body, or two different looks would get the same style. Its
// first word, such as "table" or "cell", keeps equal property strings of different families apart.
std::string OdfBackend::sharedStyle(const std::string& key, const char* prefix, const std::string& body)
{
    auto found = sharedStyles_.find(key);
    if (found != sharedStyles_.end())
        return found->second;
    const std::string name = newStyleName(prefix);
    appendFragment(automaticStyles(), "<style:style style:name=\"" + name + "\" " + body + "</style:style>");
    sharedStyles_.emplace(key, name);
    return name;
}

std::string OdfBackend::tableStyle(double totalPoints, bool span, bool keepWithNext)
{
    // The total width is written in both cases; with span the table is aligned to both margins,
    // otherwise it stands at the left with that width.
    std::string properties = span ? "style:width=\"" + points(totalPoints) + "\" table:align=\"margins\""
                                  : "style:width=\"" + points(totalPoints) + "\" table:align=\"left\"";
    if (keepWithNext)
        properties += " fo:keep-with-next=\"always\"";
    return sharedStyle("table " + properties, "EngTbl",
                       "style:family=\"table\"><style:table-properties " + properties + "/>");
}

std::string OdfBackend::columnStyle(double widthPoints, bool span)
{
    // The office suite reads a relative width as a 16-bit number and takes a larger one
    // for no width at all, leaving the columns equal: the widths go as they are given.
    const std::string properties =
        span ? "style:rel-column-width=\"" + std::to_string(std::lround(widthPoints)) + "*\""
             : "style:column-width=\"" + points(widthPoints) + "\"";
    return sharedStyle("column " + properties, "EngCol",
                       "style:family=\"table-column\"><style:table-column-properties " + properties + "/>");
}

std::string OdfBackend::cellStyle(bool borders)
{
    const std::string border = borders ? "0.5pt solid #000000" : "none";
    return sharedStyle("cell " + border, "EngCell",
                       "style:family=\"table-cell\"><style:table-cell-properties fo:padding=\"0.05cm\" fo:border=\"" +
                           border + "\"/>");
}

std::string OdfBackend::gridCellStyle(const GridCell& c)
{
    auto side = [](bool shown) { return shown ? "0.5pt solid #000000" : "none"; };
    std::string properties = std::string("fo:padding-top=\"0.02cm\" fo:padding-bottom=\"0.02cm\" "
                                         "fo:padding-left=\"0.1cm\" fo:padding-right=\"0.1cm\" fo:border-top=\"") +
                             side(c.lines.top) + "\" fo:border-left=\"" + side(c.lines.left) +
                             "\" fo:border-bottom=\"" + side(c.lines.bottom) + "\" fo:border-right=\"" +
                             side(c.lines.right) + "\"";
    // Without a vertical alignment the attribute is left out altogether, so such a cell has
    // another key, and another style, than one explicitly set to the top.
    if (c.vertical)
        properties += std::string(" style:vertical-align=\"") +
                      (*c.vertical == VerticalAlign::Centre   ? "middle"
                       : *c.vertical == VerticalAlign::Bottom ? "bottom"
                                                              : "top") +
                      "\"";
    return sharedStyle("gridcell " + properties, "EngGrid",
                       "style:family=\"table-cell\"><style:table-cell-properties " + properties + "/>");
}

// Properties the format leaves open are not written, so they come from the parent style Standard;
// the zero margins are always set. Bold wins over thin when both are asked for.
std::string OdfBackend::paragraphStyle(const TextFormat& format, const QString& font, bool thin, const QString& colour)
{
    const char* align = !format.align                   ? nullptr
                        : *format.align == Align::Centre ? "center"
                        : *format.align == Align::Right  ? "end"
                                                         : "start";
    std::string paragraph = "fo:margin-top=\"0cm\" fo:margin-bottom=\"0cm\"";
    if (format.keepWithNext)
        paragraph += " fo:keep-with-next=\"always\"";
    if (align)
        paragraph += std::string(" fo:text-align=\"") + align + "\"";
    std::string text;
    if (format.pointSize > 0)
        text += " fo:font-size=\"" + points(format.pointSize) + "\"";
    if (format.bold)
        text += " fo:font-weight=\"bold\"";
    else if (thin)
        text += " fo:font-weight=\"300\"";
    // The colour is normalised before it enters the key: "red" and "#ff0000" both become "#ff0000"
    // and share a style. A name Qt does not know is dropped, and the text keeps the inherited
    // colour.
    if (!colour.isEmpty() && QColor::isValidColorName(colour))
        text += " fo:color=\"" + utf8(QColor(colour).name()) + "\"";
    if (!font.isEmpty()) {
        // The name ends up in single quotes inside a double-quoted attribute of markup that is
        // parsed again, so either quote, a "<" or an "&" would end the value early or break the
        // fragment.
        const std::string family = utf8(xmlSafe(font).remove(u'"').remove(u'\'').remove(u'<').remove(u'&'));
        text += " fo:font-family=\"'" + family + "'\"";
    }
    return sharedStyle("paragraph " + paragraph + text, "EngPara",
                       "style:family=\"paragraph\" style:parent-style-name=\"Standard\"><style:paragraph-properties " +
                           paragraph + "/><style:text-properties" + text + "/>");
}

pugi::xml_node OdfBackend::automaticStyles()
{
    pugi::xml_node root = document_.document_element();
    pugi::xml_node styles = root.child("office:automatic-styles");
    // ODF wants the automatic styles ahead of the body, so a missing element is inserted before
    // office:body, not appended.
    if (!styles)
        styles = root.insert_child_before("office:automatic-styles", root.child("office:body"));
    return styles;
}

// The original style is never edited, since other paragraphs may use it too. The result is a full
// copy under a new name, with the format's settings laid over it; what the format leaves unset
// stays as it was.
QString OdfBackend::formattedStyle(const QString& original, const TextFormat& format)
{
    pugi::xml_node styles = automaticStyles();
    const std::string name = newStyleName("EngP");
    pugi::xml_node style;
    for (pugi::xml_node s : styles.children("style:style"))
        if (!original.isEmpty() && s.attribute("style:name").value() == utf8(original)) {
            style = styles.append_copy(s);
            break;
        }
    // The original is not among the automatic styles, so there is nothing to copy here. It becomes
    // the parent instead, and its look is inherited; with an empty original the new style has no
    // parent.
    if (!style) {
        style = styles.append_child("style:style");
        style.append_attribute("style:family") = "paragraph";
        if (!original.isEmpty())
            style.append_attribute("style:parent-style-name") = utf8(original).c_str();
    }
    style.remove_attribute("style:name");
    style.prepend_attribute("style:name") = name.c_str();
    if (format.align) {
        pugi::xml_node pp = style.child("style:paragraph-properties");
        if (!pp)
            pp = style.prepend_child("style:paragraph-properties");
        // The copy may carry this attribute already, and appending it again would give the element
        // two of the same name, which is not well-formed XML. The weight and size below are
        // replaced in the same way.
        pp.remove_attribute("fo:text-align");
        pp.append_attribute("fo:text-align") =
            *format.align == Align::Centre ? "center" : (*format.align == Align::Right ? "end" : "start");
    }
    if (format.bold || format.pointSize > 0) {
        pugi::xml_node tp = style.child("style:text-properties");
        if (!tp)
            tp = style.append_child("style:text-properties");
        if (format.bold) {
            tp.remove_attribute("fo:font-weight");
            tp.append_attribute("fo:font-weight") = "bold";
        }
        if (format.pointSize > 0) {
            tp.remove_attribute("fo:font-size");
            tp.append_attribute("fo:font-size") = (std::to_string(format.pointSize) + "pt").c_str();
        }
    }
    return qs(name.c_str());
}

}  // namespace documents::engine
