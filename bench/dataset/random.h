#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <random>
#include <iterator>

namespace bench {

// The generator's only source of chance. std::mt19937 yields the same sequence on every
// standard library, whereas the std distributions do not, so the draws are made here:
// one seed gives one data set everywhere.
class Random {
public:
    explicit Random(unsigned seed) : engine_(seed) {}

    // 0 … n-1; n must be positive.
    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
    // lo … hi, both included.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // True with the given probability (0 … 1).
    bool chance(double p) { return engine_() < p * 4294967296.0; }
    // A day from `from` to `to`, both included; `to` when the range is empty, so that a
    // date drawn up to a limit never passes it.
    QDate day(const QDate& from, const QDate& to)
    {
        const qint64 span = from.daysTo(to);
        return span <= 0 ? to : from.addDays(below(static_cast<int>(span) + 1));
    }
    // A string of decimal digits.
    QString digits(int count)
    {
        QString s;
        for (int i = 0; i < count; ++i)
            s += QChar(u'0' + below(10));
        return s;
    }

    // One element of an array or container, each as likely as the others.
    template <class Items>
    const auto& pick(const Items& items)
    {
        return items[static_cast<size_t>(below(static_cast<int>(std::size(items))))];
    }

private:
    std::mt19937 engine_;
};

}  // namespace bench
