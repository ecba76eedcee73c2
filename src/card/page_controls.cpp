#include "card/page_controls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

namespace card {

QPushButton* pageButton(const QString& caption, const QString& objectName, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    return b;
}

QGridLayout* groupGrid(QGroupBox* group)
{
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(3);
    grid->setContentsMargins(6, 4, 6, 4);
    return grid;
}

}  // namespace card
