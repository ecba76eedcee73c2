#pragma once

#include "source_rules.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <vector>

// What the rules share about reading a C++ source: line numbers by position and the
// includes the preprocessor would see.
namespace rules {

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

inline bool identifierChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// Every #include (also #include_next and #import, and split by a backslash at a line's end)
// that the compiler reads, with what stands after it: <name>, "name", or a macro.
struct Include {
    int line = 0;
    QChar open;  // '<', '"', or nothing for an include through a macro
    QString name;
};
std::vector<Include> includesOf(const Source& source);

}  // namespace rules
