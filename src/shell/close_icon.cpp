#include "shell/close_icon.h"

#include "shell/drawn_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace shell {

namespace {

void drawDoorLeftOpen(QPainter& p)
{
    // The door frame, then the door standing open into the room.
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(QColor(235, 225, 205));
    p.drawRect(QRectF(4.5, 3.5, 15, 25));
    p.setBrush(QColor(160, 110, 60));
    QPainterPath door;
    door.moveTo(4.5, 3.5);
    door.lineTo(13.5, 6.5);
    door.lineTo(13.5, 30.5);
    door.lineTo(4.5, 28.5);
    door.closeSubpath();
    p.drawPath(door);
    p.setBrush(QColor(240, 200, 80));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(11.5, 17.5), 1.2, 1.2);
    // The arrow going out through the doorway.
    p.setPen(QPen(QColor(200, 40, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(16, 16), QPointF(28, 16));
    p.drawLine(QPointF(24, 12), QPointF(28, 16));
    p.drawLine(QPointF(24, 20), QPointF(28, 16));
}

}  // namespace

QIcon closeIcon()
{
    return drawnIcon(drawDoorLeftOpen);
}

}  // namespace shell
