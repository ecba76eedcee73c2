#include "source_rules.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <tuple>

namespace rules {

const std::vector<Layer>& layers()
{
    // As DESIGN.md's Layout lists them, with its "(over …)" of each.
    static const std::vector<Layer> list{
        {QStringLiteral("data/core"), {}},
        {QStringLiteral("data/tables"), {}},
        {QStringLiteral("data/work"), {QStringLiteral("data/core"), QStringLiteral("data/tables")}},
        {QStringLiteral("data/connection"), {QStringLiteral("data/work")}},
        {QStringLiteral("data/rows"), {QStringLiteral("data/connection")}},
        {QStringLiteral("data/update"), {QStringLiteral("data/rows")}},
        {QStringLiteral("data/archive"), {QStringLiteral("data/update")}},
        {QStringLiteral("data/dialects"), {QStringLiteral("data/archive")}},
        {QStringLiteral("data"), {QStringLiteral("data/dialects")}},
        {QStringLiteral("ui"), {QStringLiteral("data")}},
        {QStringLiteral("documents"), {QStringLiteral("data")}},
        {QStringLiteral("staff"), {QStringLiteral("documents")}},
        {QStringLiteral("hr_documents"), {QStringLiteral("staff")}},
        {QStringLiteral("shell"), {QStringLiteral("staff"), QStringLiteral("ui")}},
        {QStringLiteral("mail"), {QStringLiteral("shell")}},
        {QStringLiteral("reminders"), {QStringLiteral("shell")}},
        {QStringLiteral("orders"), {QStringLiteral("shell"), QStringLiteral("hr_documents")}},
        {QStringLiteral("sections"), {QStringLiteral("orders")}},
        {QStringLiteral("register"), {QStringLiteral("orders"), QStringLiteral("reminders")}},
        {QStringLiteral("card"), {QStringLiteral("sections"), QStringLiteral("orders"), QStringLiteral("mail")}},
        {QStringLiteral("app"),
         {QStringLiteral("shell"), QStringLiteral("mail"), QStringLiteral("reminders"), QStringLiteral("register"),
          QStringLiteral("card")}},
    };
    return list;
}

namespace {

QString topFolder(const QString& path) { return path.section(QLatin1Char('/'), 0, 0); }

const Layer* layerNamed(const QString& folder, const std::vector<Layer>& list)
{
    for (const Layer& l : list)
        if (l.folder == folder)
            return &l;
    return nullptr;
}

// Line numbers of a text by position, found by halving rather than by counting from the top.
class Lines {
public:
    explicit Lines(const QString& text)
    {
        starts_.push_back(0);
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text[i] == QLatin1Char('\n'))
                starts_.push_back(i + 1);
    }
    int at(qsizetype pos) const
    {
        return static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), pos) - starts_.begin());
    }

private:
    std::vector<qsizetype> starts_;
};

bool identifierChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

}  // namespace

QString layerOf(const QString& path, const std::vector<Layer>& list)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    for (qsizetype n = parts.size() - 1; n > 0; --n) {
        const QString folder = parts.mid(0, n).join(QLatin1Char('/'));
        if (layerNamed(folder, list))
            return folder;
    }
    return {};
}

