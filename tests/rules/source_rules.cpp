#include "source_rules.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace rules {

const std::vector<Layer>& layers()
{
    // As DESIGN.md's Layout lists them, with its "(over …)" of each.
    static const std::vector<Layer> list{
        {QStringLiteral("data"), {}},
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

const Layer* layerOf(const QString& folder)
{
    for (const Layer& l : layers())
        if (l.folder == folder)
            return &l;
    return nullptr;
}

int rankOf(const QString& folder)
{
    const auto& list = layers();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].folder == folder)
            return static_cast<int>(i);
    return -1;
}

int lineAt(const QString& text, qsizetype pos) { return static_cast<int>(text.left(pos).count(QLatin1Char('\n'))) + 1; }

bool identifierChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

}  // namespace

QSet<QString> reachable(const QString& folder)
{
    QSet<QString> out;
    QStringList todo{folder};
    while (!todo.isEmpty()) {
        const QString f = todo.takeLast();
        const Layer* l = layerOf(f);
        if (!l || out.contains(f))
            continue;
        out.insert(f);
        todo += l->over;
    }
    return out;
}

Source lexed(const QString& text)
{
    Source s;
    s.code = text;
    s.withStrings = text;
    const qsizetype n = text.size();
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
            s.literals.push_back({lineAt(text, start), content});
            blank(s.code, start, end);
        } else {
            ++i;
        }
    }
    return s;
}

std::vector<Breach> layerBreaches(const QString& path, const QString& text)
{
    std::vector<Breach> out;
    const QString folder = path.section(QLatin1Char('/'), 0, 0);
    const QSet<QString> allowed = reachable(folder);
    if (allowed.isEmpty())
        return out;
    static const QRegularExpression include(QStringLiteral(R"(^[ \t]*#[ \t]*include[ \t]*[<"]([A-Za-z_0-9]+)/([^>"]*)[>"])"),
                                            QRegularExpression::MultilineOption);
    const QString code = lexed(text).withStrings;
    for (auto it = include.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString target = m.captured(1);
        if (rankOf(target) < 0 || allowed.contains(target))
            continue;
        const QString where = rankOf(target) > rankOf(folder) ? QStringLiteral("above") : QStringLiteral("beside");
        out.push_back({path, lineAt(code, m.capturedStart()),
                       QStringLiteral("%1/ includes %2/%3, a folder %4 it").arg(folder, target, m.captured(2), where)});
    }
    return out;
}

bool isWidgetFile(const QString& text, const QString& header, const QSet<QString>& widgetHeaders)
{
    static const QRegularExpression include(QStringLiteral(R"(^[ \t]*#[ \t]*include[ \t]*<([^>]+)>)"),
                                            QRegularExpression::MultilineOption);
    for (const QString* t : {&text, &header})
        for (auto it = include.globalMatch(lexed(*t).withStrings); it.hasNext();) {
            const QString name = it.next().captured(1);
            if (name == QStringLiteral("QtWidgets") || name.startsWith(QStringLiteral("QtWidgets/"))
                || widgetHeaders.contains(name))
                return true;
        }
    return false;
}

std::vector<Breach> sqlBreaches(const QString& path, const QString& text)
{
    std::vector<Breach> out;
    static const QRegularExpression sqlWord(
        QStringLiteral(R"(^\s*(SELECT|INSERT|UPDATE|DELETE|CREATE|DROP|ALTER|MERGE|WITH|FROM|WHERE|SET|VALUES|JOIN|ORDER BY|GROUP BY)(\s|\(|$))"));
    static const QRegularExpression statementApi(
        QStringLiteral(R"(\bdata::(exec|select|selectInto|Transaction|inOneTransaction)\b)"));
    const Source s = lexed(text);
    for (const Literal& l : s.literals)
        if (sqlWord.match(l.text).hasMatch())
            out.push_back({path, l.line, QStringLiteral("SQL text in a widget file: \"%1\"").arg(l.text.trimmed())});
    for (auto it = statementApi.globalMatch(s.code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out.push_back({path, lineAt(s.code, m.capturedStart()),
                       QStringLiteral("statement or transaction in a widget file: %1").arg(m.captured(0))});
    }
    std::sort(out.begin(), out.end(), [](const Breach& a, const Breach& b) { return a.line < b.line; });
    return out;
}

QSet<QString> widgetHeadersIn(const QString& qtWidgetsDir)
{
    QSet<QString> out;
    for (const QString& name : QDir(qtWidgetsDir).entryList(QDir::Files))
        if (!name.contains(QLatin1Char('.')))
            out.insert(name);
    return out;
}

namespace {

QString readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

}  // namespace

std::vector<Breach> checkTree(const QString& srcDir, const QSet<QString>& widgetHeaders)
{
    const QDir root(srcDir);
    QStringList files;
    for (QDirIterator it(srcDir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        files << root.relativeFilePath(it.next());
    files.sort();
    std::vector<Breach> out;
    for (const QString& path : files) {
        const QString text = readText(root.filePath(path));
        for (Breach& b : layerBreaches(path, text))
            out.push_back(std::move(b));
        if (!path.endsWith(QStringLiteral(".cpp")))
            continue;
        const QString header = readText(root.filePath(path.chopped(4) + QStringLiteral(".h")));
        if (isWidgetFile(text, header, widgetHeaders))
            for (Breach& b : sqlBreaches(path, text))
                out.push_back(std::move(b));
    }
    return out;
}

}  // namespace rules
