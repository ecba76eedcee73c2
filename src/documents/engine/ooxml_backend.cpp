/*
 * Edits a Word document around its running text: pictures, a second body, the anchor, page margins
 * and the package parts that go with them. appendToBody() puts a new element after the place
 * setAnchor() left in after_, or else before the section properties that close the body.
 * addPicture() stores the image and records it in pictureParts_, and finish() turns those records
 * into relationships and content types. Until then a picture's r:embed id has no relationship from
 * here, so finish() has to follow the last addPicture().
 */
#include "documents/engine/ooxml_backend.h"

#include "documents/engine/xml_part.h"

#include <cmath>

namespace documents::engine {

std::unique_ptr<Backend> makeOoxmlBackend(pugi::xml_document& document)
{
    return std::make_unique<OoxmlBackend>(document);
}

// Returns false without touching the package when there is no w:body. A picture at the start of
// the text is a right-aligned paragraph before everything else and ignores the anchor; the other
// places get a one-cell table through appendToBody().
bool OoxmlBackend::addPicture(Package& package, pugi::xml_node root, const QByteArray& image, const QString& suffix,
                              double widthCm, double heightCm, PicturePlace place)
{
    pugi::xml_node body = root.child("w:body");
    if (!body)
        return false;
    // One counter names everything about the picture: the first png becomes media/image1.png with
    // relationship id rIdEngPicture1 and drawing id 1001.
    ++pictures_;
    const QString part = QStringLiteral("media/image%1.%2").arg(pictures_).arg(suffix);
    package.setPart(QStringLiteral("word/") + part, image);
    const std::string id = "rIdEngPicture" + std::to_string(pictures_);
    pictureParts_.push_back({id, part, suffix});
    // Drawing sizes are in EMU, 360000 to the centimetre: 5 cm gives 1800000.
    const std::string cx = std::to_string(std::llround(widthCm * 360000));
    const std::string cy = std::to_string(std::llround(heightCm * 360000));
    const std::string number = std::to_string(1000 + pictures_);
    const bool inCell = place != PicturePlace::StartOfText;
    const std::string paragraph = inCell ? "<w:p><w:r><w:drawing>"
                                                               : "<w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr><w:r><w:drawing>";
    const std::string xml =
        paragraph +
        "<wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"" + cx + "\" cy=\"" + cy +
        "\"/><wp:docPr id=\"" + number + "\" name=\"Picture " + number +
        "\"/><a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
        "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
        "<pic:pic xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
        "<pic:nvPicPr><pic:cNvPr id=\"" + number + "\" name=\"image" + number +
        "\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"" + id +
        "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/>"
        "<a:ext cx=\"" + cx + "\" cy=\"" + cy + "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>"
        "</pic:spPr></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
    if (!inCell)
        return static_cast<bool>(appendFragment(body, xml, body.first_child()));
    // In Word a picture after the text stands in a cell of its own, as the photo does;
    // the paragraph after it keeps the next one's table apart.
    // The photo's own cell: as wide as the picture and its cell margins.
    pugi::xml_node table = appendToBody(root, "w:tbl");
    if (!table)
        return false;
    // Centimetres to twips plus 57 on either side: a 5 cm picture gives 2835 + 114 = 2949. The
    // same figure goes to the table, its grid and the cell, which have to agree under the fixed
    // layout.
    const std::string twips = std::to_string(std::llround(widthCm / 2.54 * 1440) + 2 * 57);
    std::string lines;
    for (const char* side : {"top", "left", "bottom", "right"})
        lines += std::string("<w:") + side + " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>";
    appendFragment(table, "<w:tblPr><w:tblW w:w=\"" + twips + "\" w:type=\"dxa\"/><w:tblBorders>" + lines +
                              "</w:tblBorders><w:tblLayout w:type=\"fixed\"/></w:tblPr>");
    appendFragment(table, "<w:tblGrid><w:gridCol w:w=\"" + twips + "\"/></w:tblGrid>");
    const bool placed = static_cast<bool>(
        appendFragment(table, "<w:tr><w:tc><w:tcPr><w:tcW w:w=\"" + twips + "\" w:type=\"dxa\"/></w:tcPr>" + xml +
                                  "</w:tc></w:tr>"));
    if (placed && place == PicturePlace::EndOfText)
        appendToBody(root, "w:p");
    return placed;
}

// Joins the other body to this one behind a page break. The other body's own closing w:sectPr is
// left out, so the copied content takes this document's page settings.
void OoxmlBackend::appendBody(pugi::xml_node root, pugi::xml_node otherRoot)
{
    pugi::xml_node body = root.child("w:body");
    const pugi::xml_node otherBody = otherRoot.child("w:body");
    if (!body || !otherBody)
        return;
    const pugi::xml_node section = body.child("w:sectPr");
    appendFragment(body, "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>", section);
    // Each copy goes right before the same closing section, which keeps the copies in their
    // original order and the section last.
    for (pugi::xml_node child : otherBody.children())
        if (std::string_view(child.name()) != "w:sectPr")
            section ? body.insert_copy_before(child, section) : body.append_copy(child);
}

// Makes later appendToBody() calls insert after the block that holds the bookmark. An empty name
// clears the anchor and succeeds; an unknown name also clears it, but returns false, and appending
// goes back to the end of the body.
bool OoxmlBackend::setAnchor(pugi::xml_node root, const QString& bookmark)
{
    after_ = {};
    if (bookmark.isEmpty())
        return true;
    pugi::xml_node body = root.child("w:body");
    for (pugi::xml_node mark : descendants(body, "w:bookmarkStart"))
        if (qs(mark.attribute("w:name").value()) == bookmark) {
            // insert_child_after() needs a direct child of the body, so the climb stops at that
            // level. For a bookmark inside a table cell the anchor is the whole table, and new
            // elements follow the table.
            pugi::xml_node node = mark;
            while (node.parent() && node.parent() != body)
                node = node.parent();
            after_ = node;
            return static_cast<bool>(after_);
        }
    return false;
}

// Works on the section properties that are a direct child of the body, creating them and w:pgMar
// when missing; those held in a paragraph of an earlier section stay as they are.
bool OoxmlBackend::setPageMargins(pugi::xml_node root, double topMm, double rightMm, double bottomMm, double leftMm)
{
    pugi::xml_node body = root.child("w:body");
    if (!body)
        return false;
    pugi::xml_node section = body.child("w:sectPr");
    if (!section)
        section = body.append_child("w:sectPr");
    pugi::xml_node margins = section.child("w:pgMar");
    if (!margins)
        margins = section.append_child("w:pgMar");
    // Millimetres to twips, 1440 to the inch: 20 mm gives 1134.
    auto twips = [](double mm) { return std::llround(mm * 1440 / 25.4); };
    const std::pair<const char*, double> sides[] = {
        {"w:top", topMm}, {"w:right", rightMm}, {"w:bottom", bottomMm}, {"w:left", leftMm}};
    for (const auto& [name, value] : sides) {
        margins.remove_attribute(name);
        margins.append_attribute(name) = twips(value);
    }
    // Word's schema requires these attributes too, so absent ones are filled with 0 and present
    // ones keep their value.
    for (const char* name : {"w:header", "w:footer", "w:gutter"})
        if (!margins.attribute(name))
            margins.append_attribute(name) = 0;
    return true;
}

// The result is in points, 20 twips each: a page 11906 wide with margins of 1701 and 851 leaves
// 9354 twips, or 467.7 points. A missing margin counts as 0, while a missing page width gives no
// result.
std::optional<double> OoxmlBackend::textWidth(const Package&, pugi::xml_node root) const
{
    const pugi::xml_node section = root.child("w:body").child("w:sectPr");
    const pugi::xml_attribute width = section.child("w:pgSz").attribute("w:w");
    if (!width)
        return std::nullopt;
    const pugi::xml_node margins = section.child("w:pgMar");
    const double twips = width.as_double() - margins.attribute("w:left").as_double() - margins.attribute("w:right").as_double();
    return twips / 20;
}

// Adds a relationship for each recorded picture and does not clear the list, so it should run
// once. With no pictures the package is left alone.
void OoxmlBackend::finish(Package& package)
{
    if (pictureParts_.empty())
        return;
    const QString relsName = QStringLiteral("word/_rels/document.xml.rels");
    pugi::xml_document rels;
    // A relationships part that does not parse is replaced by a new, empty root.
    if (!parsePart(rels, package.part(relsName)))
        rels.append_child("Relationships").append_attribute("xmlns") =
            "http://schemas.openxmlformats.org/package/2006/relationships";
    pugi::xml_document types;
    // Returns before either part is written, so the relationships are not stored without their
    // content types.
    if (!parsePart(types, package.part(QStringLiteral("[Content_Types].xml"))))
        return;
    for (const auto& picture : pictureParts_) {
        pugi::xml_node r = rels.document_element().append_child("Relationship");
        r.append_attribute("Id") = picture.id.c_str();
        r.append_attribute("Type") = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
        r.append_attribute("Target") = utf8(picture.part).c_str();
        const std::string ext = utf8(picture.suffix);
        bool known = false;
        // A package declares a file extension once. The second png therefore finds the Default
        // entry that the first one added and needs none of its own.
        for (pugi::xml_node d : types.document_element().children("Default"))
            known = known || ext == d.attribute("Extension").value();
        if (!known) {
            pugi::xml_node d = types.document_element().prepend_child("Default");
            d.append_attribute("Extension") = ext.c_str();
            d.append_attribute("ContentType") = utf8(imageMediaType(picture.suffix)).c_str();
        }
    }
    package.setPart(relsName, partBytes(rels));
    package.setPart(QStringLiteral("[Content_Types].xml"), partBytes(types));
}

pugi::xml_node OoxmlBackend::appendToBody(pugi::xml_node root, const char* name)
{
    pugi::xml_node body = root.child("w:body");
    if (!body)
        return {};
    if (after_) {
        // The anchor moves on to the new element, so that a run of calls keeps its order: after
        // paragraph P, adding A and then B gives P, A, B rather than P, B, A.
        after_ = body.insert_child_after(name, after_);
        return after_;
    }
    const pugi::xml_node last = body.last_child();
    // The last child is tried first and is normally the section; the search by name is for a body
    // where something follows it.
    const pugi::xml_node section = std::string_view(last.name()) == "w:sectPr" ? last : body.child("w:sectPr");
    return section ? body.insert_child_before(name, section) : body.append_child(name);
}

}  // namespace documents::engine
