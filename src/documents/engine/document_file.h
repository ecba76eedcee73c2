#pragma once

#include "documents/engine/document.h"

#include <QString>

#include <functional>

namespace documents::engine {

// Where a document goes: `folder` of the program folder (`shabl` unless a caller's
// document lives elsewhere), the base name and the extension of the format written.
QString outputPath(const QString& programFolder, const QString& baseName, Format format,
                   const QString& folder = QStringLiteral("shabl"));

// Writes the whole document into `file`: built in memory, written under a temporary name
// and renamed into place, so a failed run never leaves half a document or replaces the
// older one. The document is owner-only; it has to lie below `root` (the program folder;
// by default its own folder), and a link planted on its way there is refused. An empty
// text when it was written, else the reason for the user.
QString saveDocument(const Document& document, const QString& file, const QString& root = {});

// The two programs a finished file can be shown in: the office suite, and the desktop's
// handler for its type. Each says whether it could start.
struct FileShowers {
    std::function<bool(const QString& file)> office;
    std::function<bool(const QString& file)> desktop;
};
FileShowers defaultFileShowers();

// Shows a file in the program the user's setting names, `oof` 1 the office suite,
// otherwise the desktop's handler, and in the other one when that could not start (a
// desktop without a handler for spreadsheets still has the office suite). False when
// neither could.
bool showFile(const QString& file, int oof, const FileShowers& showers = defaultFileShowers());

// Shows a finished document as `showFile` does; false when no program could show it.
// Tests put an opener of their own in place so that nothing is started: one that always
// shows, or a shower that answers whether it could.
using DocumentOpener = std::function<void(const QString& file, int oof)>;
using DocumentShower = std::function<bool(const QString& file, int oof)>;
void setDocumentOpener(DocumentOpener opener);
void setDocumentShower(DocumentShower shower);
bool openForUser(const QString& file, int oof);

// Save, and open only when the save succeeded. An empty text when both ran; otherwise what
// went wrong: the save's failure, or where the document was written when no program on
// this desktop opens it (the print is not lost, the user opens the file).
QString saveAndOpen(const Document& document, const QString& file, int oof, const QString& root = {});

}  // namespace documents::engine
