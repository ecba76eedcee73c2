#include "card/page_look.h"

#include "card/card_session.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/stored_colour.h"

#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace card {

namespace {

// Qt draws a hint at half the text's strength, too faint on a white box; a third of the
// way from the text to the background still reads as a hint and reads easily.
QColor readableHint(const QColor& text, const QColor& base)
{
    const auto between = [](int from, int to) { return from + (to - from) * 35 / 100; };
    return QColor(between(text.red(), base.red()), between(text.green(), base.green()),
                  between(text.blue(), base.blue()));
}

// A caption in the caption column of a block's grid.
bool isBoxCaption(QLabel* label)
{
    auto* grid = qobject_cast<QGridLayout*>(label->parentWidget()->layout());
    return grid && grid->indexOf(label) >= 0;
}

}  // namespace

void settlePageLook(QWidget* page, const CaptionWrap& wrap)
{
    // Longer captions would take the width the boxes of their block need; a text of its
    // own on a line (the legend) keeps its one line.
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->text().size() > wrap.longestOneLine && isBoxCaption(label))
            label->setWordWrap(true);
    QPalette p = page->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
    p.setColor(QPalette::Disabled, QPalette::WindowText, p.color(QPalette::Active, QPalette::WindowText));
    const QColor hint = readableHint(p.color(QPalette::Active, QPalette::Text), p.color(QPalette::Active, QPalette::Base));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::PlaceholderText, hint);
    page->setPalette(p);
}

const CaptionWrap& captionWrapOf(const CardSession& session)
{
    return session.layout.look.captionWrap(session.ctx.g.layoutWidth(), session.mode);
}

const PageArrangement& pageArrangementOf(const CardSession& session)
{
    return session.layout.look.pageArrangement(session.ctx.g.layoutWidth());
}

QColor directoryBoxColour(int ccc98)
{
    if (ccc98 == 0)
        return QColor(255, 250, 215);
    return ui::storedColour(ccc98);
}

}  // namespace card
