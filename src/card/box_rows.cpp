#include "card/box_rows.h"

#include <QGridLayout>
#include <QLabel>

namespace card {

int placeRows(BoxBuilder& boxes, QGridLayout* grid, int row, std::span<const BoxRow> lines)
{
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // The right half's boxes keep a usable width beside a wide caption.
    grid->setColumnMinimumWidth(3, 80);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].beside)
            continue;
        const BoxRow* partner = i + 1 < lines.size() && lines[i + 1].beside ? &lines[i + 1] : nullptr;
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

void keepCaptionsReadable(QWidget* page)
{
    for (QLabel* caption : page->findChildren<QLabel*>()) {
        if (!caption->wordWrap())
            continue;
        // Half the width, wider where the words do not break into two even lines.
        const int whole = caption->fontMetrics().horizontalAdvance(caption->text());
        const int twoLines = caption->fontMetrics().lineSpacing() * 2 + 2;
        int width = whole / 2 + 12;
        while (width < whole && caption->heightForWidth(width) > twoLines)
            width += 6;
        caption->setMinimumWidth(width);
    }
}

}  // namespace card
