#include "ui/directory_header.h"

#include <QPainter>

namespace ui {

DirectoryHeader::DirectoryHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setHighlightSections(false);
    setSectionsClickable(false);
}

void DirectoryHeader::setDirectoryColumns(std::set<int> columns, const QColor& colour)
{
    directory_ = std::move(columns);
    colour_ = colour;
    viewport()->update();
}

void DirectoryHeader::paintSection(QPainter* painter, const QRect& rect, int section) const
{
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = rect;
    opt.section = section;
    opt.text = model() ? model()->headerData(section, orientation()).toString() : QString();
    style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
    if (colour_.isValid() && directory_.count(section))
        painter->fillRect(rect.adjusted(1, 1, -1, -1), colour_);
    painter->drawText(rect.adjusted(3, 2, -3, -2), Qt::AlignCenter | Qt::TextWordWrap, opt.text);
}

}  // namespace ui