QSet<QString> reachable(const QString& folder, const std::vector<Layer>& list)
{
    QSet<QString> out;
    QStringList todo{folder};
    while (!todo.isEmpty()) {
        const QString f = todo.takeLast();
        const Layer* l = layerNamed(f, list);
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

Source lexed(const QString& text)
{
    Source s;
    s.code = text;
    s.withStrings = text;
    const qsizetype n = text.size();
    const Lines lines(text);
    const auto blank = [&](QString& into, qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to && i < n; ++i)
            if (into[i] != QLatin1Char('\n'))
                into[i] = QLatin1Char(' ');
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        const QChar next = i + 1 < n ? text[i + 1] : QChar();
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            const qsizetype end = text.indexOf(QLatin1Char('\n'), i);
            const qsizetype stop = end < 0 ? n : end;
            blank(s.code, i, stop);
            blank(s.withStrings, i, stop);
            i = stop;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            blank(s.code, i, stop);
            blank(s.withStrings, i, stop);
            i = stop;
        } else if (c == QLatin1Char('\'') && !(i > 0 && text[i - 1].isDigit())) {  // not a digit separator
            qsizetype j = i + 1;
            while (j < n && text[j] != QLatin1Char('\'') && text[j] != QLatin1Char('\n'))
                j += text[j] == QLatin1Char('\\') ? 2 : 1;
            i = j + 1;
        } else if (c == QLatin1Char('"')) {
            // R"x(…)x", also after an encoding prefix (u8R, uR, UR, LR)
            qsizetype p = i;
            while (p > 0 && identifierChar(text[p - 1]))
                --p;
            const QString prefix = text.mid(p, i - p);
            const bool raw = prefix == QStringLiteral("R") || prefix == QStringLiteral("u8R") || prefix == QStringLiteral("uR")
                             || prefix == QStringLiteral("UR") || prefix == QStringLiteral("LR");
            const bool encoding = raw || prefix == QStringLiteral("u8") || prefix == QStringLiteral("u")
                                  || prefix == QStringLiteral("U") || prefix == QStringLiteral("L");
            const qsizetype quote = i;
            qsizetype start = i + 1;
            qsizetype end;
            QString content;
            if (raw) {
                const qsizetype open = text.indexOf(QLatin1Char('('), start);
                const QString close = QLatin1Char(')') + text.mid(start, open - start) + QLatin1Char('"');
                start = open + 1;
                end = text.indexOf(close, start);
                if (end < 0)
                    end = n;
                content = text.mid(start, end - start);
                i = end + close.size();
            } else {
                qsizetype j = start;
                while (j < n && text[j] != QLatin1Char('"') && text[j] != QLatin1Char('\n'))
                    j += text[j] == QLatin1Char('\\') ? 2 : 1;
                end = std::min(j, n);
                content = text.mid(start, end - start);
                i = end + 1;
            }
            qsizetype to = std::min(i, n);
            while (to < n && identifierChar(text[to]))  // a literal's suffix: u"…"_s
                ++to;
            s.literals.push_back({lines.at(start), content, encoding ? p : quote, to});
            blank(s.code, start, end);
        } else {
            ++i;
        }
    }
    return s;
}

namespace {

// Every #include (also #include_next and #import, and split by a backslash at a line's end)
// with what stands after it: <name>, "name", or a macro.
struct Include {
    int line = 0;
    QChar open;  // '<', '"', or nothing for an include through a macro
    QString name;
};

std::vector<Include> includesOf(const QString& withStrings)
{
    static const QRegularExpression include(
        QStringLiteral(R"(^(?:[ \t]|\\\n)*#(?:[ \t]|\\\n)*(?:include_next|include|import)\b(?:[ \t]|\\\n)*(?:([<"])([^>"\n]*)[>"]|(\S[^\n]*))?)"),
        QRegularExpression::MultilineOption);
    std::vector<Include> out;
    const Lines lines(withStrings);
    for (auto it = include.globalMatch(withStrings); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int line = lines.at(m.capturedStart() + m.captured(0).indexOf(QLatin1Char('#')));
        if (m.capturedLength(1) > 0)
            out.push_back({line, m.captured(1).at(0), m.captured(2)});
        else
            out.push_back({line, QChar(), m.captured(3).trimmed()});
    }
    return out;
}

bool isWidgetHeader(const QString& name, const QSet<QString>& widgetHeaders)
{
    return name == QStringLiteral("QtWidgets") || name.startsWith(QStringLiteral("QtWidgets/"))
           || widgetHeaders.contains(name);
}

}  // namespace

