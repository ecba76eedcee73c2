/*
 * Fills the personal card's template and then appends the pages that are built in code. The card
 * is first made as a flat sequence of blocks, each a page break, an empty paragraph or a table,
 * and only fillPersonalCard writes them into the document, in that order. The document's format
 * picks the profile, which the pen and the section tables then follow for typeface, widths, sizes
 * and titles. A failure to fill the fields or to append a table ends the work and goes back to the
 * caller as a status.
 */
#include "hr_documents/personal_card_document.h"

#include "documents/document_output.h"
#include "documents/document_row.h"
#include "documents/engine/document.h"
#include "documents/engine/field_table.h"
#include "documents/value_forms.h"
#include "hr_documents/personal_card_fields.h"

#include <algorithm>

namespace hr_documents {

namespace {

using documents::engine::Align;
using documents::engine::GridCell;
using documents::engine::GridRow;
using documents::engine::GridTable;
using documents::engine::Lines;
using documents::engine::VerticalAlign;
using documents::engine::Weight;

// How the fixed blocks' cells are written in a profile: the office suite's card names its
// typeface and colour, Word's takes the template's.
struct Pen {
    // Has to be the profile the section tables are built with, or the fixed blocks and the
    // sections of one card would differ in typeface.
    CardProfile profile;

