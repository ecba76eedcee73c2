/*
 * Checks source text against the layout and SQL rules and returns the breaches as plain values.
 * checkTree loads a folder into a map keyed by path relative to it, and checkSources picks the
 * checks for each file by its ending and sorts what they return. The list of layers decides which
 * folder a path belongs to and, through reachable, what it may include; the set built by
 * widgetHeadersIn decides which includes make a form. Includes are read from lexed text, so one in
 * a comment or a dropped branch does not count.
 */
#include "source_rules.h"

#include "lexing.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <tuple>

namespace rules {

// `ui: data  staff` gives {"ui", {"data", "staff"}}. A line without a colon gives a folder that
// stands over nothing, because the section after the colon is then empty.
std::vector<Layer> layersFrom(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral(R"(\s+)"));
    std::vector<Layer> out;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString entry = line.trimmed();
        if (entry.isEmpty() || entry.startsWith(QLatin1Char('#')))
            continue;
        out.push_back({entry.section(QLatin1Char(':'), 0, 0).trimmed(),
                       entry.section(QLatin1Char(':'), 1).split(blanks, Qt::SkipEmptyParts)});
    }
    return out;
}

// Built on the first call and kept for the whole run, so the reference stays valid. It is the
// default list of the functions that take one.
const std::vector<Layer>& layers()
{
    // layers.txt, the one list the configure also reads, compiled in with its lines joined by '|'.
    static const std::vector<Layer> list =
        layersFrom(QString::fromUtf8(SHTATORIA_LAYERS).replace(QLatin1Char('|'), QLatin1Char('\n')));
    return list;
}

namespace {

// `data/tables/a.cpp` gives `data`. A path without a slash gives itself, so callers holding a
// file's path test for a slash first, or a file at the top would pass for a folder.
QString topFolder(const QString& path) { return path.section(QLatin1Char('/'), 0, 0); }

// The pointer leads into `list` and is good only while that list lives unchanged. The first entry
// wins if a folder is listed twice.
const Layer* layerNamed(const QString& folder, const std::vector<Layer>& list)
{
    for (const Layer& l : list)
        if (l.folder == folder)
            return &l;
    return nullptr;
}

}  // namespace

QString layerOf(const QString& path, const std::vector<Layer>& list)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    // Tries the longest folder first. With `data` and `data/tables` listed, `data/tables/x/a.cpp`
    // tries `data/tables/x`, then stops at `data/tables`. Starting one short of the parts keeps
    // the file name itself from being taken for a folder.
    for (qsizetype n = parts.size() - 1; n > 0; --n) {
        const QString folder = parts.mid(0, n).join(QLatin1Char('/'));
        if (layerNamed(folder, list))
            return folder;
    }
    return {};
}

// Walks down the `over` lists with a stack. If `data` is over `data/connections` and that is over
// `data/values`, then `data` reaches all three and `data/values` only itself.
QSet<QString> reachable(const QString& folder, const std::vector<Layer>& list)
{
    QSet<QString> out;
    QStringList todo{folder};
    while (!todo.isEmpty()) {
        const QString f = todo.takeLast();
        const Layer* l = layerNamed(f, list);
        // A name that is not in the list adds nothing, which also makes the result empty for an
        // unknown start. Skipping a folder already seen ends the walk even if the list holds a
        // cycle.
        if (!l || out.contains(f))
            continue;
        out.insert(f);
        todo += l->over;
    }
    return out;
}

bool holdsNoForms(const QString& path)
{
    static const QSet<QString> formless{QStringLiteral("data"), QStringLiteral("documents"), QStringLiteral("staff"),
                                        QStringLiteral("hr_documents")};
    return path.contains(QLatin1Char('/')) && formless.contains(topFolder(path));
}