std::vector<Breach> layerBreaches(const QString& path, const QString& text, const QSet<QString>& projectFolders,
                                  const std::vector<Layer>& list)
{
    std::vector<Breach> out;
    const QString folder = layerOf(path, list);
    if (folder.isEmpty()) {
        const QString dir = path.contains(QLatin1Char('/')) ? path.section(QLatin1Char('/'), 0, -2) + QLatin1Char('/')
                                                             : QStringLiteral("the top of src/");
        out.push_back({path, 1, QStringLiteral("%1: folder not in the layers list (DESIGN.md, Layout; rules::layers())").arg(dir)});
    }
    const QSet<QString> allowed = reachable(folder, list);
    const auto isProjectFolder = [&](const QString& name) {
        return projectFolders.contains(name)
               || std::any_of(list.begin(), list.end(), [&](const Layer& l) { return topFolder(l.folder) == name; });
    };
    for (const Include& inc : includesOf(lexed(text).withStrings)) {
        if (inc.open.isNull()) {
            out.push_back({path, inc.line,
                           QStringLiteral("an include through a macro (%1): include a project header as \"folder/file.h\"")
                               .arg(inc.name)});
            continue;
        }
        const QStringList parts = inc.name.split(QLatin1Char('/'));
        const bool relative = inc.name.contains(QLatin1Char('\\'))
                              || std::any_of(parts.begin(), parts.end(), [](const QString& p) {
                                     return p.isEmpty() || p == QStringLiteral(".") || p == QStringLiteral("..");
                                 });
        if (inc.open == QLatin1Char('<')) {
            if (parts.size() > 1 && (isProjectFolder(parts.first()) || relative))
                out.push_back({path, inc.line,
                               QStringLiteral("a project header in angle brackets (<%1>): include it as \"folder/file.h\"")
                                   .arg(inc.name)});
            continue;
        }
        if (relative || parts.size() < 2) {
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
    for (const Include& inc : includesOf(lexed(text).withStrings))
        if (!inc.open.isNull() && isWidgetHeader(inc.name, widgetHeaders))
            out.push_back({path, inc.line,
                           QStringLiteral("a Qt Widgets header (%1) in %2/, which holds no forms")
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
    static const QRegularExpression widgets(QStringLiteral(R"(\bQt[0-9]*(?:\$\{[^}]*\})?::Widgets\b)"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A CMake comment runs from a # outside quotes to the line's end.
        QString line = lines[i];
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

bool widgetByItself(const QString& text, const QSet<QString>& widgetHeaders)
{
    const Source s = lexed(text);
    for (const Include& inc : includesOf(s.withStrings))
        if (!inc.open.isNull() && isWidgetHeader(inc.name, widgetHeaders))
            return true;
    return definesForm(s.code, widgetHeaders);
}

}  // namespace

bool isWidgetFile(const QString& text, const QString& header, const QSet<QString>& widgetHeaders)
{
    return widgetByItself(text, widgetHeaders) || widgetByItself(header, widgetHeaders);
}

namespace {

// A literal's text with its escaped line breaks as line breaks, tabs as blanks (each as wide
// as it was) and an escaped quote as a quote, so that offsets still match.
QString unescaped(const QString& text)
{
    QString out = text;
    for (qsizetype i = 0; i + 1 < out.size(); ++i) {
        if (out[i] != QLatin1Char('\\'))
            continue;
        const QChar e = out[i + 1];
        if (e == QLatin1Char('n')) {
            out[i] = QLatin1Char('\n');
            out[i + 1] = QLatin1Char(' ');
        } else if (e == QLatin1Char('t') || e == QLatin1Char('r') || e == QLatin1Char('v') || e == QLatin1Char('f')) {
            out[i] = out[i + 1] = QLatin1Char(' ');
        } else if (e == QLatin1Char('"')) {
            out[i] = QLatin1Char(' ');
        }
        ++i;
    }
    return out;
}

// Whether the code between two literals only joins them: blanks, `+`, `%`, parentheses and
// the calls that wrap a literal (QStringLiteral(, u"…"_s, tr( …), but no comma or name.
bool joins(const QString& gap)
{
    static const QRegularExpression joiner(QStringLiteral(R"(^(?:\s|[+%()]|[A-Za-z_][A-Za-z0-9_]*\s*\()*$)"));
    return joiner.match(gap).hasMatch();
}

// Where SQL opens in `text`, or -1.
qsizetype sqlAt(const QString& text)
{
    static const QString words = QStringLiteral(
        "SELECT|INSERT|UPDATE|DELETE|CREATE|DROP|ALTER|MERGE|WITH|FROM|WHERE|SET|VALUES|JOIN|ORDER BY|GROUP BY|HAVING|UNION");
    // A statement's word in capitals opening the text, a line or a parenthesis.
    static const QRegularExpression capitals(QStringLiteral(R"((?:^|[\n(])[\s(]*(?:%1)(?=[\s(]|$))").arg(words));
    // A statement's shape, in any case: what SQL says and a caption does not.
    static const QString id = QStringLiteral(R"((?:"[^"]+"|[A-Za-z_][A-Za-z0-9_.]*))");
    static const QRegularExpression shape(
        QStringLiteral(R"(\b(?:select\s+(?:distinct\s+|top\s+\d+\s+)?(?:\*|%1(?:\s*,\s*%1)+|(?:count|max|min|sum)\s*\())"
                       R"(|select\s+(?:distinct\s+)?%1\s+from\s+%1\s*(?:$|where\b|order\b|group\b|join\b|;))"
                       R"(|insert\s+into\s+%1\s*(?:\(|values\b|select\b|default\b))"
                       R"(|update\s+%1\s+set\s+%1\s*=|delete\s+from\s+%1\s*(?:$|where\b|;))"
                       R"(|(?:create|drop|alter)\s+(?:unique\s+)?(?:table|index|view)\s+%1)"
                       R"(|where\s+%1\s*(?:=|<>|<=|>=|<|>|\bis\s+(?:not\s+)?null\b|\blike\s+[?']|\bin\s*\(|\bbetween\s+[?'\d]))"
                       R"(|values\s*\(\s*[?:@'\d]|(?:order|group)\s+by\s+%1\s*(?:,|asc\b|desc\b))"
                       R"(|join\s+%1(?:\s+(?:as\s+)?\w+)?\s+on\s+%1\s*=))")
            .arg(id),
        QRegularExpression::CaseInsensitiveOption);
    qsizetype best = -1;
    for (const QRegularExpression* re : {&capitals, &shape}) {
        const QRegularExpressionMatch m = re->match(text);
        if (m.hasMatch() && (best < 0 || m.capturedStart() < best))
            best = m.capturedStart();
    }
    return best;
}

}  // namespace

std::vector<Breach> sqlBreaches(const QString& path, const QString& text, const QString& header)
{
    std::vector<Breach> out;
    const Source s = lexed(text);
    const Lines lines(text);

    // Literals one run at a time, as the compiler or the code joins them.
    for (size_t i = 0; i < s.literals.size();) {
        size_t j = i + 1;
        while (j < s.literals.size() && joins(s.code.mid(s.literals[j - 1].to, s.literals[j].from - s.literals[j - 1].to)))
            ++j;
        QString joined;
        std::vector<qsizetype> starts;
        for (size_t k = i; k < j; ++k) {
            starts.push_back(joined.size());
            joined += unescaped(s.literals[k].text);
        }
        const qsizetype at = sqlAt(joined);
        if (at >= 0) {
            const size_t k = i + (std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) - 1;
            QString shown = joined.simplified();
            if (shown.size() > 60)
                shown = shown.left(57) + QStringLiteral("...");
            out.push_back({path, s.literals[k].line, QStringLiteral("SQL text in a widget file: \"%1\"").arg(shown)});
        }
        i = j;
    }

    // Qt's own SQL classes.
    static const QRegularExpression rawSql(
        QStringLiteral(R"(\bQSql(?:Query|Database|QueryModel|TableModel|RelationalTableModel)\b)"));
    for (auto it = rawSql.globalMatch(s.code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out.push_back({path, lines.at(m.capturedStart()), QStringLiteral("raw SQL in a widget file: %1").arg(m.captured(0))});
    }

    // The statements API: by its namespace, by an alias of it, or by its bare names once a
    // using directive brought them in (a using declaration names data:: itself).
    static const QString api = QStringLiteral("exec|select|selectInto|Transaction|inOneTransaction");
    static const QRegularExpression alias(QStringLiteral(R"(\bnamespace\s+([A-Za-z_]\w*)\s*=\s*(?:::\s*)?data\s*;)"));
    QStringList qualifiers{QStringLiteral("data")};
    const Source own = lexed(header);
    for (const QString* code : {&s.code, &own.code})
        for (auto it = alias.globalMatch(*code); it.hasNext();)
            qualifiers << it.next().captured(1);
    const QRegularExpression qualified(
        QStringLiteral(R"((?<![\w])(?:%1)\s*::\s*(?:%2)\b)").arg(qualifiers.join(QLatin1Char('|')), api));
    for (auto it = qualified.globalMatch(s.code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out.push_back({path, lines.at(m.capturedStart()),
                       QStringLiteral("statement or transaction in a widget file: %1").arg(m.captured(0).simplified())});
    }
    const QRegularExpression directive(
        QStringLiteral(R"(\busing\s+namespace\s+(?:::\s*)?(?:%1)\s*;)").arg(qualifiers.join(QLatin1Char('|'))));
    if (directive.match(s.code).hasMatch() || directive.match(own.code).hasMatch()) {
        // Not a member (`dialog.exec()`, `prompter->exec(d)`, QDialog::exec) nor a form's own exec().
        static const QRegularExpression bare(
            QStringLiteral(R"((?<![\w.:>])(?:(?:exec|select|selectInto|inOneTransaction)\s*\((?!\s*\))|Transaction\b))"));
        for (auto it = bare.globalMatch(s.code); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out.push_back({path, lines.at(m.capturedStart()),
                           QStringLiteral("statement or transaction in a widget file through using namespace data: %1")
                               .arg(m.captured(0).simplified())});
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const Breach& a, const Breach& b) { return a.line < b.line; });
    return out;
}

QSet<QString> widgetHeadersIn(const QString& qtWidgetsDir)
{
    QSet<QString> out;
    for (const QString& name : QDir(qtWidgetsDir).entryList(QDir::Files))
        out.insert(name);
    return out;
}

namespace {

bool isCpp(const QString& path)
{
    static const QStringList endings{QStringLiteral(".h"),   QStringLiteral(".hpp"), QStringLiteral(".hh"),
                                     QStringLiteral(".cpp"), QStringLiteral(".cc"),  QStringLiteral(".cxx"),
                                     QStringLiteral(".inl")};
    return std::any_of(endings.begin(), endings.end(), [&](const QString& e) { return path.endsWith(e); });
}

bool isCMake(const QString& path)
{
    return path.section(QLatin1Char('/'), -1) == QStringLiteral("CMakeLists.txt") || path.endsWith(QStringLiteral(".cmake"));
}

// The header of the same name as a source (`card/a.cpp` → `card/a.h`), or empty.
QString ownHeader(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString header = path.left(dot) + QStringLiteral(".h");
    return header == path ? QString() : header;
}

QString readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

}  // namespace

std::vector<Breach> checkSources(const SourceFiles& files, const QSet<QString>& widgetHeaders,
                                 const std::vector<Layer>& list)
{
    QSet<QString> projectFolders;
    for (const auto& [path, text] : files)
        if (path.contains(QLatin1Char('/')))
            projectFolders.insert(topFolder(path));

    // A file is a widget file when it is one by itself or includes one of the project, at
    // any depth; each file is decided once.
    std::map<QString, bool> widget;
    std::function<bool(const QString&)> isWidget = [&](const QString& path) -> bool {
        const auto known = widget.find(path);
        if (known != widget.end())
            return known->second;
        widget[path] = false;  // an include cycle adds nothing
        const auto file = files.find(path);
        if (file == files.end())
            return false;
        bool found = widgetByItself(file->second, widgetHeaders);
        for (const Include& inc : includesOf(lexed(file->second).withStrings))
            if (!found && inc.open == QLatin1Char('"'))
                found = isWidget(inc.name);
        widget[path] = found;
        return found;
    };

    std::vector<Breach> out;
    const auto add = [&](std::vector<Breach>&& breaches) {
        for (Breach& b : breaches)
            out.push_back(std::move(b));
    };
    for (const auto& [path, text] : files) {
        if (isCMake(path)) {
            add(widgetLinkBreaches(path, text));
            continue;
        }
        if (!isCpp(path))
            continue;
        add(layerBreaches(path, text, projectFolders, list));
        add(widgetHeaderBreaches(path, text, widgetHeaders));
        const QString headerPath = ownHeader(path);
        const auto header = files.find(headerPath);
        const QString headerText = header == files.end() ? QString() : header->second;
        if (isWidget(path) || (!headerPath.isEmpty() && isWidget(headerPath)))
            add(sqlBreaches(path, text, headerText));
    }
    // Each file's breaches by line, whichever rule found them.
    std::stable_sort(out.begin(), out.end(),
                     [](const Breach& x, const Breach& y) { return std::tie(x.file, x.line) < std::tie(y.file, y.line); });
    return out;
}

std::vector<Breach> checkTree(const QString& srcDir, const QSet<QString>& widgetHeaders)
{
    const QDir root(srcDir);
    SourceFiles files;
    for (QDirIterator it(srcDir, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = root.relativeFilePath(it.next());
        if (isCpp(path) || isCMake(path))
            files[path] = readText(root.filePath(path));
    }
    return checkSources(files, widgetHeaders);
}

}  // namespace rules
