// Which widget files build SQL: the literals that read as SQL, Qt's database handles, and
// the data layer's routines that take SQL, give a handle or run a transaction; and which
// files of any layer paste a value into SQL text instead of binding it.
#include "lexing.h"

#include <QRegularExpression>

#include <algorithm>

namespace rules {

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
// the calls that wrap a literal (QStringLiteral(, u"…"_s, tr(, QString::fromLatin1( …), but
// no comma or name; or the statement that made the first ends and the second is appended
// to a variable at once (`s = QStringLiteral("update "); s += QStringLiteral("vade set …")`).
bool joins(const QString& gap)
{
    static const QString wrappers = QStringLiteral(R"((?:\s|[+%()]|(?:[A-Za-z_]\w*\s*::\s*)*[A-Za-z_]\w*\s*\()*)");
    static const QRegularExpression joiner(
        QStringLiteral(R"(^%1(?:;\s*[A-Za-z_]\w*\s*\+=%1)?$)").arg(wrappers));
    return joiner.match(gap).hasMatch();
}

// Where SQL opens in `text`, or -1.
qsizetype sqlAt(const QString& text)
{
    static const QString words = QStringLiteral(
        "SELECT|INSERT|UPDATE|DELETE|CREATE|DROP|ALTER|MERGE|WITH|FROM|WHERE|SET|VALUES|JOIN|ORDER BY|GROUP BY|HAVING|UNION");
    // A name where SQL takes one: a column or table, quoted, or a placeholder that .arg() or
    // the binding fills (`%1`, `?`).
    static const QString id = QStringLiteral(R"((?:"[^"]+"|[A-Za-z_][A-Za-z0-9_.]*|%\d+|\?))");
    // A statement's word in capitals opening the text, a line or a parenthesis, or a clause's
    // word in capitals before a name anywhere (`nn, fam FROM vade`).
    static const QRegularExpression capitals(
        QStringLiteral(R"((?:^|[\n(])[\s(]*(?:%1)(?=[\s(]|$)|(?:^|[\s(,])(?:FROM|WHERE|JOIN|INTO|VALUES|SET|ORDER BY|GROUP BY)\s+(?:%2|\(|\*))")
            .arg(words, id));
    // A statement's shape, in any case: what SQL says and a caption does not.
    static const QRegularExpression shape(
        QStringLiteral(R"(\b(?:select\s+(?:distinct\s+|top\s+\d+\s+)?(?:\*|%1(?:\s*,\s*%1)+|(?:count|max|min|sum)\s*\())"
                       R"(|select\s+(?:distinct\s+)?%1\s+from\s+%1\s*(?:$|where\b|order\b|group\b|join\b|;))"
                       R"(|insert\s+into\s+%1\s*(?:\(|values\b|select\b|default\b))"
                       R"(|update\s+%1\s+set\s+%1\s*=|delete\s+from\s+%1\s*(?:$|where\b|;))"
                       R"(|(?:create|drop|alter)\s+(?:unique\s+)?(?:table|index|view)\s+%1)"
                       R"(|where\s+%1\s*(?:=|<>|<=|>=|<|>|\bis\s+(?:not\s+)?null\b|\blike\s+[?']|\bin\s*\(|\bbetween\s+[?'\d]))"
                       R"(|values\s*\(\s*[?:@'\d]|(?:order|group)\s+by\s+%1\s*(?:,|asc\b|desc\b))"
                       R"(|join\s+%1(?:\s+(?:as\s+)?\w+)?\s+on\s+%1\s*=)"
                       R"(|%1(?:\s*,\s*%1)+\s+from\s+%1)"
                       // A statement's opening words where the text ends, the name joined after
                       // them (`QStringLiteral("delete from ") + table`), and a truncation.
                       R"(|(?:delete\s+from|insert\s+into|truncate(?:\s+table)?|(?:create|drop|alter)\s+table)\s*$)"
                       R"(|select\s+(?:distinct\s+)?%1(?:\s*,\s*%1)*\s+from\s*$|truncate\s+(?:table\s+)?%1))")
            .arg(id),
        QRegularExpression::CaseInsensitiveOption);
    // A condition alone, as a routine takes it apart from its statement: a quoted name
    // compared with a bound value (`"nn" = ?`).
    static const QRegularExpression condition(
        QStringLiteral(R"sql((?:^|(?<=[\s(]))"[^"\n]+"\s*(?:=|<>|<=|>=|<|>)\s*\?)sql"));
    qsizetype best = -1;
    for (const QRegularExpression* re : {&capitals, &shape, &condition}) {
        const QRegularExpressionMatch m = re->match(text);
        if (m.hasMatch() && (best < 0 || m.capturedStart() < best))
            best = m.capturedStart();
    }
    return best;
}

// Declarations of a header at the level they stand: namespace-level functions and classes,
// class members; function bodies and initialisers are skipped.
void collectRoutines(const QString& code, DataRoutines& out)
{
    static const QRegularExpression call(QStringLiteral(R"(\b([A-Za-z_]\w*)\s*\()"));
    static const QRegularExpression classHead(
        QStringLiteral(R"(\b(?:class|struct|union)\s+(?:\w+\s+)*?([A-Za-z_]\w*)\s*(?:final\s*)?(?::[^{]*)?$)"));
    static const QRegularExpression namespaceHead(QStringLiteral(R"(\bnamespace\b|\bextern\s*"C"\s*$)"));
    // A parameter that takes SQL text or a piece of it: a statement, a query without its
    // condition, a condition (`loadWhere`'s `where`, `lockRows`' `condition`) or another
    // piece named as SQL (`rowsSql`).
    static const QRegularExpression sqlParameter(
        QStringLiteral(R"([\s&*](?:sql|select|where|condition|\w+Sql)\s*(?:[,=]|$))"));
    static const QRegularExpression handle(
        QStringLiteral(R"(\bQSql(?:Database|Query|QueryModel|TableModel|RelationalTableModel|Driver|Result)\b)"));
    static const QSet<QString> notNames{QStringLiteral("decltype"), QStringLiteral("alignas"), QStringLiteral("noexcept"),
                                        QStringLiteral("sizeof"), QStringLiteral("operator")};
    enum class Scope { Namespace, Class, Body };
    std::vector<Scope> scopes;
    QStringList classes;  // the names of the classes open, innermost last
    int bodies = 0;
    const auto scope = [&] { return scopes.empty() ? Scope::Namespace : scopes.back(); };
    const auto declare = [&](QString statement) {
        // A preprocessor line is no part of a declaration.
        static const QRegularExpression directive(QStringLiteral(R"(^[ \t]*#[^\n]*)"), QRegularExpression::MultilineOption);
        statement.replace(directive, QString());
        for (auto it = call.globalMatch(statement); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString name = m.captured(1);
            if (notNames.contains(name))
                continue;
            const QString before = statement.left(m.capturedStart());
            if (before.contains(QLatin1Char('=')))
                return;  // a variable and its initialiser
            int depth = 0;
            qsizetype close = m.capturedEnd();
            for (; close < statement.size(); ++close) {
                if (statement[close] == QLatin1Char('('))
                    ++depth;
                else if (statement[close] == QLatin1Char(')') && depth-- == 0)
                    break;
            }
            const QString parameters = statement.mid(m.capturedEnd(), close - m.capturedEnd()).trimmed();
            const bool takesSql = sqlParameter.match(QLatin1Char(' ') + parameters).hasMatch();
            const bool givesHandle = handle.match(before).hasMatch();
            const bool transaction = name.contains(QStringLiteral("Transaction"));
            if (scope() == Scope::Class && name == classes.back())
                return;  // a constructor: the class itself is what counts
            if (takesSql || givesHandle || transaction)
                (scope() == Scope::Class ? out.members : out.functions).insert(name);
            return;
        }
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c != QLatin1Char('{') && c != QLatin1Char('}') && c != QLatin1Char(';'))
            continue;
        const QString statement = code.mid(start, i - start);
        start = i + 1;
        if (c == QLatin1Char('}')) {
            if (!scopes.empty()) {
                bodies -= scopes.back() == Scope::Body;
                if (scopes.back() == Scope::Class)
                    classes.removeLast();
                scopes.pop_back();
            }
            continue;
        }
        if (bodies > 0) {
            if (c == QLatin1Char('{')) {
                scopes.push_back(Scope::Body);
                ++bodies;
            }
            continue;
        }
        if (c == QLatin1Char(';')) {
            declare(statement);
            continue;
        }
        const QString head = statement.simplified();
        if (namespaceHead.match(head).hasMatch()) {
            scopes.push_back(Scope::Namespace);
        } else if (const QRegularExpressionMatch m = classHead.match(head); m.hasMatch() && !head.contains(QLatin1Char('('))) {
            if (m.captured(1).contains(QStringLiteral("Transaction")))
                (scope() == Scope::Class ? out.members : out.types).insert(m.captured(1));
            scopes.push_back(Scope::Class);
            classes << m.captured(1);
        } else {
            declare(statement);  // a function defined where it is declared
            scopes.push_back(Scope::Body);
            ++bodies;
        }
    }
}

bool isHeader(const QString& path)
{
    static const QStringList endings{QStringLiteral(".h"),   QStringLiteral(".hh"),  QStringLiteral(".hpp"),
                                     QStringLiteral(".hxx"), QStringLiteral(".h++"), QStringLiteral(".inl"),
                                     QStringLiteral(".ipp"), QStringLiteral(".tpp")};
    return std::any_of(endings.begin(), endings.end(), [&](const QString& e) { return path.endsWith(e); });
}

QString alternatives(const QSet<QString>& names)
{
    QStringList list(names.begin(), names.end());
    list.sort();
    return list.join(QLatin1Char('|'));
}

// A run of literals, as the compiler or the code joins them, that reads as SQL: joined or
// piece by piece; `line` is that of the piece where the SQL opens.
struct SqlRun {
    int line;
    QString text;
};

std::vector<SqlRun> sqlRuns(const Source& s)
{
    std::vector<SqlRun> out;
    for (size_t i = 0; i < s.literals.size();) {
        size_t j = i + 1;
        while (j < s.literals.size() && joins(s.code.mid(s.literals[j - 1].to, s.literals[j].from - s.literals[j - 1].to)))
            ++j;
        QString joined;
        std::vector<qsizetype> starts;
        qsizetype at = -1;
        for (size_t k = i; k < j; ++k) {
            starts.push_back(joined.size());
            const QString piece = unescaped(s.literals[k].text);
            if (const qsizetype alone = sqlAt(piece); alone >= 0 && at < 0)
                at = joined.size() + alone;
            joined += piece;
        }
        if (const qsizetype together = sqlAt(joined); together >= 0 && (at < 0 || together < at))
            at = together;
        if (at >= 0) {
            const size_t k = i + (std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) - 1;
            out.push_back({s.literals[k].line, joined});
        }
        i = j;
    }
    return out;
}

QString shortened(const QString& sql)
{
    QString shown = sql.simplified();
    return shown.size() > 60 ? shown.left(57) + QStringLiteral("...") : shown;
}

}  // namespace

DataRoutines dataRoutinesOf(const QString& headerText)
{
    DataRoutines out;
    collectRoutines(lexed(headerText).code, out);
    return out;
}

DataRoutines dataRoutinesIn(const SourceFiles& files)
{
    DataRoutines out;
    for (const auto& [path, text] : files) {
        if (!path.startsWith(QStringLiteral("data/")) || !isHeader(path))
            continue;
        collectRoutines(lexed(text).code, out);
    }
    return out;
}

std::vector<Breach> sqlBreaches(const QString& path, const QString& text, const QString& header,
                                const DataRoutines& routines)
{
    std::vector<Breach> out;
    const Source s = lexed(text);
    const Lines lines(text);

    for (const SqlRun& run : sqlRuns(s))
        out.push_back({path, run.line, QStringLiteral("SQL text in a widget file: \"%1\"").arg(shortened(run.text))});

    // Qt's own database handles.
    static const QRegularExpression rawSql(
        QStringLiteral(R"(\bQSql(?:Query|Database|QueryModel|TableModel|RelationalTableModel|Driver|Result)\b)"));
    for (auto it = rawSql.globalMatch(s.code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out.push_back({path, lines.at(m.capturedStart()), QStringLiteral("raw SQL in a widget file: %1").arg(m.captured(0))});
    }

    // The data layer's routines that take SQL, give a handle or run a transaction: by their
    // namespace or an alias of it, as a member (`c.sql()`), or by their bare names once a
    // using directive brought them in (a using declaration names data:: itself).
    const auto report = [&](const QRegularExpression& re, const QString& how) {
        for (auto it = re.globalMatch(s.code); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out.push_back({path, lines.at(m.capturedStart()),
                           QStringLiteral("statement, database handle or transaction in a widget file%1: %2")
                               .arg(how, m.captured(0).simplified())});
        }
    };
    static const QRegularExpression alias(
        QStringLiteral(R"(\bnamespace\s+([A-Za-z_]\w*)\s*=\s*(?:::\s*)?data\b(?:\s*::\s*\w+)*\s*;)"));
    QStringList qualifiers{QStringLiteral("data")};
    const Source own = lexed(header);
    for (const QString* code : {&s.code, &own.code})
        for (auto it = alias.globalMatch(*code); it.hasNext();)
            qualifiers << it.next().captured(1);
    const QString quals = qualifiers.join(QLatin1Char('|'));
    QSet<QString> all = routines.functions;
    all.unite(routines.types).unite(routines.members);
    if (!all.isEmpty())
        report(QRegularExpression(QStringLiteral(R"((?<![\w])(?:%1)\s*::\s*(?:\w+\s*::\s*)*(?:%2)\b)").arg(quals, alternatives(all))),
               QString());
    if (!routines.members.isEmpty())
        report(QRegularExpression(QStringLiteral(R"((?:\.|->)\s*(?:%1)\s*\()").arg(alternatives(routines.members))),
               QStringLiteral(" as a member"));
    const QRegularExpression directive(
        QStringLiteral(R"(\busing\s+namespace\s+(?:::\s*)?(?:%1)\b(?:\s*::\s*\w+)*\s*;)").arg(quals));
    const bool usingData = directive.match(s.code).hasMatch() || directive.match(own.code).hasMatch();
    // A bare call needs no using directive when an argument is of a data:: type: the compiler
    // finds `exec(c, p, sql)` through `c`, a data::Connection. A bare call of such a routine
    // with more than one argument is taken for one (a dialog's own exec() has none).
    if (!usingData && !routines.functions.isEmpty())
        report(QRegularExpression(QStringLiteral(R"((?<![\w.:>~])(?:%1)\s*\([^();]*,)").arg(alternatives(routines.functions))),
               QStringLiteral(" found through its argument"));
    if (usingData) {
        // Not a member (`dialog.exec()`, `prompter->exec(d)`, QDialog::exec) nor a form's own exec().
        if (!routines.functions.isEmpty())
            report(QRegularExpression(QStringLiteral(R"((?<![\w.:>])(?:%1)\s*\((?!\s*\)))").arg(alternatives(routines.functions))),
                   QStringLiteral(" through using namespace data"));
        if (!routines.types.isEmpty())
            report(QRegularExpression(QStringLiteral(R"((?<![\w.:>])(?:%1)\b)").arg(alternatives(routines.types))),
                   QStringLiteral(" through using namespace data"));
    }
    std::stable_sort(out.begin(), out.end(), [](const Breach& a, const Breach& b) { return a.line < b.line; });
    return out;
}

std::vector<Breach> pastedValueBreaches(const QString& path, const QString& text)
{
    // A placeholder inside quotes is a value put into the text: it would change what the
    // statement does once the value holds a quote. Only the statements that take no
    // parameters have one: a trigger naming its declared table, PostgreSQL's snapshot.
    static const QRegularExpression pasted(QStringLiteral(R"('[^'\n]*%\d+[^'\n]*')"));
    static const QRegularExpression noParameters(
        QStringLiteral(R"(\bCREATE\s+TRIGGER\b|\bSET\s+TRANSACTION\s+SNAPSHOT\b)"), QRegularExpression::CaseInsensitiveOption);
    std::vector<Breach> out;
    for (const SqlRun& run : sqlRuns(lexed(text)))
        if (pasted.match(run.text).hasMatch() && !noParameters.match(run.text).hasMatch())
            out.push_back({path, run.line,
                           QStringLiteral("a value pasted into SQL text: bind it with ? instead: \"%1\"").arg(shortened(run.text))});
    return out;
}

}  // namespace rules
