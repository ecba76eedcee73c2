#include "documents/engine/ooxml_backend.h"

#include <QColor>

#include <cmath>

namespace documents::engine {

namespace {

const char* const fieldName = "ТекстовоеПоле";

}  // namespace

void appendRuns(pugi::xml_node parent, pugi::xml_node before, const QString& text, pugi::xml_node runProperties)
{
    pugi::xml_node run = before ? parent.insert_child_before("w:r", before) : parent.append_child("w:r");
    if (runProperties)
        run.append_copy(runProperties);
    QString pending;
    auto flush = [&] {
        if (pending.isEmpty())
            return;
        pugi::xml_node t = run.append_child("w:t");
        t.append_attribute("xml:space") = "preserve";
        t.append_child(pugi::node_pcdata).set_value(utf8(pending).c_str());
        pending.clear();
    };
    for (const QChar c : xmlSafe(text)) {
        if (c == u'\n') {
            flush();
            run.append_child("w:br");
        } else if (c == u'\t') {
            flush();
            run.append_child("w:tab");
        } else {
            pending.append(c);
        }
    }
    flush();
}

void readRuns(pugi::xml_node node, QString& out)
{
    for (pugi::xml_node child : node.children()) {
        const std::string_view name = child.name();
        if (name == "w:t")
            out += qs(child.child_value());
        else if (name == "w:br")
            out += u'\n';
        else if (name == "w:tab")
            out += u'\t';
        else if (name == "w:p") {
            if (!out.isEmpty())
                out += u'\n';
            readRuns(child, out);
        } else if (name != "w:instrText")
            readRuns(child, out);
    }
}

pugi::xml_node OoxmlBackend::findField(pugi::xml_node root, int number) const
{
    const std::string name = fieldName + std::to_string(number);
    for (pugi::xml_node mark : descendants(root, "w:fldChar"))
        if (std::string_view(mark.attribute("w:fldCharType").value()) == "begin" &&
            mark.child("w:ffData").child("w:name").attribute("w:val").value() == name)
            return mark.parent();
    return {};
}

std::vector<std::pair<int, pugi::xml_node>> OoxmlBackend::allFields(pugi::xml_node root) const
{
    std::vector<std::pair<int, pugi::xml_node>> found;
    const std::string_view prefix = fieldName;
    for (pugi::xml_node mark : descendants(root, "w:fldChar")) {
        if (std::string_view(mark.attribute("w:fldCharType").value()) != "begin")
            continue;
        const std::string_view name = mark.child("w:ffData").child("w:name").attribute("w:val").value();
        if (name.substr(0, prefix.size()) != prefix)
            continue;
        bool ok = false;
        const int number = QString::fromUtf8(name.substr(prefix.size()).data(),
                                             static_cast<qsizetype>(name.size() - prefix.size()))
                               .toInt(&ok);
        if (ok && number > 0)
            found.emplace_back(number, mark.parent());
    }
    return found;
}

void OoxmlBackend::setFieldText(pugi::xml_node beginRun, const QString& text)
{
    pugi::xml_node separator;
    pugi::xml_node end;
    for (pugi::xml_node run = beginRun.next_sibling(); run; run = run.next_sibling()) {
        const std::string_view type = run.child("w:fldChar").attribute("w:fldCharType").value();
        if (type == "separate" && !separator)
            separator = run;
        if (type == "end") {
            end = run;
            break;
        }
    }
    if (!end)
        return;
    pugi::xml_node parent = beginRun.parent();
    if (!separator) {
        separator = parent.insert_child_before("w:r", end);
        separator.append_child("w:fldChar").append_attribute("w:fldCharType") = "separate";
    }
    for (pugi::xml_node run = separator.next_sibling(); run && run != end;) {
        const pugi::xml_node next = run.next_sibling();
        parent.remove_child(run);
        run = next;
    }
    appendRuns(parent, end, text, beginRun.child("w:rPr"));
}

QString OoxmlBackend::fieldText(pugi::xml_node beginRun) const
{
    QString out;
    bool inResult = false;
    for (pugi::xml_node run = beginRun.next_sibling(); run; run = run.next_sibling()) {
        const std::string_view type = run.child("w:fldChar").attribute("w:fldCharType").value();
        if (type == "end")
            break;
        if (type == "separate")
            inResult = true;
        else if (inResult)
            readRuns(run, out);
    }
    return out;
}

void OoxmlBackend::appendParagraph(pugi::xml_node root, const TextFormat& format)
{
    if (pugi::xml_node p = appendToBody(root, "w:p"))
        appendParagraphProperties(p, format);
}

void OoxmlBackend::appendTextParagraph(pugi::xml_node root, const QString& text, const TextFormat& format)
{
    pugi::xml_node p = appendToBody(root, "w:p");
    if (!p)
        return;
    appendParagraphProperties(p, format);
    if (!text.isEmpty())
        appendRuns(p, {}, text, runProperties(format, {}));
}

void OoxmlBackend::appendPageBreak(pugi::xml_node root)
{
    if (pugi::xml_node p = appendToBody(root, "w:p")) {
        TextFormat smallest;
        smallest.pointSize = 1;
        appendParagraphProperties(p, smallest);
        p.append_child("w:r").append_child("w:br").append_attribute("w:type") = "page";
    }
}

void OoxmlBackend::appendParagraphProperties(pugi::xml_node p, const TextFormat& format)
{
    pugi::xml_node pPr = p.append_child("w:pPr");
    if (format.keepWithNext)
        pPr.append_child("w:keepNext");
    pugi::xml_node spacing = pPr.append_child("w:spacing");
    spacing.append_attribute("w:before") = 0;
    spacing.append_attribute("w:after") = 0;
    if (format.align)
        pPr.append_child("w:jc").append_attribute("w:val") =
            *format.align == Align::Centre ? "center" : (*format.align == Align::Right ? "right" : "left");
    // The paragraph mark's own size: what an empty paragraph between tables is high.
    if (format.pointSize > 0) {
        pugi::xml_node rPr = pPr.append_child("w:rPr");
        const long long halfPoints = std::llround(format.pointSize * 2);
        rPr.append_child("w:sz").append_attribute("w:val") = halfPoints;
        rPr.append_child("w:szCs").append_attribute("w:val") = halfPoints;
    }
}

void OoxmlBackend::appendParagraphText(pugi::xml_node cell, const QString& text, const TextFormat& format,
                                       pugi::xml_node runLook)
{
    pugi::xml_node p = cell.append_child("w:p");
    appendParagraphProperties(p, format);
    if (text.isEmpty())
        return;
    if (text.contains(u'\n') || text.contains(u'\t')) {
        appendRuns(p, {}, text, runLook);
        return;
    }
    pugi::xml_node run = p.append_child("w:r");
    run.append_copy(runLook);
    pugi::xml_node t = run.append_child("w:t");
    t.append_attribute("xml:space") = "preserve";
    t.append_child(pugi::node_pcdata).set_value(utf8(xmlSafe(text)).c_str());
}

void OoxmlBackend::appendRunText(std::string& out, const QString& raw)
{
    const QString text = xmlSafe(raw);
    const bool plain = !raw.contains(u'\n') && !raw.contains(u'\t');
    qsizetype pending = 0;  // where the text not yet written starts
    auto flush = [&](qsizetype end) {
        if (end == pending && !plain)
            return;
        out += "<w:t xml:space=\"preserve\">";
        appendEscaped(out, QStringView(text).sliced(pending, end - pending));
        out += "</w:t>";
    };
    if (plain) {
        flush(text.size());
        return;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n' || c == u'\t') {
            flush(i);
            out += c == u'\n' ? "<w:br/>" : "<w:tab/>";
            pending = i + 1;
        }
    }
    flush(text.size());
}