    // The defaults suit a caption: thin, on the left, without lines. The text sits at the bottom
    // of the cell, next to the line under it; a caller that wants it elsewhere changes the
    // returned cell.
    GridCell cell(QString text, double share, double size, Lines lines = {}, std::optional<Align> align = Align::Left,
                  Weight weight = Weight::Thin) const
    {
        GridCell c;
        c.text = std::move(text);
        c.width = share;
        c.pointSize = size;
        c.align = align;
        c.lines = lines;
        c.weight = weight;
        c.vertical = VerticalAlign::Bottom;
        if (profile == CardProfile::Office) {
            c.font = QStringLiteral("Times New Roman");
            c.colour = QStringLiteral("#000000");
        }
        return c;
    }
};

// Widths are shares of the row, and the rows here have no common total: a lone cell takes 1, the
// officer's signature adds up to 100.2 and the employee's to 99.9. What counts is the proportion
// within a row.
GridTable shares(std::vector<GridRow> rows)
{
    GridTable t;
    t.units = GridTable::Units::Shares;
    t.rows = std::move(rows);
    return t;
}

CardBlock block(GridTable table)
{
    CardBlock b;
    b.table = std::move(table);
    return b;
}

CardBlock spacer(double size)
{
    CardBlock b;
    b.paragraph = true;
    b.paragraphSize = size;
    return b;
}

// Built on a spacer, so the paragraph flag is set as well. Whoever reads the blocks has to test
// pageBreak first, or the break would come out as a small empty paragraph.
CardBlock pageBreak()
{
    CardBlock b = spacer(2);
    b.pageBreak = true;
    return b;
}

// A title is a table of one cell, so it goes through the same pen as the rest. Without bold it
// takes the normal weight, not the pen's thin default.
CardBlock titleBlock(const Pen& pen, const QString& title, Align align, double size, bool bold)
{
    GridCell c = pen.cell(title, 1, size, {}, align, bold ? Weight::Bold : Weight::Normal);
    c.vertical = VerticalAlign::Centre;
    return block(shares({{{c}}}));
}

CardBlock pageMarker(const Pen& pen, const QString& text)
{
    return block(shares({{{pen.cell(QStringLiteral(" "), 64, 7), pen.cell(text, 36, 7, {}, Align::Right)}}}));
}

// The slashes are printed even without a name, so an empty officer gives "//".
QString officerName(const OrganisationDetails& o)
{
    return u'/' + o.personnelOfficer + u'/';
}

CardBlock officerSignature(const Pen& pen, const OrganisationDetails& o)
{
    // Both rows take their widths from this one array, which keeps each hint under the line it
    // explains. The narrow shares of 4.7 are the gaps that part the three lines.
    const std::array<double, 6> w = {24.7, 18.7, 4.7, 22.7, 4.7, 24.7};
    const QString blank = QStringLiteral(" ");
    GridRow signs{{pen.cell(QStringLiteral("Работник кадровой службы"), w[0], 8),
                   pen.cell(o.personnelOfficerPosition, w[1], 8, Lines::under()), pen.cell(blank, w[2], 8),
                   pen.cell(blank, w[3], 8, Lines::under()), pen.cell(blank, w[4], 8),
                   pen.cell(officerName(o), w[5], 8, Lines::under(), Align::Centre)}};
    GridRow hints{{pen.cell(blank, w[0], 6), pen.cell(QStringLiteral("(должность)"), w[1], 6, {}, Align::Centre),
                   pen.cell(blank, w[2], 6), pen.cell(QStringLiteral("(личная подпись)"), w[3], 6, {}, Align::Centre),
                   pen.cell(blank, w[4], 6),
                   pen.cell(QStringLiteral("(расшифровка подписи)"), w[5], 6, {}, Align::Centre)}};
    // The pen puts text at the bottom of a cell; a hint belongs at the top, close under the line
    // it names.
    for (GridCell& c : hints.cells)
        c.vertical = VerticalAlign::Top;
    return block(shares({signs, hints}));
}

// The employee signs page 2 on the line of the signature and on the line under it; the
// last page only on the line of the signature.
enum class SignatureLines { WithLineUnder, One };

CardBlock employeeSignature(const Pen& pen, SignatureLines lines)
{
    const QString blank = QStringLiteral(" ");
    GridRow signs{{pen.cell(QStringLiteral("Работник"), 9.3, 8), pen.cell(blank, 37.3, 8, Lines::under()),
                   pen.cell(blank, 53.3, 8)}};
    GridRow hints{{pen.cell(blank, 9.3, 6), pen.cell(QStringLiteral("(личная подпись)"), 37.3, 6, {}, Align::Centre),
                   pen.cell(blank, 53.3, 6)}};
    for (GridCell& c : hints.cells)
        c.vertical = VerticalAlign::Top;
    // The hints end the block on the last page; on page 2 a third row with the same widths
    // follows, ruled under the caption and the signature but not under the empty right part.
    if (lines == SignatureLines::One)
        return block(shares({signs, hints}));
    GridRow under{{pen.cell(blank, 9.3, 8, Lines::under()), pen.cell(blank, 37.3, 8, Lines::under(), Align::Centre),
                   pen.cell(blank, 53.3, 8)}};
    return block(shares({signs, hints, under}));
}

void appendPassportAndAddress(std::vector<CardBlock>& out, const Pen& pen, const EmployeeCardFacts& f)
{
    const QString blank = QStringLiteral(" ");
    out.push_back(spacer(6));
    // Trimming drops the joining space when the series or the number is missing, so a number alone
    // starts at the edge of its line. With neither, the ruled cell stays empty and can be written
    // in.
    out.push_back(block(shares({{{pen.cell(QStringLiteral("11. Паспорт:"), 16.7, 9, {}, Align::Left, Weight::Normal),
                                  pen.cell(QStringLiteral("№"), 4.7, 9, {}, Align::Right, Weight::Normal),
                                  pen.cell((f.passportSeries + u' ' + f.passportNumber).trimmed(), 28.7, 9,
                                           Lines::under(), Align::Left, Weight::Normal),
                                  pen.cell(QStringLiteral("Дата выдачи"), 16.7, 9, {}, Align::Centre, Weight::Normal),
                                  pen.cell(documents::dateInWords(f.passportIssued), 28.7, 9, Lines::under(), Align::Left,
                                           Weight::Normal),
                                  pen.cell(QString(), 4.7, 9)}}})));
    out.push_back(block(shares({{{pen.cell(QStringLiteral("      Выдан:"), 12, 9),
                                  pen.cell(f.passportIssuer, 88, 9, Lines::under(), Align::Left, Weight::Normal)}},
                                {{pen.cell(QStringLiteral("  "), 12, 6),
                                  pen.cell(QStringLiteral("(наименование органа, выдавшего паспорт)"), 88, 6, {},
                                           Align::Centre)}}})));
    out.push_back(titleBlock(pen, QStringLiteral("12. Адрес места жительства"), Align::Left, 9, false));
    // Prints one address as two tables. The caption row has the same shares as the line below it,
    // 15.3, 15.3 and 69.4, so the caption stands right over the boxed index. The second table is a
    // single empty ruled line that gives the address more room.
    auto address = [&](const QString& label, const AddressFacts& a) {
        GridRow caption{{pen.cell(blank, 15.3, 6), pen.cell(QStringLiteral("Почтовый индекс"), 15.3, 7, {}, Align::Centre),
                         pen.cell(blank, 69.4, 6)}};
        GridRow line{{pen.cell(label, 15.3, 9, Lines::under()),
                      pen.cell(u' ' + a.index, 15.3, 9, Lines::all(), Align::Centre),
                      pen.cell(a.streetLine(), 69.4, 8, Lines::under())}};
        out.push_back(block(shares({caption, line})));
        out.push_back(block(shares({{{pen.cell(blank, 1, 8, Lines::under())}}})));
    };
    address(QStringLiteral("По паспорту: "), f.registration);
    address(QStringLiteral("Фактический: "), f.residence);
    out.push_back(block(shares({{{pen.cell(QStringLiteral("Дата регистрации по месту жительства"), 38, 9),
                                  pen.cell(documents::dateInWords(f.registered), 62, 9, Lines::under())}}})));
    out.push_back(block(shares({{{pen.cell(QStringLiteral("Номер телефона"), 21.3, 9),
                                  pen.cell(f.phone, 45.3, 9, Lines::under()),
                                  pen.cell(blank, 33.4, 9, {}, Align::Centre)}}})));
    out.push_back(spacer(6));
}

void appendMilitary(std::vector<CardBlock>& out, const Pen& pen, const EmployeeCardFacts& f)
{
    out.push_back(titleBlock(pen, QStringLiteral("II. СВЕДЕНИЯ О ВОИНСКОМ УЧЕТЕ"), Align::Centre, 10, true));
    const MilitaryFacts& m = f.military;
    const QString blank = QStringLiteral(" ");
    // Given only to the gap cell of each row; the pieces make one unbroken line because the gap
    // begins at the same share everywhere.
    const Lines rule{false, false, false, true};  // the line down the middle of the block
    // Each row's own widths: the items on the left, the gap at one place in every row, the
    // items on the right.
    auto row = [&](std::array<double, 5> w, std::array<QString, 5> texts, std::array<bool, 5> underlined,
                   double size = 9) {
        // A width of zero drops its cell while the index goes on counting, so index 2 is the gap
        // in every row. The widths {0, 47, 5, 4, 44} give four cells, and the second of them
        // carries the middle line.
        GridRow r;
        for (size_t i = 0; i < 5; ++i) {
            if (w[i] <= 0)
                continue;
            Lines lines = underlined[i] ? Lines::under() : Lines{};
            // The gap takes the middle line whatever its underlining flag says.
            if (i == 2)
                lines = rule;
            r.cells.push_back(pen.cell(texts[i], w[i], size, lines));
        }
        return r;
    };
    // Each set has to give 47 to the left side, 5 to the gap and 48 to the right: 18 + 29 or 36 +
    // 11, then 32 + 16 or 4 + 44. A set that breaks this would bend the middle line at its row.
    const std::array<double, 5> wide = {18, 29, 5, 32, 16};
    const std::array<double, 5> named = {18, 29, 5, 4, 44};
    const std::array<double, 5> coded = {36, 11, 5, 32, 16};
    GridRow hint = row({0, 47, 5, 4, 44}, {blank, blank, blank, blank, QStringLiteral("(отметка о снятии с воинского учета)")},
                       {false, false, false, false, false}, 6);
    // The row maker aligns everything to the left, so the hint is centred here, before the row is
    // copied into the table.
    hint.cells.back().align = Align::Centre;
    // Item 6 is too long for one row: its caption runs over the first two, and its value stands on
    // the third, where the wide right cell of the named widths has room for it.
    out.push_back(block(shares({
        row(wide, {blank, blank, blank, QStringLiteral("6. Наименование военного "), blank}, {false, false, false, false, false}),
        row(wide, {QStringLiteral("1. Категория запаса"), m.category, blank, QStringLiteral("комиссариата по месту жительства"), blank},
            {false, true, false, false, true}),
        row(named, {QStringLiteral("2. Воинское звание"), m.rank, blank, blank, m.commissariat},
            {false, true, false, false, true}),
        row(wide, {QStringLiteral("3. Состав (профиль)"), m.composition, blank, QStringLiteral("7. Состоит на воинском учете:"), blank},
            {false, true, false, false, true}),
        row(coded, {QStringLiteral("4. Полное кодовое обозначение ВУС"), m.speciality, blank,
                    QStringLiteral(" а) общем (номер команды, партии)"), m.generalRegistration},
            {false, true, false, false, true}),
        row(coded, {QStringLiteral("5. Категория годности к военной службе"), m.fitness, blank, QStringLiteral(" б) специальном"),
                    m.specialRegistration},
            {false, true, false, false, true}),
        row({0, 47, 5, 4, 44}, {blank, blank, blank, QStringLiteral(" 8."), m.removal}, {false, false, false, false, true}),
        hint,
    })));
    out.push_back(spacer(6));
}

void appendDismissal(std::vector<CardBlock>& out, const Pen& pen, const EmployeeCardFacts& f,
                     const PersonalCardKind& kind)
{
    const QString blank = QStringLiteral(" ");
    out.push_back(spacer(9));
    // Word's title stands on two lines, in bold.
    const bool word = pen.profile == CardProfile::Word;
    // The two profiles take different texts from the kind, not one text in two weights, so a
    // change of wording has to be made in both.
    GridCell title = word ? pen.cell(kind.dismissalWordTitle, 36, 10, {}, Align::Left, Weight::Bold)
                          : pen.cell(kind.dismissalTitle, 36, 10);
    out.push_back(block(shares({{{title, pen.cell(documents::groundWithArticle(f.dismissalGround, f.dismissalGroundNote), 64, 10, Lines::under())}}})));
    out.push_back(block(shares({{{pen.cell(QStringLiteral("Дата увольнения"), 19.3, 10),
                                  pen.cell(documents::dateInWords(f.dismissed), 23.3, 10, Lines::under()),
                                  pen.cell(blank, 57.4, 10)}}})));
    out.push_back(block(shares({{{pen.cell(QStringLiteral("Приказ (распоряжение) №"), 28, 10),
                                  pen.cell(f.dismissalOrderNumber, 10, 10, Lines::under()),
                                  pen.cell(QStringLiteral(" от "), 6, 10, {}, Align::Centre),
                                  pen.cell(documents::dateInWords(f.dismissalOrderDate), 36, 10, Lines::under()),
                                  pen.cell(blank, 20, 10)}}})));
    out.push_back(spacer(9));
}

}  // namespace

// Builds a section's table from its column descriptions: up to two heading rows, a row of column
// numbers, then the data padded with blank rows. The profile decides the widths, the data's size,
// the blank text and how many rows are printed.
GridTable sectionTable(const CardSection& s, CardProfile profile)
{
    const SectionProfile& p = s.profile(profile);
    const Pen pen{profile};
    auto share = [&](const SectionColumn& c) { return profile == CardProfile::Office ? c.officeShare : c.wordShare; };
    // Adds up the shares of the columns a heading covers: with shares 10, 20 and 30, a span of 2
    // from the second column gives 50. A span that reaches past the last column stops there.
    auto spanShare = [&](size_t first, int span) {
        double sum = 0;
        for (size_t k = first; k < first + static_cast<size_t>(span) && k < s.columns.size(); ++k)
            sum += share(s.columns[k]);
        return sum;
    };
    auto headingCell = [&](const QString& text, double width, double size) {
        GridCell c = pen.cell(text, width, size, Lines::all(), Align::Centre, Weight::Normal);
        c.vertical = VerticalAlign::Centre;
        return c;
    };
    GridTable t;
    t.units = GridTable::Units::Shares;
    // A section without heading rows gets no row of column numbers either, and its table starts
    // with the data.
    if (s.headingRows >= 1) {
        GridRow first;
        first.heading = true;
        for (size_t i = 0; i < s.columns.size(); ++i) {
            const SectionColumn& c = s.columns[i];
            // A column without a heading of its own gets no cell in this row; the spanning heading
            // before it has already taken its width.
            if (c.heading.isEmpty())
                continue;
            GridCell cell = headingCell(c.heading, spanShare(i, c.span), 8);
            // A column that neither spans others nor has a subheading keeps its heading across
            // both rows.
            if (s.headingRows == 2 && c.span == 1 && c.subheading.isEmpty())
                cell.rowSpan = 2;
            first.cells.push_back(cell);
        }
        t.rows.push_back(first);
        if (s.headingRows == 2) {
            GridRow second;
            second.heading = true;
            // Unlike the first row, this one holds a cell for every column, with an empty text
            // where the heading above reaches down over it.
            for (const SectionColumn& c : s.columns)
                second.cells.push_back(headingCell(c.subheading, share(c), 8));
            t.rows.push_back(second);
        }
        GridRow numbers;
        numbers.heading = true;
        // Numbers start at 1 and follow the single columns, not the spanning headings: a heading
        // over two columns has two numbers beneath it.
        for (size_t i = 0; i < s.columns.size(); ++i)
            numbers.cells.push_back(headingCell(QString::number(i + 1), share(s.columns[i]), s.numberPointSize));
        t.rows.push_back(numbers);
    }
    const int printed = s.printedRows(profile);
    for (int r = 0; r < printed; ++r) {
        // Rows past the data are printed blank, to be written in by hand: with 2 rows of data and
        // 5 to print, the last 3 are blank. Data beyond the printed count would not appear, so
        // that count has to cover it.
        const bool data = r < static_cast<int>(s.rows.size());
        GridRow row;
        for (size_t i = 0; i < s.columns.size(); ++i) {
            const SectionColumn& c = s.columns[i];
            // Word's profile may give a column its own size; zero means the size set for the whole
            // section.
            const double size = profile == CardProfile::Word && c.wordPointSize > 0 ? c.wordPointSize : p.dataPointSize;
            // The row is read by the column's index without a check, so each row of data has to
            // hold a text for every column.
            const QString text = data ? s.rows[static_cast<size_t>(r)][i] : QString();
            // An empty text becomes the profile's blank, in a row of data as well as in a padding
            // row. A ruled section is written thin on lines, like the fixed blocks; the others are
            // boxed at the normal weight.
            GridCell cell = pen.cell(text.isEmpty() ? p.blank : text, share(c), size,
                                     s.ruledLines ? Lines::under() : Lines::all(),
                                     c.align,
                                     s.ruledLines ? Weight::Thin : Weight::Normal);
            cell.vertical = VerticalAlign::Top;
            row.cells.push_back(cell);
        }
        t.rows.push_back(row);
    }
    return t;
}

// Lays out pages 2 to 4 as blocks in printing order. There has to be at least one section, since
// the first is printed unconditionally; the sections' order decides the page each falls on.
std::vector<CardBlock> personalCardBlocks(const std::vector<CardSection>& sections, const EmployeeCardFacts& f,
                                          const PersonalCardKind& kind, CardProfile profile)
{
    const Pen pen{profile};
    std::vector<CardBlock> out;
    auto section = [&](size_t i) {
        const CardSection& s = sections[i];
        // Word's own title is optional, and a section without one prints the common title in both
        // profiles.
        const QString title = profile == CardProfile::Word && !s.wordTitle.isEmpty() ? s.wordTitle : s.title;
        out.push_back(titleBlock(pen, title, s.titleAlign, s.titlePointSize, s.titleBold));
        out.push_back(block(sectionTable(s, profile)));
    };
    // Page 2.
    section(0);
    appendPassportAndAddress(out, pen, f);
    appendMilitary(out, pen, f);
    out.push_back(officerSignature(pen, f.organisation));
    out.push_back(employeeSignature(pen, SignatureLines::WithLineUnder));
    // Page 3 from hiring and transfers, page 4 from the kind's last-page section.
    out.push_back(pageBreak());
    out.push_back(pageMarker(pen, QStringLiteral("3-я страница формы № ") + kind.formName));
    // With six sections and a last page from section 3, sections 1 and 2 go to page 3 and sections
    // 3 to 5 to page 4. The limit keeps the loop inside the vector when the kind names a section
    // past the end. The value has to be at least 1, as section 0 is already on page 2.
    const size_t lastPage = std::min(kind.lastPageSection, sections.size());
    for (size_t i = 1; i < lastPage; ++i)
        section(i);
    out.push_back(pageBreak());
    out.push_back(pageMarker(pen, QStringLiteral("4-я страница формы № ") + kind.formName));
    for (size_t i = lastPage; i < sections.size(); ++i)
        section(i);
    appendDismissal(out, pen, f, kind);
    out.push_back(officerSignature(pen, f.organisation));
    out.push_back(employeeSignature(pen, SignatureLines::One));
    return out;
}

data::Status fillPersonalCard(documents::engine::Document& document, const data::Workspace& ws, const EmployeeCardFacts& facts,
                              const PersonalCardKind& kind, const QDate& sharedDate)
{
    // The template's fields are filled before anything is appended, so a failure here returns with
    // no block added.
    if (data::Status filled = documents::engine::fillFields(document, kind.templateName,
                                                 personalCardFields(facts, kind, document.format(), sharedDate),
                                                 documents::engine::MissingFields::Skip);
        !filled)
        return filled;
    // The personal card's margins: wide on the left, where the card is filed.
    document.setPageMargins(20, 15, 20, 30);
    // Only Odf takes the office profile; every other format is laid out as Word's.
    const CardProfile profile = document.format() == documents::engine::Format::Odf ? CardProfile::Office : CardProfile::Word;
    for (const CardBlock& b : personalCardBlocks(personalCardSections(ws, facts, kind), facts, kind, profile)) {
        // Tested before the paragraph flag, which a page break carries too.
        if (b.pageBreak) {
            document.appendPageBreak();
        } else if (b.paragraph) {
            // The paragraph has no text; its point size alone gives the height of the gap.
            documents::engine::TextFormat format;
            format.pointSize = b.paragraphSize;
            document.appendParagraph(QString(), format);
        } else if (!document.appendGrid(b.table)) {
            // The blocks before the failed table are already in the document, so the caller must
            // not treat it as a finished card.
            return data::Status::localFailure(kind.documentName,
                                              QStringLiteral("Документ не сформирован: таблица карточки не построена"));
        }
    }
    return {};
}

data::Status producePersonalCard(const QString& programFolder, int oof, const data::Workspace& ws,
                                 const EmployeeCardFacts& facts, const PersonalCardKind& kind, const QDate& sharedDate)
{
    // The callback holds the arguments by reference, so it has to run before this call returns.
    return documents::produceDocument(programFolder, oof, kind.templateName, kind.outputName, [&](documents::engine::Document& document) {
        return fillPersonalCard(document, ws, facts, kind, sharedDate);
    });
}

}  // namespace hr_documents
