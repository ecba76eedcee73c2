#include "sections/row_file_controls.h"

#include "shell/button_picture.h"
#include "shell/record_icons.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sections {

RowFileControls rowFileControls(QWidget* parent, const RowFileControlNames& names)
{
    RowFileControls c{new QLabel(QStringLiteral("Файл"), parent), new QLineEdit(parent),
                      new QPushButton(QStringLiteral("Вставить"), parent),
                      new QPushButton(QStringLiteral("Открыть"), parent), new QPushButton(parent)};
    c.box->setObjectName(names.box);
    c.box->setReadOnly(true);
    c.attach->setObjectName(names.attach);
    c.open->setObjectName(names.open);
    c.remove->setObjectName(names.remove);
    shell::showPictureOnly(*c.remove, shell::deleteIcon, QStringLiteral("Удалить файл"));
    for (QPushButton* b : {c.attach, c.open, c.remove})
        b->setAutoDefault(false);
    return c;
}

}  // namespace sections
