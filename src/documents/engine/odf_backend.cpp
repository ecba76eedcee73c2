#include "documents/engine/odf_backend.h"

#include "documents/engine/xml_part.h"

#include <QByteArray>

#include <string_view>

namespace documents::engine {

std::unique_ptr<Backend> makeOdfBackend(pugi::xml_document& document)
{
    return std::make_unique<OdfBackend>(document);
}

bool OdfBackend::addPicture(Package& package, pugi::xml_node root, const QByteArray& image, const QString& suffix,
                            double widthCm, double heightCm, PicturePlace place)
{
    const bool photo = place == PicturePlace::Photo;
    pugi::xml_node text = root.child("office:body").child("office:text");
    if (!text)
        return false;
    if (place == PicturePlace::EndOfText) {
        ++pictures_;
        const QString part = QStringLiteral("Pictures/image%1.%2").arg(pictures_).arg(suffix);
        package.setPart(part, image);
        pictureParts_.push_back({part, suffix});
        pugi::xml_node p = addToText(text, "text:p");
        return static_cast<bool>(appendFragment(
            p, "<draw:frame draw:name=\"Picture" + std::to_string(pictures_) +
                   "\" text:anchor-type=\"as-char\" svg:width=\"" + std::to_string(widthCm) +
                   "cm\" svg:height=\"" + std::to_string(heightCm) + "cm\"><draw:image xlink:href=\"" +
                   utf8(part) + "\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\"/></draw:frame>"));
    }
    ++pictures_;
    const QString part = QStringLiteral("Pictures/image%1.%2").arg(pictures_).arg(suffix);
    package.setPart(part, image);
    pictureParts_.push_back({part, suffix});
    const std::string frameStyle = newStyleName("EngFrame");
    appendFragment(automaticStyles(),
                   "<style:style style:name=\"" + frameStyle +
                       "\" style:family=\"graphic\"><style:graphic-properties style:wrap=\"" +
                       (photo ? "parallel\" style:number-wrapped-paragraphs=\"no-limit\" fo:margin-left=\"0.3cm\" "
                                "style:horizontal-pos=\"right\" style:horizontal-rel=\"page-content\" "
                                "style:vertical-pos=\"top\" style:vertical-rel=\"page-content\"/></style:style>"
                              : "none\" style:horizontal-pos=\"right\" style:horizontal-rel=\"paragraph\" "
                                "style:vertical-pos=\"top\" style:vertical-rel=\"paragraph\"/></style:style>"));
    pugi::xml_node before;
    for (pugi::xml_node child : text.children()) {
        const std::string_view name = child.name();
        if (name.rfind("text:variable-decls", 0) == 0 || name.rfind("text:sequence-decls", 0) == 0 ||
            name == "office:forms")
            continue;
        before = child;
        break;
    }
    const std::string frame = "<draw:frame draw:style-name=\"" + frameStyle + "\" draw:name=\"Picture" +
                              std::to_string(pictures_) + "\" text:anchor-type=\"" +
                              (photo ? "page\" text:anchor-page-number=\"1" : "paragraph") + "\" svg:width=\"" +
                              std::to_string(widthCm) + "cm\" svg:height=\"" + std::to_string(heightCm) +
                              "cm\"><draw:image xlink:href=\"" + utf8(part) +
                              "\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\"/>"
                              "</draw:frame>";
    // A frame anchored to the page stands in the text itself, before the first paragraph.
    const std::string xml = photo ? frame : "<text:p>" + frame + "</text:p>";
    return static_cast<bool>(appendFragment(text, xml, before));
}

bool OdfBackend::setAnchor(pugi::xml_node root, const QString& bookmark)
{
    after_ = {};
    if (bookmark.isEmpty())
        return true;
    pugi::xml_node text = root.child("office:body").child("office:text");
    for (const char* kind : {"text:bookmark", "text:bookmark-start"})
        for (pugi::xml_node mark : descendants(text, kind))
            if (qs(mark.attribute("text:name").value()) == bookmark) {
                pugi::xml_node node = mark;
                while (node.parent() && node.parent() != text)
                    node = node.parent();
                after_ = node;
                return static_cast<bool>(after_);
            }
    return false;
}

bool OdfBackend::setPageMargins(pugi::xml_node, double topMm, double rightMm, double bottomMm, double leftMm)
{
    margins_ = {topMm, rightMm, bottomMm, leftMm};
    return true;
}

namespace {

// An ODF length ("21cm", "20.000000mm", "0.5in", "12pt") in points; none for another unit.
std::optional<double> lengthInPoints(std::string_view text)
{
    static const std::pair<std::string_view, double> units[] = {
        {"cm", 72 / 2.54}, {"mm", 72 / 25.4}, {"in", 72}, {"pt", 1}, {"pc", 12}};
    for (const auto& [unit, points] : units)
        if (text.size() > unit.size() && text.substr(text.size() - unit.size()) == unit) {
            bool ok = false;
            const double value = QByteArray(text.data(), static_cast<qsizetype>(text.size() - unit.size())).toDouble(&ok);
            if (ok)
                return value * points;
        }
    return std::nullopt;
}

}  // namespace

std::optional<double> OdfBackend::textWidth(const Package& package, pugi::xml_node) const
{
    pugi::xml_document styles;
    if (!parsePart(styles, package.part(QStringLiteral("styles.xml"))))
        return std::nullopt;
    const std::vector<pugi::xml_node> layouts = descendants(styles.document_element(), "style:page-layout-properties");
    if (layouts.empty())
        return std::nullopt;
    const std::optional<double> page = lengthInPoints(layouts.front().attribute("fo:page-width").value());
    if (!page)
        return std::nullopt;
    if (margins_)
        return *page - (margins_->left + margins_->right) * 72 / 25.4;
    const double left = lengthInPoints(layouts.front().attribute("fo:margin-left").value()).value_or(0);
    const double right = lengthInPoints(layouts.front().attribute("fo:margin-right").value()).value_or(0);
    return *page - left - right;
}

void OdfBackend::appendBody(pugi::xml_node root, pugi::xml_node otherRoot)
{
    pugi::xml_node text = root.child("office:body").child("office:text");
    const pugi::xml_node otherText = otherRoot.child("office:body").child("office:text");
    if (!text || !otherText)
        return;
    if (pageBreakStyle_.empty()) {
        pageBreakStyle_ = newStyleName("EngBreak");
        appendFragment(automaticStyles(), "<style:style style:name=\"" + pageBreakStyle_ +
                                              "\" style:family=\"paragraph\" style:parent-style-name=\"Standard\">"
                                              "<style:paragraph-properties fo:break-before=\"page\"/></style:style>");
    }
    // An empty paragraph starts the new page, so the appended text keeps its own look.
    text.append_child("text:p").append_attribute("text:style-name") = pageBreakStyle_.c_str();
    for (pugi::xml_node child : otherText.children())
        text.append_copy(child);
}

void OdfBackend::finish(Package& package)
{
    if (margins_)
        writeMargins(package);
    if (pictureParts_.empty())
        return;
    pugi::xml_document m;
    if (!parsePart(m, package.part(QStringLiteral("META-INF/manifest.xml"))))
        return;
    pugi::xml_node root = m.document_element();
    for (const auto& [part, suffix] : pictureParts_) {
        pugi::xml_node entry = root.append_child("manifest:file-entry");
        entry.append_attribute("manifest:full-path") = utf8(part).c_str();
        entry.append_attribute("manifest:media-type") = utf8(imageMediaType(suffix)).c_str();
    }
    package.setPart(QStringLiteral("META-INF/manifest.xml"), partBytes(m));
}

void OdfBackend::writeMargins(Package& package) const
{
    const QString part = QStringLiteral("styles.xml");
    pugi::xml_document styles;
    if (!parsePart(styles, package.part(part)))
        return;
    auto mm = [](double value) { return std::to_string(value) + "mm"; };
    for (pugi::xml_node layout : descendants(styles.document_element(), "style:page-layout-properties")) {
        const std::pair<const char*, double> sides[] = {{"fo:margin-top", margins_->top},
                                                        {"fo:margin-right", margins_->right},
                                                        {"fo:margin-bottom", margins_->bottom},
                                                        {"fo:margin-left", margins_->left}};
        for (const auto& [name, value] : sides) {
            layout.remove_attribute(name);
            layout.append_attribute(name) = mm(value).c_str();
        }
    }
    package.setPart(part, partBytes(styles));
}

pugi::xml_node OdfBackend::addToText(pugi::xml_node text, const char* name)
{
    if (!after_)
        return text.append_child(name);
    after_ = text.insert_child_after(name, after_);
    return after_;
}

}  // namespace documents::engine
