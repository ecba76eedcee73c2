#pragma once

#include <QIcon>
#include <QString>

class QAbstractButton;

namespace shell {

// One of the pictures the program draws for its buttons (`printIcon`, `closeIcon`,
// `personalCardIcon` …): a form's declaration names the picture of a button as it gives its
// caption.
using Picture = QIcon (*)();

// `picture`, `size` pixels square, beside the caption of `button`; nothing when there is no
// picture.
void showPicture(QAbstractButton& button, Picture picture, int size = 20);

// `picture` in place of the caption of `button`: `tip` names it in its tooltip and for the
// keyboard and screen readers, as a caption would.
void showPictureOnly(QAbstractButton& button, Picture picture, const QString& tip, int size = 20);
// The same for a picture the desktop's style draws (an arrow).
void showPictureOnly(QAbstractButton& button, const QIcon& icon, const QString& tip, int size = 20);

}  // namespace shell
