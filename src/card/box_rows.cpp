#include "card/box_rows.h"

#include <QGridLayout>
#include <QLabel>

namespace card {

int placeRows(BoxBuilder& boxes, QGridLayout* grid, int row, std::span<const BoxRow> lines, bool paired)
{
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // The right half's boxes keep a usable width beside a wide caption.
    grid->setColumnMinimumWidth(3, 80);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].beside && paired)
            continue;
        const BoxRow* partner = paired && i + 1 < lines.size() && lines[i + 1].beside ? &lines[i + 1] : nullptr;
        // A date never needs the whole width.
        const int span = partner || lines[i].spec.kind == BoxKind::Date ? 1 : 3;
        const bool first = boxes.place(grid, row, 0, lines[i].spec, span) != nullptr;
        bool second = false;
        if (partner)
            second = boxes.place(grid, row, first ? 2 : 0, partner->spec, first ? 1 : 3) != nullptr;
        if (first || second)
            ++row;
    }
    return row;
}

void keepCaptionsReadable(QWidget* page, const CaptionWrap& wrap)
{
    for (QLabel* caption : page->findChildren<QLabel*>()) {
        if (!caption->wordWrap())
            continue;
        const int lines = caption->text().size() > wrap.longestTwoLines ? 3 : 2;
        // An even share of the width, wider where the words do not break into as many
        // even lines (a line of the label measured as it lays its own lines out).
        const int whole = caption->fontMetrics().horizontalAdvance(caption->text());
        const int ownLines = static_cast<int>(caption->text().count(u'\n')) + 1;
        const int mostHeight = caption->heightForWidth(whole + 12) / ownLines * lines + 2;
        int width = whole / lines + 12;
        while (width < whole && caption->heightForWidth(width) > mostHeight)
            width += 6;
        caption->setMinimumWidth(width);
        // Three lines get room to set them off from the next row.
        if (wrap.keepsHeight)
            caption->setMinimumHeight(caption->heightForWidth(width) + (lines > 2 ? 4 : 0));
    }
}

}  // namespace card
