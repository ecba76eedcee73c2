#include "card/page_look.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace card {

namespace {

// Longer captions would take the width the boxes of their block need.
constexpr int longestOneLineCaption = 26;

}  // namespace

void settlePageLook(QWidget* page)
{
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->text().size() > longestOneLineCaption)
            label->setWordWrap(true);
    QPalette p = page->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
    p.setColor(QPalette::Disabled, QPalette::WindowText, p.color(QPalette::Active, QPalette::WindowText));
    page->setPalette(p);
}

}  // namespace card