namespace {

// A file that cannot be opened reads as empty text. widgetHeadersIn leans on this: a folder
// without a Depends file simply names no modules.
QString readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Qt Widgets' own module counts even when the set does not hold it. The last test accepts a header
// by its module alone, so `QtPrintSupport/x.h` matches once `QtPrintSupport` is in the set.
bool isWidgetHeader(const QString& name, const QSet<QString>& widgetHeaders)
{
    return name == QStringLiteral("QtWidgets") || name.startsWith(QStringLiteral("QtWidgets/"))
           || widgetHeaders.contains(name)
           || (name.contains(QLatin1Char('/')) && widgetHeaders.contains(name.section(QLatin1Char('/'), 0, 0)));
}

// The file of `files` an include names, looked up as the compiler does: a name in quotes
// beside the including file first, then any name from src/; empty when it is none of the
// project's (a library's header).
QString includedFile(const QString& path, const Include& inc, const SourceFiles& files)
{
    if (inc.open == QLatin1Char('"') && path.contains(QLatin1Char('/'))) {
        // cleanPath resolves the dots, so that `../card/x.h` in `card/a.cpp` becomes `card/x.h`,
        // the form the map's keys have.
        const QString beside = QDir::cleanPath(path.section(QLatin1Char('/'), 0, -2) + QLatin1Char('/') + inc.name);
        if (files.count(beside))
            return beside;
    }
    if (!inc.open.isNull() && files.count(inc.name))
        return inc.name;
    return {};
}

}  // namespace

// Judges the file's own folder first, then each include in turn; an include gives at most one
// breach. Without `tree` nothing is looked up, so a quoted name without a folder passes as a
// library's header.
std::vector<Breach> layerBreaches(const QString& path, const QString& text, const QSet<QString>& projectFolders,
                                  const std::vector<Layer>& list, const SourceFiles* tree)
{
    std::vector<Breach> out;
    const QString folder = layerOf(path, list);
    if (folder.isEmpty()) {
        const QString dir = path.contains(QLatin1Char('/')) ? path.section(QLatin1Char('/'), 0, -2) + QLatin1Char('/')
                                                             : QStringLiteral("the top of src/");
        out.push_back({path, 1, QStringLiteral("%1: folder not in the layers list (DESIGN.md, Layout; rules::layers())").arg(dir)});
    }
    const QSet<QString> allowed = reachable(folder, list);
    // Listed layers count by their top folder, so this works with an empty `projectFolders` too.
    const auto isProjectFolder = [&](const QString& name) {
        return projectFolders.contains(name)
               || std::any_of(list.begin(), list.end(), [&](const Layer& l) { return topFolder(l.folder) == name; });
    };
    for (const Include& inc : includesOf(lexed(text))) {
        if (inc.open.isNull()) {
            out.push_back({path, inc.line,
                           QStringLiteral("an include through a macro (%1): include a project header as \"folder/file.h\"")
                               .arg(inc.name)});
            continue;
        }
        const QStringList parts = inc.name.split(QLatin1Char('/'));
        // An empty part comes from a leading or a doubled slash, as in `card//x.h`.
        const bool relative = inc.name.contains(QLatin1Char('\\'))
                              || std::any_of(parts.begin(), parts.end(), [](const QString& p) {
                                     return p.isEmpty() || p == QStringLiteral(".") || p == QStringLiteral("..");
                                 });
        if (inc.open == QLatin1Char('<')) {
            // `<card/x.h>` is a breach, `<sys/stat.h>` passes because sys is no project folder,
            // and `<QString>` passes because it has one part only.
            if (parts.size() > 1 && (isProjectFolder(parts.first()) || relative))
                out.push_back({path, inc.line,
                               QStringLiteral("a project header in angle brackets (<%1>): include it as \"folder/file.h\"")
                                   .arg(inc.name)});
            continue;
        }
        const QString found = tree ? includedFile(path, inc, *tree) : QString();
        // True when the lookup ended at another path than the one written: `tables/people.h` in
        // `data/a.cpp` is found as `data/tables/people.h`.
        const bool beside = !found.isEmpty() && found != inc.name;
        if (parts.size() < 2 && !beside && found.isEmpty())
            continue;  // a library's header in quotes: "sqlite3.h" found on the include path
        // Has to come before the layers are compared, since layerOf does not resolve dots:
        // `register/../card/x.h` would count as a header of register.
        if (relative || beside || parts.size() < 2) {
            out.push_back({path, inc.line,
                           QStringLiteral("a project header included by a relative path (\"%1\"): include it as "
                                          "\"folder/file.h\"")
                               .arg(inc.name)});
            continue;
        }
        const QString target = layerOf(inc.name, list);
        if (target.isEmpty() && !projectFolders.contains(parts.first()))
            continue;  // a library's header in quotes: <sys/stat.h> found on the include path
        if (target.isEmpty()) {
            out.push_back({path, inc.line,
                           QStringLiteral("includes %1, a folder not in the layers list (DESIGN.md, Layout; rules::layers())")
                               .arg(inc.name)});
            continue;
        }
        if (folder.isEmpty() || allowed.contains(target))
            continue;
        // The target is above when it reaches this file's folder. When neither reaches the other,
        // they stand side by side.
        const QString where = reachable(target, list).contains(folder) ? QStringLiteral("above") : QStringLiteral("beside");
        out.push_back({path, inc.line,
                       QStringLiteral("%1/ includes %2, a folder %3 it").arg(folder, inc.name, where)});
    }
    return out;
}

