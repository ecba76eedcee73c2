/*
 * Paints the person pictures of the buttons with QPainter and turns them into icons. Each public
 * function passes one painting function to drawnIcon. The three user pictures start from the same
 * drawUser figure and lay a badge or a pencil over its lower right, so the order of painting
 * decides what covers what.
 */
#include "shell/person_icons.h"

#include "shell/drawn_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace shell {

namespace {

const QColor kOutline(60, 60, 60);
const QColor kPerson(70, 110, 170);

// Head and shoulders standing in `box`; the shoulders are the top of an ellipse as wide as
// the box, cut off at its bottom.
void drawPerson(QPainter& p, const QRectF& box)
{
    // The clip has to end with this figure: left on, it would cut off the badge, which reaches
    // past the right edge of the user's box.
    p.save();
    p.setClipRect(box);
    p.setPen(Qt::NoPen);
    p.setBrush(kPerson);
    const qreal headRadius = box.width() * 0.24;
    p.drawEllipse(QPointF(box.center().x(), box.top() + headRadius), headRadius, headRadius);
    // For the user's box (2, 2, 20, 26) the head radius is 4.8 and this ellipse runs from y 13.16
    // to 39.16; the clip ends it at 28.
    p.drawEllipse(QRectF(box.left(), box.top() + headRadius * 2 + box.height() * 0.06, box.width(), box.height()));
    p.restore();
}

void drawPersonalCard(QPainter& p)
{
    p.setPen(QPen(kOutline, 1.5));
    p.setBrush(QColor(252, 250, 242));
    p.drawRoundedRect(QRectF(1.5, 5.5, 29, 22), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kPerson);
    // Inset by 1 from the card's edge, so the stripe clears the inner 0.75 of the outline.
    p.drawRect(QRectF(2.5, 6.5, 27, 4));
    p.setBrush(QColor(215, 228, 242));
    p.drawRect(QRectF(4.5, 12.5, 10, 12));
    drawPerson(p, QRectF(5.5, 13.5, 8, 11));
    p.setPen(QPen(QColor(110, 110, 110), 1.6, Qt::SolidLine, Qt::RoundCap));
    // The last line, at 22.5, ends 3 units earlier than the others, like the end of a paragraph.
    for (const qreal y : {14.5, 18.5, 22.5})
        p.drawLine(QPointF(17.5, y), QPointF(y < 20 ? 27.5 : 24.5, y));
}

void drawUser(QPainter& p)
{
    drawPerson(p, QRectF(2, 2, 20, 26));
}

// A round mark at the lower right, over the user.
void drawBadge(QPainter& p, const QColor& colour)
{
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(colour);
    p.drawEllipse(QPointF(23.5, 23.5), 7.5, 7.5);
    // This pen stays set on return: the callers draw their plus or cross with it.
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
}

void drawNewUser(QPainter& p)
{
    drawUser(p);
    drawBadge(p, QColor(40, 150, 60));
    p.drawLine(QPointF(23.5, 19.5), QPointF(23.5, 27.5));
    p.drawLine(QPointF(19.5, 23.5), QPointF(27.5, 23.5));
}

void drawEditUser(QPainter& p)
{
    drawUser(p);
    // A pencil lying from the upper right to the lower left, its point down.
    p.save();
    // Moving comes before turning, so that (23, 22) is the pivot in picture units; the tip (0, 8)
    // then lands near (17.3, 27.7).
    p.translate(23, 22);
    p.rotate(45);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(240, 180, 60));
    p.drawRect(QRectF(-2.5, -9, 5, 12));
    p.setBrush(QColor(230, 120, 120));
    p.drawRect(QRectF(-2.5, -11, 5, 2));
    QPainterPath point;
    point.moveTo(-2.5, 3);
    point.lineTo(2.5, 3);
    point.lineTo(0, 8);
    point.closeSubpath();
    p.setBrush(QColor(245, 225, 190));
    p.drawPath(point);
    p.restore();
}

void drawDeleteUser(QPainter& p)
{
    drawUser(p);
    drawBadge(p, QColor(200, 40, 40));
    p.drawLine(QPointF(20.5, 20.5), QPointF(26.5, 26.5));
    p.drawLine(QPointF(26.5, 20.5), QPointF(20.5, 26.5));
}

}  // namespace

QIcon personalCardIcon()
{
    return drawnIcon(drawPersonalCard);
}

QIcon newUserIcon()
{
    return drawnIcon(drawNewUser);
}

QIcon editUserIcon()
{
    return drawnIcon(drawEditUser);
}

QIcon deleteUserIcon()
{
    return drawnIcon(drawDeleteUser);
}

}  // namespace shell
