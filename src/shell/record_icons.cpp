/*
 * Paints the pictures of the record buttons, one function for each, and has drawnIcon make the
 * icons. Pen and brush carry over from one shape to the next, so moving a shape within its
 * function can change its colours.
 */
#include "shell/record_icons.h"

#include "shell/drawn_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace shell {

namespace {

const QColor kOutline(60, 60, 60);

void drawPlus(QPainter& p)
{
    // The round caps add half the pen's width at each end: a stroke from 5 to 27 covers 2.5 to
    // 29.5.
    p.setPen(QPen(QColor(40, 140, 60), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 5), QPointF(16, 27));
    p.drawLine(QPointF(5, 16), QPointF(27, 16));
}

void drawWasteBin(QPainter& p)
{
    p.setPen(QPen(kOutline, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(180, 190, 200));
    QPainterPath bin;
    bin.moveTo(7.5, 10.5);
    bin.lineTo(24.5, 10.5);
    bin.lineTo(22.5, 28.5);
    bin.lineTo(9.5, 28.5);
    bin.closeSubpath();
    p.drawPath(bin);
    p.drawRect(QRectF(5.5, 6.5, 21, 4));  // the lid
    // Without this the handle would be filled in the bin's grey; the lid above still takes that
    // fill.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(12.5, 3.5, 7, 3));  // its handle
    for (const qreal x : {12.5, 16.0, 19.5})
        p.drawLine(QPointF(x, 14), QPointF(x, 25));
}

void drawDiskette(QPainter& p)
{
    p.setPen(QPen(kOutline, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(QColor(60, 100, 170));
    QPainterPath body;
    body.moveTo(3.5, 3.5);
    body.lineTo(24.5, 3.5);
    // Cuts the upper right corner by 4 units each way.
    body.lineTo(28.5, 7.5);
    body.lineTo(28.5, 28.5);
    body.lineTo(3.5, 28.5);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 215, 225));
    p.drawRect(QRectF(9, 4.5, 13, 8));  // the shutter
    // The body's own blue, so that this rectangle looks like an opening in the shutter.
    p.setBrush(QColor(60, 100, 170));
    p.drawRect(QRectF(17, 6, 3, 5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 16.5, 18, 11));  // the label, with its lines
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawLine(QPointF(9, 20.5), QPointF(23, 20.5));
    p.drawLine(QPointF(9, 24), QPointF(23, 24));
}

}  // namespace

QIcon addIcon()
{
    return drawnIcon(drawPlus);
}

QIcon deleteIcon()
{
    return drawnIcon(drawWasteBin);
}

QIcon saveIcon()
{
    return drawnIcon(drawDiskette);
}

}  // namespace shell
