#include "shell/address_check_icon.h"

#include "shell/drawn_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace shell {

namespace {

void drawHouseUnderGlass(QPainter& p)
{
    const QColor outline(60, 60, 60);
    p.setPen(QPen(outline, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(245, 235, 210));
    p.drawRect(QRectF(5.5, 12.5, 15, 12));
    QPainterPath roof;
    roof.moveTo(3, 13);
    roof.lineTo(13, 4);
    roof.lineTo(23, 13);
    roof.closeSubpath();
    p.setBrush(QColor(190, 70, 50));
    p.drawPath(roof);
    p.setBrush(QColor(150, 100, 60));
    p.drawRect(QRectF(11, 17.5, 4, 7));  // the door
    // The glass, then its handle.
    p.setPen(QPen(QColor(40, 90, 160), 2.2));
    p.setBrush(QColor(200, 225, 250, 170));
    p.drawEllipse(QPointF(20.5, 19.5), 6, 6);
    p.setPen(QPen(QColor(40, 90, 160), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(25, 24), QPointF(29.5, 28.5));
}

}  // namespace

QIcon addressCheckIcon()
{
    return drawnIcon(drawHouseUnderGlass);
}

}  // namespace shell
