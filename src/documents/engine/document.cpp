#include "documents/engine/document.h"

#include "documents/engine/backend.h"
#include "documents/engine/grid_table.h"
#include "documents/engine/written_tables.h"

#include <pugixml.hpp>

#include <map>


namespace documents::engine {

namespace {

// The document's text from the end of mark `last` to `mark`, when they lie side by side in
// one element.
std::optional<std::string> textBetween(pugi::xml_node last, pugi::xml_node mark)
{
    if (!last || last.parent() != mark.parent())
        return std::nullopt;
    struct Writer final : pugi::xml_writer {
        std::string text;
        void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
    } writer;
    pugi::xml_node node = last.next_sibling();
    for (; node && node != mark; node = node.next_sibling())
        node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    if (node != mark)
        return std::nullopt;
    return std::move(writer.text);
}

}  // namespace

Format formatForSetting(int oof)
{
    return oof == 1 ? Format::Odf : Format::Ooxml;
}

QString extension(Format format)
{
    return format == Format::Odf ? QStringLiteral("odt") : QStringLiteral("docx");
}

struct Document::State {
    Format format = Format::Odf;
    Package package;
    pugi::xml_document xml;
    std::unique_ptr<Backend> backend;

    // The tables written at once (writeTablesAtOnce()); the main part of a package bytes()
    // writes reads them as it is packed.
    bool tablesAtOnce = false;
    std::unique_ptr<WrittenTables> written = std::make_unique<WrittenTables>();
    pugi::xml_node lastMark;  // of the table written last

    pugi::xml_node root() const { return xml.document_element(); }
    pugi::xml_node table(int number) const
    {
        const auto all = backend->tables(root());
        return number >= 1 && number <= static_cast<int>(all.size()) ? all[static_cast<size_t>(number - 1)]
                                                                       : pugi::xml_node();
    }
    pugi::xml_node row(int tableNumber, int number) const
    {
        const pugi::xml_node t = table(tableNumber);
        if (!t)
            return {};
        const auto all = backend->rows(t);
        return number >= 1 && number <= static_cast<int>(all.size()) ? all[static_cast<size_t>(number - 1)]
                                                                       : pugi::xml_node();
    }
    pugi::xml_node cell(int tableNumber, int column, int rowNumber) const
    {
        const pugi::xml_node r = row(tableNumber, rowNumber);
        if (!r)
            return {};
        const auto all = backend->cells(r);
        return column >= 1 && column <= static_cast<int>(all.size()) ? all[static_cast<size_t>(column - 1)]
                                                                       : pugi::xml_node();
    }
};

Document::Document() : s_(std::make_unique<State>()) {}
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

std::optional<Document> Document::fromPackage(Package package, Format format, QString* error)
{
    Document d;
    d.s_->format = format;
    d.s_->package = std::move(package);
    const QString mainPart = format == Format::Odf ? QStringLiteral("content.xml") : QStringLiteral("word/document.xml");
    const QByteArray bytes = d.s_->package.part(mainPart);
    const pugi::xml_parse_result parsed =
        d.s_->xml.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()),
                              pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (bytes.isEmpty() || !parsed) {
        if (error)
            *error = QStringLiteral("в шаблоне нет части %1 или она повреждена").arg(mainPart);
        return std::nullopt;
    }
    d.s_->backend = format == Format::Odf ? makeOdfBackend(d.s_->xml) : makeOoxmlBackend(d.s_->xml);
    return d;
}

Format Document::format() const
{
    return s_->format;
}

bool Document::setField(int number, const QString& text)
{
    const pugi::xml_node field = s_->backend->findField(s_->root(), number);
    if (!field)
        return false;
    s_->backend->setFieldText(field, text);
    return true;
}

std::vector<int> Document::setFields(const std::vector<std::pair<int, QString>>& values)
{
    std::multimap<int, pugi::xml_node> byNumber;
    for (const auto& [number, node] : s_->backend->allFields(s_->root()))
        byNumber.emplace(number, node);
    std::vector<int> missing;
    for (const auto& [number, text] : values) {
        const auto [first, last] = byNumber.equal_range(number);
        if (first == last)
            missing.push_back(number);
        for (auto it = first; it != last; ++it)
            s_->backend->setFieldText(it->second, text);
    }
    return missing;
}

QString Document::field(int number) const
{
    const pugi::xml_node field = s_->backend->findField(s_->root(), number);
    return field ? s_->backend->fieldText(field) : QString();
}

int Document::tableCount() const
{
    return static_cast<int>(s_->backend->tables(s_->root()).size());
}

int Document::rowCount(int table) const
{
    const pugi::xml_node t = s_->table(table);
    return t ? static_cast<int>(s_->backend->rows(t).size()) : 0;
}

int Document::columnCount(int table, int row) const
{
    const pugi::xml_node r = s_->row(table, row);
    return r ? static_cast<int>(s_->backend->cells(r).size()) : 0;
}

bool Document::setCell(int table, int column, int row, const QString& text, const TextFormat& format)
{
    const pugi::xml_node c = s_->cell(table, column, row);
    if (!c)
        return false;
    s_->backend->setCellText(c, text, format);
    return true;
}

