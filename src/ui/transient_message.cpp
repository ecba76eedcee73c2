#include "ui/transient_message.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ui {

TransientMessage::TransientMessage(QWidget* parent, const QString& text)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TransientMessage"));

    // A frameless top-level window draws no border of its own; the frame inside does.
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("MessageFrame"));
    frame->setStyleSheet(QStringLiteral(
        "QFrame#MessageFrame { background: #fffbe6; border: 1px solid #8c7b45; border-radius: 3px; }"));

    auto* label = new QLabel(frame);
    label->setObjectName(QStringLiteral("MessageText"));
    // Names and server texts may hold '<' or '&': they are shown as typed, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont f = label->font();
    f.setPointSize(12);
    label->setFont(f);
    // One line while it fits; a longer text wraps rather than running across the screen.
    const int lineWidth = QFontMetrics(f).horizontalAdvance(text) + 4;
    label->setMinimumWidth(std::clamp(lineWidth, 300, 560));
    label->setMaximumWidth(560);

    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(28, 20, 28, 20);
    inner->addWidget(label);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
}

void TransientMessage::showFor(double seconds)
{
    const int ms = static_cast<int>(std::lround(std::max(0.0, seconds) * 1000.0));
    QTimer::singleShot(ms, this, &QDialog::accept);
    exec();
}

void TransientMessage::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOverParent();
}

void TransientMessage::centreOverParent()
{
    adjustSize();
    QRect area;
    if (QWidget* p = parentWidget())
        area = p->window()->frameGeometry();
    else if (QScreen* s = QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    if (area.isValid())
        move(area.center() - rect().center());
}

void TransientMessage::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    accept();
}

void TransientMessage::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    accept();
}

}  // namespace ui
