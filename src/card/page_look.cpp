#include "card/page_look.h"

#include "ui/stored_colour.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace card {

namespace {

// Longer captions would take the width the boxes of their block need.
constexpr int longestOneLineCaption = 26;

// Qt draws a hint at half the text's strength, too faint on a white box; a third of the
// way from the text to the background still reads as a hint and reads easily.
QColor readableHint(const QColor& text, const QColor& base)
{
    const auto between = [](int from, int to) { return from + (to - from) * 35 / 100; };
    return QColor(between(text.red(), base.red()), between(text.green(), base.green()),
                  between(text.blue(), base.blue()));
}

}  // namespace

void settlePageLook(QWidget* page)
{
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->text().size() > longestOneLineCaption)
            label->setWordWrap(true);
    QPalette p = page->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
    p.setColor(QPalette::Disabled, QPalette::WindowText, p.color(QPalette::Active, QPalette::WindowText));
    const QColor hint = readableHint(p.color(QPalette::Active, QPalette::Text), p.color(QPalette::Active, QPalette::Base));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::PlaceholderText, hint);
    page->setPalette(p);
}

QColor directoryBoxColour(int ccc98)
{
    if (ccc98 == 0)
        return QColor(255, 250, 215);
    return ui::storedColour(ccc98);
}

}  // namespace card
