/*
 * Paints a question mark in coordinates centred on (16, 16) and passes the painting routine to
 * drawnIcon to get the icon.
 */
#include "shell/help_icon.h"

#include "shell/drawn_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace shell {

namespace {

void drawQuestion(QPainter& p)
{
    p.setPen(QPen(QColor(30, 80, 150), 1.5));
    p.setBrush(QColor(60, 120, 200));
    p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
    // The hook of the question mark, then its point.
    p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath hook;
    hook.moveTo(11.5, 12.5);
    // Starts at the left, 180 degrees; the negative sweep runs clockwise over the top to -40
    // degrees, lower right.
    hook.arcTo(QRectF(11.5, 7.5, 9, 9), 180, -220);
    hook.quadTo(16, 16.5, 16, 19.5);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 24.2), 2, 2);
}

}  // namespace

QIcon helpIcon()
{
    return drawnIcon(drawQuestion);
}

}  // namespace shell
