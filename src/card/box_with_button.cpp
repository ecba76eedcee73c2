#include "card/box_with_button.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QWidget>

namespace card {

BoxWithButton withDotsButton(QWidget* box, QWidget* parent, const QString& buttonName)
{
    BoxWithButton b;
    b.row = new QWidget(parent);
    // One line high like the box: a taller page gives its room to the rows, not to this one.
    b.row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(b.row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(box, 1);
    b.button = new QToolButton(b.row);
    b.button->setObjectName(buttonName);
    b.button->setText(QStringLiteral("..."));
    layout->addWidget(b.button);
    return b;
}

}  // namespace card
