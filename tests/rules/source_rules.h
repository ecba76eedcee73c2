#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

// The house rules that the sources themselves can be checked against: which src/ folder may
// include which (the layers), how a project header is included, which folders hold no forms,
// and that no widget file builds SQL or runs a transaction.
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
// A folder may be a sub-folder (`data/tables`): a file belongs to the longest listed folder
// its path starts with, so a sub-folder that is not listed is part of its parent
// (register/xls_reader/ is register) and a listed one is a layer of its own, with its
// own "(over …)": `{"data/values", {}}, {"data/connections", {"data/values"}}, {"data",
// {"data/connections"}}` puts the connections over the values and the rest of data over both.
struct Layer {
    QString folder;
    QStringList over;
};
const std::vector<Layer>& layers();  // tests/rules/layers.txt
// A list in layers.txt's form: `folder: over over`, one a line, # for a comment.
std::vector<Layer> layersFrom(const QString& text);

// The listed folder that a file of src/ (`data/tables/people.cpp`) or an included header
// (`data/tables/people.h`) belongs to; empty when no listed folder holds it.
QString layerOf(const QString& path, const std::vector<Layer>& list = layers());

// Every folder `folder` may include from, itself among them; empty for an unknown folder.
QSet<QString> reachable(const QString& folder, const std::vector<Layer>& list = layers());

// The top folders whose files hold no forms and no Qt Widgets, their sub-folders with them:
// the data layer, the document engine, the employee domain and the personnel documents.
bool holdsNoForms(const QString& path);

// A C++ source as the compiler reads it: comments blanked (line breaks kept), string
// literals apart, and the branches the preprocessor drops (`#if 0` …) blanked as well.
struct Literal {
    int line = 0;
    QString text;
    qsizetype from = 0;  // the whole literal in the source, its prefix and quotes included
    qsizetype to = 0;
};
struct Source {
    QString code;  // comments, dropped branches and literals' contents blanked, line breaks kept
    QString withStrings;  // the same with the literals kept (for #include "…")
    std::vector<Literal> literals;
};
Source lexed(const QString& text);

// The files of src/ by their path under it (`card/photo_viewer.cpp`, `staff/CMakeLists.txt`).
using SourceFiles = std::map<QString, QString>;

// Includes of `text` (a file of src/`path`) that break the layout: a file in a folder the
// layers list does not name, a project header included by a relative path, without its
// folder or in angle brackets, or one from a folder above the file's own or beside it.
// `projectFolders` are the top folders of src/ (the listed ones count without it). A name in
// quotes is looked up as the compiler does, beside the file first and then from src/, in
// `tree` when given: one found in neither is a library's header ("sqlite3.h").
std::vector<Breach> layerBreaches(const QString& path, const QString& text, const QSet<QString>& projectFolders = {},
                                  const std::vector<Layer>& list = layers(), const SourceFiles* tree = nullptr);

// A Qt Widgets header included by a file of a folder that holds no forms.
std::vector<Breach> widgetHeaderBreaches(const QString& path, const QString& text, const QSet<QString>& widgetHeaders);
// Qt Widgets linked by the CMake file `path` of a folder that holds no forms.
std::vector<Breach> widgetLinkBreaches(const QString& path, const QString& text);

// A file that by itself makes a widget file: it includes a header of Qt Widgets or of a Qt
// module built on it (one of `widgetHeaders`, or <QtWidgets/…>) or defines a class deriving from a Qt Widgets class,
// itself or in its own header (`header`, the text of the .h of the same name, empty when
// there is none). checkSources also counts a file that includes a widget file of the
// project, at any depth.
bool isWidgetFile(const QString& text, const QString& header, const QSet<QString>& widgetHeaders);

// The routines of data/ that no widget file may use, read from data/'s headers: each one that
// takes SQL text or a piece of it (a parameter named `sql`, `select`, `where` or
// `condition`, or one whose name ends in `Sql`), gives a database handle (a QSqlDatabase, a
// QSqlQuery …) or runs a transaction (its name says Transaction).
struct DataRoutines {
    QSet<QString> functions;  // at namespace level: data::exec, data::dialect_steps::execText
    QSet<QString> types;      // data::Transaction
    QSet<QString> members;    // Connection::sql(), Connection::takePrepared()
};
DataRoutines dataRoutinesOf(const QString& headerText);
DataRoutines dataRoutinesIn(const SourceFiles& files);  // the headers under data/

// The SQL of a widget file: any string literal, or run of literals that the compiler or the
// code joins into one text (`+`, QString::fromLatin1( …), that reads as SQL, whole or any of
// its pieces (a statement's word in capitals opening the text, a line or a parenthesis, a
// clause's word in capitals before a name, or a statement's shape in either case, where a
// name may be a placeholder: `delete from %1`; a condition alone: `"nn" = ?`), Qt's database handles (QSqlQuery,
// QSqlDatabase …), and any use of `routines`: qualified by data:: or a namespace alias of
// it, as a member, or bare through `using namespace data`. `header` is the file's own
// header, where a using directive may be. A widget asks a routine of its subsystem instead.
std::vector<Breach> sqlBreaches(const QString& path, const QString& text, const QString& header,
                                const DataRoutines& routines);

// The SQL text of any file that takes a value into the text itself, a placeholder inside
// quotes (`WHERE family = '%1'`), where it belongs bound as a parameter; the statements
// that take no parameters (a trigger, PostgreSQL's snapshot) are let through.
std::vector<Breach> pastedValueBreaches(const QString& path, const QString& text);

// Every breach of the rules in `files`, in file order, against the layers `list`.
std::vector<Breach> checkSources(const SourceFiles& files, const QSet<QString>& widgetHeaders,
                                 const std::vector<Layer>& list = layers());

// The same over every file under `srcDir`; a file the check cannot read (an ending it does
// not know) is a breach itself.
std::vector<Breach> checkTree(const QString& srcDir, const QSet<QString>& widgetHeaders);

// The headers of Qt Widgets and of every Qt module built on it, found beside `qtWidgetsDir`
// (Qt's QtWidgets include folder) by the modules' own lists of what they depend on: each
// module's name (`QtPrintSupport`), its headers (`QPrintDialog`, `qprintdialog.h`) and
// both together (`QtPrintSupport/QPrintDialog`).
QSet<QString> widgetHeadersIn(const QString& qtWidgetsDir);

}  // namespace rules
