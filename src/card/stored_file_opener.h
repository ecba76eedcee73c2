#pragma once

#include "shell/stored_file_opener.h"
#include "shell/viewer_program.h"

namespace card {

// The viewer program of this workstation (`ieprog` = 1), kept by the shell's local settings.
inline QString viewerProgram() { return shell::viewerProgram(); }
inline void setViewerProgram(const QString& program) { shell::setViewerProgram(program); }

// The opener lives in the shell, so the section forms hand their files over the same way.
using shell::FileHandoff;
using shell::fileHandoff;
using shell::hasRunnableExtension;
using shell::isRunnableFile;
using shell::openStoredFile;

}  // namespace card