std::vector<Breach> widgetHeaderBreaches(const QString& path, const QString& text, const QSet<QString>& widgetHeaders)
{
    std::vector<Breach> out;
    if (!holdsNoForms(path))
        return out;
    // Only the names written in this file are tested. A project header that brings in a form is
    // not followed here.
    for (const Include& inc : includesOf(lexed(text)))
        if (!inc.open.isNull() && isWidgetHeader(inc.name, widgetHeaders))
            out.push_back({path, inc.line,
                           QStringLiteral("a header of Qt Widgets or of a module over it (%1) in %2/, which holds no forms")
                               .arg(inc.open == QLatin1Char('<') ? QLatin1Char('<') + inc.name + QLatin1Char('>')
                                                                 : QLatin1Char('"') + inc.name + QLatin1Char('"'),
                                    topFolder(path))});
    return out;
}

std::vector<Breach> widgetLinkBreaches(const QString& path, const QString& text)
{
    std::vector<Breach> out;
    if (!holdsNoForms(path))
        return out;
    // Matches `Qt::Widgets`, `Qt6::Widgets` and `Qt${QT_VERSION_MAJOR}::Widgets`. The closing word
    // boundary leaves out longer names such as `Qt6::WidgetsPrivate`.
    static const QRegularExpression widgets(QStringLiteral(R"(\bQt[0-9]*(?:\$\{[^}]*\})?::Widgets\b)"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A CMake comment runs from a # outside quotes to the line's end.
        QString line = lines[i];
        // Starts afresh on each line. In `"a#b" # c` the first # is inside quotes and stays, and
        // the line is cut at the second.
        bool quoted = false;
        for (qsizetype j = 0; j < line.size(); ++j) {
            if (line[j] == QLatin1Char('"'))
                quoted = !quoted;
            else if (line[j] == QLatin1Char('#') && !quoted) {
                line.truncate(j);
                break;
            }
        }
        if (widgets.match(line).hasMatch())
            out.push_back({path, static_cast<int>(i) + 1,
                           QStringLiteral("links Qt Widgets in %1/, which holds no forms").arg(topFolder(path))});
    }
    return out;
}

namespace {

// Whether `code` (comments and literals blanked) defines a class over a Qt Widgets class.
bool definesForm(const QString& code, const QSet<QString>& widgetHeaders)
{
    // Captures what stands between the colon and the opening brace: ` public QDialog ` from `class
    // Picker final : public QDialog {`. A forward declaration has no brace before its semicolon
    // and cannot match.
    static const QRegularExpression head(QStringLiteral(R"(\b(?:class|struct)\s+[^;{}()]*?:([^;{}]*)\{)"));
    static const QRegularExpression name(QStringLiteral(R"(\b(Q[A-Za-z0-9_]+)\b)"));
    for (auto it = head.globalMatch(code); it.hasNext();) {
        const QString bases = it.next().captured(1);
        for (auto n = name.globalMatch(bases); n.hasNext();)
            if (widgetHeaders.contains(n.next().captured(1)))
                return true;
    }
    return false;
}

// Looks at this text alone. The class search runs on `code`, where literals are blanked, so a
// class written inside a string does not make a form.
bool widgetByItself(const QString& text, const QSet<QString>& widgetHeaders)
{
    const Source s = lexed(text);
    for (const Include& inc : includesOf(s))
        if (!inc.open.isNull() && isWidgetHeader(inc.name, widgetHeaders))
            return true;
    return definesForm(s.code, widgetHeaders);
}

}  // namespace

bool isWidgetFile(const QString& text, const QString& header, const QSet<QString>& widgetHeaders)
{
    return widgetByItself(text, widgetHeaders) || widgetByItself(header, widgetHeaders);
}

QSet<QString> widgetHeadersIn(const QString& qtWidgetsDir)
{
    // A module is built on Qt Widgets when its <Module>Depends names QtWidgets or a module
    // already found to be: QtPrintSupport, QtOpenGLWidgets …
    const QDir widgets(qtWidgetsDir);
    QDir qt(qtWidgetsDir);
    if (!qt.cdUp())
        return {};
    // The folder given is the seed; the other modules are its neighbours in the parent folder.
    QSet<QString> modules{widgets.dirName()};
    // One pass is not enough, because a module may be visited before the one it depends on. The
    // rounds go on until one adds nothing, and they must end because the set only grows.
    for (bool grown = true; grown;) {
        grown = false;
        for (const QString& module : qt.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (modules.contains(module))
                continue;
            const Source depends = lexed(readText(qt.filePath(module + QLatin1Char('/') + module + QStringLiteral("Depends"))));
            for (const Include& inc : includesOf(depends)) {
                if (modules.contains(inc.name.section(QLatin1Char('/'), 0, 0))) {
                    modules.insert(module);
                    grown = true;
                    break;
                }
            }
        }
    }
    QSet<QString> out;
    for (const QString& module : modules) {
        const QStringList headers = QDir(qt.filePath(module)).entryList(QDir::Files);
        // A folder without files adds not even its module's name. A wrong path thus leaves the set
        // empty, which source_rules_check turns into exit code 2.
        if (headers.isEmpty())
            continue;
        out.insert(module);
        for (const QString& name : headers) {
            out.insert(name);
            out.insert(module + QLatin1Char('/') + name);
        }
    }
    return out;
}

namespace {

enum class Kind { Cpp, CMake, Unknown };

Kind kindOf(const QString& path)
{
    static const QStringList cpp{QStringLiteral(".h"),   QStringLiteral(".hh"),  QStringLiteral(".hpp"), QStringLiteral(".hxx"),
                                 QStringLiteral(".h++"), QStringLiteral(".inl"), QStringLiteral(".ipp"), QStringLiteral(".tpp"),
                                 QStringLiteral(".inc"), QStringLiteral(".c"),   QStringLiteral(".cpp"), QStringLiteral(".cc"),
                                 QStringLiteral(".cxx"), QStringLiteral(".c++")};
    // The CMake test goes by the whole name, so another .txt file stays Unknown. Endings are
    // compared with case: `.CPP` is not known.
    if (path.section(QLatin1Char('/'), -1) == QStringLiteral("CMakeLists.txt") || path.endsWith(QStringLiteral(".cmake")))
        return Kind::CMake;
    return std::any_of(cpp.begin(), cpp.end(), [&](const QString& e) { return path.endsWith(e); }) ? Kind::Cpp
                                                                                                   : Kind::Unknown;
}

// The header of the same name as a source (`card/a.cpp` → `card/a.h`), or empty.
QString ownHeader(const QString& path)
{
    // Only the last ending is replaced: `card/form.hxx` gives `card/form.h`. A .h file would name
    // itself, hence the empty result.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString header = path.left(dot) + QStringLiteral(".h");
    return header == path ? QString() : header;
}

}  // namespace

std::vector<Breach> checkSources(const SourceFiles& files, const QSet<QString>& widgetHeaders,
                                 const std::vector<Layer>& list)
{
    // Folders in the tree count whether listed or not. This is how layerBreaches tells a header of
    // an unlisted project folder from a library's.
    QSet<QString> projectFolders;
    for (const auto& [path, text] : files)
        if (path.contains(QLatin1Char('/')))
            projectFolders.insert(topFolder(path));
    const DataRoutines routines = dataRoutinesIn(files);

    // A file is a widget file when it is one by itself or includes one of the project, at
    // any depth; each file is decided once.
    std::map<QString, bool> widget;
    // A std::function, because the lambda calls itself by name. The map of answers is shared by
    // the calls for all files.
    std::function<bool(const QString&)> isWidget = [&](const QString& path) -> bool {
        const auto known = widget.find(path);
        if (known != widget.end())
            return known->second;
        widget[path] = false;  // an include cycle adds nothing
        const auto file = files.find(path);
        if (file == files.end())
            return false;
        bool found = widgetByItself(file->second, widgetHeaders);
        for (const Include& inc : includesOf(lexed(file->second)))
            if (!found)
                if (const QString included = includedFile(path, inc, files); !included.isEmpty())
                    found = isWidget(included);
        widget[path] = found;
        return found;
    };

    std::vector<Breach> out;
    const auto add = [&](std::vector<Breach>&& breaches) {
        for (Breach& b : breaches)
            out.push_back(std::move(b));
    };
    for (const auto& [path, text] : files) {
        switch (kindOf(path)) {
        case Kind::CMake:
            add(widgetLinkBreaches(path, text));
            // Goes on to the next file, past the C++ checks below the switch.
            continue;
        case Kind::Unknown:
            out.push_back({path, 1,
                           QStringLiteral("a file the rules check cannot read (%1): give it a C++ or CMake ending, or "
                                          "teach the check its kind (tests/rules)")
                               .arg(path.section(QLatin1Char('/'), -1))});
            continue;
        case Kind::Cpp:
            break;
        }
        // The order of these checks shows in the result: the sort below is stable, so breaches on
        // one line stay in the order layers, widget headers, SQL, pasted values.
        add(layerBreaches(path, text, projectFolders, list, &files));
        add(widgetHeaderBreaches(path, text, widgetHeaders));
        const QString headerPath = ownHeader(path);
        const auto header = files.find(headerPath);
        const QString headerText = header == files.end() ? QString() : header->second;
        // A source is also held to the SQL rule when the header of its own name is a form, even if
        // it does not include that header.
        if (isWidget(path) || (!headerPath.isEmpty() && isWidget(headerPath)))
            add(sqlBreaches(path, text, headerText, routines));
        add(pastedValueBreaches(path, text));
    }
    // Each file's breaches by line, whichever rule found them.
    std::stable_sort(out.begin(), out.end(),
                     [](const Breach& x, const Breach& y) { return std::tie(x.file, x.line) < std::tie(y.file, y.line); });
    return out;
}

std::vector<Breach> checkTree(const QString& srcDir, const QSet<QString>& widgetHeaders)
{
    const QDir root(QDir(srcDir).absolutePath());
    SourceFiles files;
    // Hidden files and folders too: the compiler includes them as readily as any other.
    for (QDirIterator it(root.path(), QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString found = it.next();
        // AllDirs makes the iterator return folders as well; only files go into the map.
        if (!it.fileInfo().isFile())
            continue;
        const QString path = root.relativeFilePath(found);
        files[path] = readText(root.filePath(path));
    }
    return checkSources(files, widgetHeaders);
}

}  // namespace rules
