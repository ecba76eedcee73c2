#include "shell/button_picture.h"

#include <QAbstractButton>
#include <QToolButton>

namespace shell {

void showPicture(QAbstractButton& button, Picture picture, int size)
{
    if (!picture)
        return;
    button.setIcon(picture());
    button.setIconSize(QSize(size, size));
}

void showPictureOnly(QAbstractButton& button, Picture picture, const QString& tip, int size)
{
    showPictureOnly(button, picture ? picture() : QIcon(), tip, size);
}

void showPictureOnly(QAbstractButton& button, const QIcon& icon, const QString& tip, int size)
{
    button.setText(QString());
    button.setToolTip(tip);
    button.setAccessibleName(tip);
    if (auto* tool = qobject_cast<QToolButton*>(&button))
        tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button.setIcon(icon);
    button.setIconSize(QSize(size, size));
}

}  // namespace shell
