#pragma once

#include <QSet>
#include <QString>

#include <vector>

// The house rules that the sources themselves can be checked against: which src/ folder may
// include which (the layers), and that no widget file builds SQL or runs a transaction.
namespace rules {

struct Breach {
    QString file;  // relative to the source folder: `sections/instruction_panel.cpp`
    int line = 0;
    QString what;
};

// The folders of src/ from the bottom up, each with the folders it stands directly over.
// A folder uses what these reach, one step after another, and nothing else: a folder
// listed later is above it, and one that its own folders do not reach stands beside it
// (register and card, register and sections, mail and reminders, shell and hr_documents).
struct Layer {
    QString folder;
    QStringList over;
};
const std::vector<Layer>& layers();

// Every folder `folder` may include from, itself among them; empty for an unknown folder.
QSet<QString> reachable(const QString& folder);

// A C++ source with its comments blanked (line breaks kept) and its string literals apart.
struct Literal {
    int line = 0;
    QString text;
};
struct Source {
    QString code;  // comments and literals' contents blanked, line breaks where they were
    QString withStrings;  // comments blanked, literals kept (for #include "…")
    std::vector<Literal> literals;
};
Source lexed(const QString& text);

// Includes of `text` (a file of src/`path`) that reach a folder above its own or beside it.
std::vector<Breach> layerBreaches(const QString& path, const QString& text);

// A widget file is one that includes a Qt Widgets header (one of `widgetHeaders`, or
// <QtWidgets/…>), itself or through its own header (`header`, the text of the .h of the
// same name, empty when there is none). Its SQL is any string literal that opens with an
// SQL word (SELECT, INSERT, … FROM, WHERE …) and any use of the statements API that takes
// SQL text or runs a transaction (data::exec, data::select, data::Transaction,
// data::inOneTransaction …). A widget asks a routine of its subsystem instead.
bool isWidgetFile(const QString& text, const QString& header, const QSet<QString>& widgetHeaders);
std::vector<Breach> sqlBreaches(const QString& path, const QString& text);

// Every breach of both rules under `srcDir`, in file order.
std::vector<Breach> checkTree(const QString& srcDir, const QSet<QString>& widgetHeaders);

// The names of the headers in Qt's QtWidgets include folder (`QWidget`, `QDialog` …).
QSet<QString> widgetHeadersIn(const QString& qtWidgetsDir);

}  // namespace rules
