/*
 * Copies out of the table what the register's filters read: a byte of flags per record as soon as
 * the copy is made, and a folded column of text for a field when it is first asked for. `of` hands
 * out the last copy until the table, its revision or the trimmed organisation differs. The copy is
 * shared, so a caller still holding an older one keeps it alive after it is replaced.
 */
#include "register/filter_columns.h"

#include "staff/row_kind.h"

namespace reg {

std::shared_ptr<FilterColumns> FilterColumns::of(const data::WorkTable& vade, const QString& upravl)
{
    // The user-interface thread is the only one that filters the register.
    static std::shared_ptr<FilterColumns> last;
    const QString organisation = upravl.trimmed();
    if (!last || !last->current(vade) || last->upravl_ != organisation)
        last.reset(new FilterColumns(vade, organisation));
    return last;
}

FilterColumns::FilterColumns(const data::WorkTable& vade, const QString& upravl)
    : table_(&vade), revision_(vade.revision()), upravl_(upravl)
{
    const staff::RowClassifier rows(vade, upravl);
    flags_.resize(static_cast<size_t>(vade.recordCount()));
    for (int r = 1; r <= vade.recordCount(); ++r) {
        std::uint8_t f = 0;
        if (rows.ours(vade, r))
            f |= Ours;
        if (rows.history(vade, r))
            f |= History;
        if (rows.dismissed(vade, r))
            f |= Dismissed;
        flags_[static_cast<size_t>(r - 1)] = f;
    }
}

const FilterColumns::Texts& FilterColumns::texts(int field)
{
    auto it = texts_.find(field);
    if (it != texts_.end())
        return it->second;
    Texts column;
    column.starts_.reserve(flags_.size() + 1);
    // The leading 0 lets record r span from starts_[r - 1] to starts_[r]: "ab" and "c" give 0, 2,
    // 3.
    column.starts_.push_back(0);
    QString spare;
    for (int r = 1; r <= static_cast<int>(flags_.size()); ++r) {
        column.chars_ += table_->textAt(r, field, spare).trimmed();
        column.starts_.push_back(column.chars_.size());
    }
    // Folding keeps the length of every text: each character folds to one of its own size.
    column.chars_ = std::move(column.chars_).toCaseFolded();
    return texts_.emplace(field, std::move(column)).first->second;
}

}  // namespace reg
