/*
 * Paints three small pictures with QPainter and returns each as a QIcon. The public functions only
 * hand a painting function to `drawnIcon`, which makes the icon from it. The two letter icons
 * share one envelope routine and differ in its box, pen width and number.
 */
#include "shell/mail_icons.h"

#include "shell/drawn_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace shell {

namespace {

const QColor kOutline(60, 60, 60);
const QColor kPaper(255, 248, 220);

// An envelope seen from the back, its flap closed.
void drawEnvelope(QPainter& p, const QRectF& box, qreal pen)
{
    // The rectangle is filled as well as outlined, so an envelope covers what was painted under
    // it.
    p.setPen(QPen(kOutline, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kPaper);
    p.drawRect(box);
    QPainterPath flap;
    flap.moveTo(box.topLeft());
    flap.lineTo(box.center().x(), box.top() + box.height() * 0.6);
    flap.lineTo(box.topRight());
    p.setBrush(Qt::NoBrush);
    p.drawPath(flap);
}

void drawLetter(QPainter& p)
{
    drawEnvelope(p, QRectF(3.5, 7.5, 25, 17), 1.5);
}

// Three letters lying one on another, the front one whole.
void drawSentLetters(QPainter& p)
{
    // Painted from back to front: the boxes start at (8.5, 4.5), (5.5, 10.5) and (2.5, 16.5), so
    // the last one lies on top, uncovered.
    for (int i = 0; i < 3; ++i)
        drawEnvelope(p, QRectF(8.5 - i * 3, 4.5 + i * 6, 21, 14), 1.4);
}

void drawGlobe(QPainter& p)
{
    const QPointF centre(16, 16);
    const qreal radius = 12.5;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 225, 250));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(40, 90, 160), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius * 0.45, radius);  // the meridians
    p.drawLine(QPointF(16, 3.5), QPointF(16, 28.5));
    p.drawLine(QPointF(3.5, 16), QPointF(28.5, 16));  // the equator and two parallels
    // At 6.5 from the centre the disc is about 10.7 wide to each side; the parallels reach 10.5
    // and so end just inside the rim.
    p.drawLine(QPointF(5.5, 9.5), QPointF(26.5, 9.5));
    p.drawLine(QPointF(5.5, 22.5), QPointF(26.5, 22.5));
    // The rim comes last, with a thicker pen, to cover the ends of the lines.
    p.setPen(QPen(QColor(40, 90, 160), 1.8));
    p.drawEllipse(centre, radius, radius);
}

}  // namespace

QIcon letterIcon()
{
    return drawnIcon(drawLetter);
}

QIcon sentLettersIcon()
{
    return drawnIcon(drawSentLetters);
}

QIcon webIcon()
{
    return drawnIcon(drawGlobe);
}

}  // namespace shell
