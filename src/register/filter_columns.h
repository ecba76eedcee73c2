#pragma once

#include "data/work/work_table.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace reg {

// The fields the register's filters read, copied out of the rows of `vade` into arrays of
// their own at one revision of the table. A keystroke then reads a flag and a text per
// row, in place of values scattered over rows of two hundred fields each, which made the
// search wait on memory more than it compared texts.
class FilterColumns {
public:
    enum Flag : std::uint8_t { Ours = 1, History = 2, Dismissed = 4 };

    // The copy for the table as it is now and the organisation, made again only when the
    // table has changed since the last one or another organisation asks.
    static std::shared_ptr<FilterColumns> of(const data::WorkTable& vade, const QString& upravl);

    // True while the table is still the one copied, unchanged.
    bool current(const data::WorkTable& t) const { return &t == table_ && t.revision() == revision_; }
    std::uint8_t flags(int recno) const { return flags_[static_cast<size_t>(recno - 1)]; }
    // The trimmed texts of one field of every record, case-folded, side by side in one
    // block of memory so that a pass over them reads it in order. Folded once here, a
    // keystroke compares them with its folded text character for character, in place of
    // folding both at every comparison (what a comparison ignoring case does).
    class Texts {
    public:
        QStringView at(int recno) const
        {
            const size_t i = static_cast<size_t>(recno - 1);
            return QStringView(chars_).sliced(starts_[i], starts_[i + 1] - starts_[i]);
        }

    private:
        friend class FilterColumns;
        QString chars_;
        std::vector<qsizetype> starts_;  // one per record and one past the last
    };

    // The texts of a field (built on first use, while the copy is current).
    const Texts& texts(int field);

private:
    FilterColumns(const data::WorkTable& vade, const QString& upravl);

    const data::WorkTable* table_;
    quint64 revision_;
    QString upravl_;
    std::vector<std::uint8_t> flags_;
    std::map<int, Texts> texts_;
};

}  // namespace reg
