#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;

namespace ui {

class Prompter;

// Scanning as a routine asks for it: the scanner is chosen in the form of
// ui/scanner_choice_form.h, which these run, so a caller holds no form itself.

// A document scanned into the file format the user chose.
struct ScannedDocument {
    QByteArray bytes;
    QString extension;  // "JPG", "pdf" or "tif"
};

// Lets the user choose a scanner and a format and scans the document; with several pages
// from the glass the user is asked after each whether another follows. Nothing when no
// scanner was chosen or the scan failed (the user was told why): nothing is kept then.
std::optional<ScannedDocument> scanDocument(Prompter& prompter, QWidget* parent);

// Lets the user choose a scanner and scans one page into the JPEG file `target`, a cache
// file under the program folder `cacheRoot`. False when no scanner was chosen or the scan
// failed (the user was told why).
bool scanPicture(Prompter& prompter, QWidget* parent, const QString& cacheRoot, const QString& target);

}  // namespace ui
