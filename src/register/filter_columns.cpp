#include "register/filter_columns.h"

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
    const int nfil = vade.fieldIndex(u"nfil");
    const int his = vade.fieldIndex(u"his");
    const int duvol = vade.fieldIndex(u"duvol");
    flags_.resize(static_cast<size_t>(vade.recordCount()));
    for (int r = 1; r <= vade.recordCount(); ++r) {
        std::uint8_t f = 0;
        if (vade.storedAt(r, nfil).toString().trimmed() == upravl_)
            f |= Ours;
        if (vade.storedAt(r, his).toBool())
            f |= History;
        if (vade.storedAt(r, duvol).toDate().isValid())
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
    column.starts_.push_back(0);
    for (int r = 1; r <= static_cast<int>(flags_.size()); ++r) {
        const QVariant& v = table_->storedAt(r, field);
        if (v.typeId() == QMetaType::QString)
            column.chars_ += QStringView(*static_cast<const QString*>(v.constData())).trimmed();
        else
            column.chars_ += v.toString().trimmed();
        column.starts_.push_back(column.chars_.size());
    }
    return texts_.emplace(field, std::move(column)).first->second;
}

}  // namespace reg