pugi::xml_node OoxmlBackend::gridRunProperties(const GridCell& c)
{
    TextFormat format;
    format.bold = c.weight == Weight::Bold;
    format.pointSize = c.pointSize;
    return runProperties(format, c.font, c.colour);
}

pugi::xml_node OoxmlBackend::runProperties(const TextFormat& format, const QString& font, const QString& colour)
{
    const QString key =
        QStringLiteral("%1|%2|%3|%4").arg(format.bold).arg(format.pointSize).arg(font, colour);
    auto found = runLooks_.find(key);
    if (found != runLooks_.end())
        return found->second;
    pugi::xml_node rPr = looks_.append_child("w:rPr");
    if (!font.isEmpty()) {
        pugi::xml_node fonts = rPr.append_child("w:rFonts");
        const std::string name = utf8(xmlSafe(font));
        for (const char* script : {"w:ascii", "w:hAnsi", "w:cs"})
            fonts.append_attribute(script) = name.c_str();
    }
    if (format.bold)
        rPr.append_child("w:b");
    if (!colour.isEmpty() && QColor::isValidColorName(colour))
        rPr.append_child("w:color").append_attribute("w:val") = utf8(QColor(colour).name().mid(1).toUpper()).c_str();
    if (format.pointSize > 0) {
        const long long halfPoints = std::llround(format.pointSize * 2);
        rPr.append_child("w:sz").append_attribute("w:val") = halfPoints;
        rPr.append_child("w:szCs").append_attribute("w:val") = halfPoints;
    }
    runLooks_.emplace(key, rPr);
    return rPr;
}

}  // namespace documents::engine
