#include "card/box_with_button.h"

#include "ui/choice_button.h"
#include "ui/date_box.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QWidget>

namespace card {

namespace {

BoxWithButton withButton(QWidget* box, QWidget* parent, QToolButton* button)
{
    BoxWithButton b;
    b.row = new QWidget(parent);
    // One line high like the box: a taller page gives its room to the rows, not to this one.
    b.row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(b.row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(box, 1);
    button->setParent(b.row);
    b.button = button;
    layout->addWidget(b.button);
    return b;
}

}  // namespace

BoxWithButton withDotsButton(QWidget* box, QWidget* parent, const QString& buttonName, const QString& toolTip)
{
    QToolButton* button = ui::choiceButton(buttonName, toolTip, nullptr);
    ui::pressOnF4(box, button);
    return withButton(box, parent, button);
}

BoxWithButton withCalendarButton(QWidget* dateBox, QWidget* parent, const QString& buttonName)
{
    return withButton(dateBox, parent, ui::calendarButton(dateBox, buttonName, nullptr));
}

}  // namespace card
