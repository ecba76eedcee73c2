#include "data/workspace.h"

#include <stdexcept>

namespace data {

WorkTable& Workspace::put(std::unique_ptr<WorkTable> table)
{
    const QString key = table->name().toLower();
    auto& slot = tables_[key];
    slot = std::move(table);
    return *slot;
}

WorkTable* Workspace::find(QStringView name)
{
    auto it = tables_.find(name.toString().toLower());
    return it == tables_.end() ? nullptr : it->second.get();
}

const WorkTable* Workspace::find(QStringView name) const
{
    auto it = tables_.find(name.toString().toLower());
    return it == tables_.end() ? nullptr : it->second.get();
}

WorkTable& Workspace::table(QStringView name)
{
    if (WorkTable* t = find(name))
        return *t;
    throw std::out_of_range("working table is not open: " + name.toString().toStdString());
}

void Workspace::close(QStringView name) { tables_.erase(name.toString().toLower()); }

void Workspace::closeAll() { tables_.clear(); }

QStringList Workspace::names() const
{
    QStringList out;
    for (const auto& [key, t] : tables_)
        out << t->name();
    return out;
}

}  // namespace data