QString Document::cellText(int table, int column, int row) const
{
    const pugi::xml_node c = s_->cell(table, column, row);
    return c ? s_->backend->cellText(c) : QString();
}

int Document::appendRow(int table)
{
    const pugi::xml_node t = s_->table(table);
    if (!t || s_->backend->rows(t).empty())
        return 0;
    if (!s_->backend->appendRow(t))
        return 0;
    return rowCount(table);
}

bool Document::mergeCells(int table, int row, int first, int last)
{
    const pugi::xml_node r = s_->row(table, row);
    if (!r || first < 1 || last <= first || last > static_cast<int>(s_->backend->cells(r).size()))
        return false;
    return s_->backend->mergeCells(r, first, last);
}

bool Document::setColumnWidth(int table, int column, double centimetres)
{
    const pugi::xml_node t = s_->table(table);
    return t && column >= 1 && centimetres > 0 && s_->backend->setColumnWidth(t, column, centimetres);
}

bool Document::setBorders(int table)
{
    const pugi::xml_node t = s_->table(table);
    if (!t)
        return false;
    s_->backend->setBorders(t);
    return true;
}

bool Document::appendTable(const TableBlock& table)
{
    if (table.widths.empty())
        return false;
    for (const auto& row : table.rows)
        if (row.size() != table.widths.size())
            return false;
    for (double width : table.widths)
        if (!(width > 0))
            return false;
    if (!s_->tablesAtOnce) {
        s_->backend->appendTable(s_->root(), table);
        return true;
    }
    // Written straight as text, never a tree: a list is tens of thousands of tables.
    pugi::xml_node mark = s_->backend->placeTable(s_->root());
    if (!mark)
        return true;
    const std::string text = s_->backend->tableText(table);
    // The element stays, only changed: the backends' place for the next element may be it.
    mark.set_name(WrittenTables::markName());
    mark.append_attribute("n") = static_cast<unsigned long long>(s_->written->add(text, textBetween(s_->lastMark, mark)));
    s_->lastMark = mark;
    return true;
}

void Document::writeTablesAtOnce()
{
    s_->tablesAtOnce = true;
}

void Document::appendParagraph(const TextFormat& format)
{
    s_->backend->appendParagraph(s_->root(), format);
}

void Document::appendParagraph(const QString& text, const TextFormat& format)
{
    s_->backend->appendTextParagraph(s_->root(), text, format);
}

bool Document::appendGrid(const GridTable& table)
{
    const std::optional<PlacedTable> placed = placeGrid(table);
    if (!placed)
        return false;
    s_->backend->appendGrid(s_->root(), *placed);
    return true;
}

bool Document::appendAfterBookmark(const QString& name)
{
    return s_->backend->setAnchor(s_->root(), name);
}

void Document::appendPageBreak()
{
    s_->backend->appendPageBreak(s_->root());
}

bool Document::setPageMargins(double topMm, double rightMm, double bottomMm, double leftMm)
{
    for (double margin : {topMm, rightMm, bottomMm, leftMm})
        if (margin < 0)
            return false;
    return s_->backend->setPageMargins(s_->root(), topMm, rightMm, bottomMm, leftMm);
}

std::optional<double> Document::textWidth() const
{
    return s_->backend->textWidth(s_->package, s_->root());
}

bool Document::addPicture(const QByteArray& image, const QString& suffix, double widthCm, double heightCm)
{
    if (image.isEmpty() || widthCm <= 0 || heightCm <= 0)
        return false;
    return s_->backend->addPicture(s_->package, s_->root(), image, suffix.toLower(), widthCm, heightCm);
}

bool Document::appendPhoto(const QByteArray& image, const QString& suffix, double widthCm, double heightCm)
{
    if (image.isEmpty() || widthCm <= 0 || heightCm <= 0)
        return false;
    return s_->backend->addPicture(s_->package, s_->root(), image, suffix.toLower(), widthCm, heightCm,
                                   Backend::PicturePlace::Photo);
}

bool Document::appendPicture(const QByteArray& image, const QString& suffix, double widthCm, double heightCm)
{
    if (image.isEmpty() || widthCm <= 0 || heightCm <= 0)
        return false;
    return s_->backend->addPicture(s_->package, s_->root(), image, suffix.toLower(), widthCm, heightCm,
                                   Backend::PicturePlace::EndOfText);
}

bool Document::appendPages(const Document& other)
{
    if (other.s_->format != s_->format || &other == this)
        return false;
    s_->backend->appendBody(s_->root(), other.s_->root());
    return true;
}

std::optional<QByteArray> Document::bytes(QString* error) const
{
    // Written straight into the part's bytes: a long list's text is tens of megabytes.
    struct Writer final : pugi::xml_writer {
        QByteArray text = QByteArrayLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)");
        void write(const void* data, size_t size) override
        {
            text.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
        }
    } writer;
    s_->xml.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    Package package = s_->package;
    if (s_->written->count() > 0)
        package.setPart(s_->backend->mainPart(), s_->written->mainPart(std::move(writer.text)));
    else
        package.setPart(s_->backend->mainPart(), std::move(writer.text));
    s_->backend->finish(package);
    return writePackage(package, error);
}

}  // namespace documents::engine
