#include "shell/print_icon.h"

#include "shell/drawn_icon.h"

#include <QPainter>

namespace shell {

namespace {

// The sheet going in at the top, the body, the printed sheet coming out.
void drawPrinter(QPainter& p)
{
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9.5, 3.5, 13, 9));
    p.setBrush(QColor(120, 130, 150));
    p.drawRoundedRect(QRectF(3.5, 11.5, 25, 12), 2.5, 2.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, 18.5, 15, 10));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(QPointF(11, 22), QPointF(21, 22));
    p.drawLine(QPointF(11, 25), QPointF(19, 25));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 200, 90));
    p.drawEllipse(QPointF(24.5, 15), 1.5, 1.5);
}

}  // namespace

QIcon printIcon()
{
    return drawnIcon(drawPrinter);
}

}  // namespace shell
