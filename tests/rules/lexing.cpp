/*
 * Turns the text of a C++ source into two copies of the same length, one with comments and the
 * contents of strings blanked and one with only comments blanked, plus a list of the string
 * literals. Blanking puts spaces in place of characters and keeps line breaks, so a position or
 * line number means the same in the text and in both copies. Branches that are never compiled are
 * blanked last, in both copies. The includes are then read from the copy that keeps strings and
 * checked against the other.
 */
#include "lexing.h"

#include <QRegularExpression>

namespace rules {

namespace {

// The text between `#if 0` (or `#if false`) and its #else, #elif or #endif, and after the
// #else of an `#if 1`, is never compiled: it is blanked like a comment and its literals
// dropped. Conditions the check cannot decide keep every branch.
void blankDeadBranches(Source& s)
{
    // Matched against `code`, where comments and string contents are already spaces: a directive
    // quoted in a raw string is not seen, and `#if 0 // off` still yields the condition 0.
    static const QRegularExpression directive(
        QStringLiteral(R"(^[ \t]*#[ \t]*(if|ifdef|ifndef|elif|elifdef|elifndef|else|endif)\b([^\n]*))"),
        QRegularExpression::MultilineOption);
    // DeadAfterLive is kept apart from Dead because an #else revives a Dead branch, while nothing
    // after a Live one is compiled.
    enum class Branch { Unknown, Dead, Live, DeadAfterLive };
    struct Frame {
        // Taken when the #if is met, so a nested `#if 1` inside a dead branch stays dead whatever
        // its own condition.
        bool outerDead = false;
        Branch branch = Branch::Unknown;
        bool dead() const { return outerDead || branch == Branch::Dead || branch == Branch::DeadAfterLive; }
    };
    std::vector<Frame> stack;
    std::vector<std::pair<qsizetype, qsizetype>> dead;
    qsizetype deadFrom = -1;
    const auto deadNow = [&] { return !stack.empty() && stack.back().dead(); };
    for (auto it = directive.globalMatch(s.code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString word = m.captured(1);
        const QString condition = m.captured(2).simplified();
        const bool wasDead = deadNow();
        if (word.startsWith(QStringLiteral("if"))) {
            Frame f{wasDead, Branch::Unknown};
            if (word == QStringLiteral("if") && (condition == QStringLiteral("0") || condition == QStringLiteral("false")))
                f.branch = Branch::Dead;
            else if (word == QStringLiteral("if") && (condition == QStringLiteral("1") || condition == QStringLiteral("true")))
                f.branch = Branch::Live;
            stack.push_back(f);
        } else if (stack.empty()) {
            continue;  // an #else or #endif without its #if: the compiler refuses the file anyway
        } else if (word == QStringLiteral("endif")) {
            stack.pop_back();
        } else {
            // With `#if 0`, `#elif X`, `#else` the branch goes from Dead to Unknown and stays
            // Unknown, so both later parts are kept. With `#if 1` both would be DeadAfterLive.
            Branch& b = stack.back().branch;
            if (b == Branch::Live || b == Branch::DeadAfterLive)
                b = Branch::DeadAfterLive;
            else if (b == Branch::Dead && word == QStringLiteral("else"))
                b = Branch::Live;
            else
                b = Branch::Unknown;
        }
        // Only a change of state opens or closes a range, so nested directives inside a dead part
        // are blanked with it. The range runs from the end of the opening directive to the start
        // of the one that ends it.
        const bool isDead = deadNow();
        if (!wasDead && isDead)
            deadFrom = m.capturedEnd();
        else if (wasDead && !isDead)
            dead.emplace_back(deadFrom, m.capturedStart());
    }
    // An #if that is never closed leaves its dead branch running to the end of the text.
    if (deadNow())
        dead.emplace_back(deadFrom, s.code.size());
    for (const auto& [from, to] : dead) {
        for (qsizetype i = from; i < to; ++i) {
            if (s.code[i] != QLatin1Char('\n'))
                s.code[i] = QLatin1Char(' ');
            if (s.withStrings[i] != QLatin1Char('\n'))
                s.withStrings[i] = QLatin1Char(' ');
        }
        std::erase_if(s.literals, [&](const Literal& l) { return l.from >= from && l.from < to; });
    }
}

}  // namespace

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
            // Character literals are stepped over and left in both copies; otherwise the double
            // quote in '"' would open a string. A backslash skips the character after it.
            qsizetype j = i + 1;
            while (j < n && text[j] != QLatin1Char('\'') && text[j] != QLatin1Char('\n'))
                j += text[j] == QLatin1Char('\\') ? 2 : 1;
            i = j + 1;
        } else if (c == QLatin1Char('"')) {
            // R"x(…)x", also after an encoding prefix (u8R, uR, UR, LR)
            qsizetype p = i;
            // The whole word before the quote is compared, so a macro name that merely ends in R
            // does not make the string raw.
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
                // For R"x(a"b)x" the closing text is )x", so the inner quote does not end the
                // content a"b.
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
                // Skipping an escaped character can step past the end of the text, hence the
                // bound.
                end = std::min(j, n);
                content = text.mid(start, end - start);
                i = end + 1;
            }
            qsizetype to = std::min(i, n);
            while (to < n && identifierChar(text[to]))  // a literal's suffix: u"…"_s
                ++to;
            // For u"ab"_s at position 0 the content is ab and the range is 0 to 7, prefix and
            // suffix included; `code` keeps the quotes around two spaces.
            s.literals.push_back({lines.at(start), content, encoding ? p : quote, to});
            blank(s.code, start, end);
        } else {
            ++i;
        }
    }
    blankDeadBranches(s);
    return s;
}

std::vector<Include> includesOf(const Source& source)
{
    static const QRegularExpression include(
        QStringLiteral(R"(^(?:[ \t]|\\\n)*#(?:[ \t]|\\\n)*(?:include_next|include|import)\b(?:[ \t]|\\\n)*(?:([<"])([^>"\n]*)[>"]|(\S[^\n]*))?)"),
        QRegularExpression::MultilineOption);
    std::vector<Include> out;
    const Lines lines(source.withStrings);
    for (auto it = include.globalMatch(source.withStrings); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The match may begin on an earlier line that holds only a backslash, so the line number
        // is taken from the # itself.
        const qsizetype hash = m.capturedStart() + m.captured(0).indexOf(QLatin1Char('#'));
        if (source.code[hash] != QLatin1Char('#'))
            continue;  // the line of a raw string, not a directive
        if (m.capturedLength(1) > 0)
            out.push_back({lines.at(hash), m.captured(1).at(0), m.captured(2)});
        else
            out.push_back({lines.at(hash), QChar(), m.captured(3).trimmed()});
    }
    return out;
}

}  // namespace rules
