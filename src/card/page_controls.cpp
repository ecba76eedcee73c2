#include "card/page_controls.h"

#include <QGridLayout>
#include <QGroupBox>

namespace card {

QGridLayout* groupGrid(QGroupBox* group)
{
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(3);
    grid->setContentsMargins(6, 4, 6, 4);
    return grid;
}

}  // namespace card
