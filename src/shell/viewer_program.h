#pragma once

#include <QString>

namespace shell {

// The viewer program stored files are opened with when `ieprog` is 1: a setting of this
// workstation (QSettings), never a database value, since a value every user can write must
// not choose what program runs here. Empty when none is set.
QString viewerProgram();
void setViewerProgram(const QString& program);

}  // namespace shell
