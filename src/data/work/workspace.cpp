#include "data/work/workspace.h"

#include <stdexcept>
#include <utility>

namespace data {

Workspace::~Workspace() { closeAll(); }

WorkTable& Workspace::put(std::unique_ptr<WorkTable> table)
{
    const QString k = key(table->name());
    stamps_.erase(k);
    auto& slot = tables_[k];
    // The replaced table lives until everyone who shows it has turned to the new one.
    const std::unique_ptr<WorkTable> replaced = std::exchange(slot, std::move(table));
    WorkTable& now = *slot;
    Q_EMIT tableReplaced(k, &now);
    return now;
}

WorkTable* Workspace::find(QStringView name)
{
    auto it = tables_.find(key(name));
    return it == tables_.end() ? nullptr : it->second.get();
}

const WorkTable* Workspace::find(QStringView name) const
{
    auto it = tables_.find(key(name));
    return it == tables_.end() ? nullptr : it->second.get();
}

WorkTable& Workspace::table(QStringView name)
{
    if (WorkTable* t = find(name))
        return *t;
    throw std::out_of_range("working table is not open: " + name.toString().toStdString());
}

void Workspace::close(QStringView name)
{
    stamps_.erase(key(name));
    auto node = tables_.extract(key(name));
    if (!node.empty())
        Q_EMIT tableReplaced(node.key(), nullptr);
}

void Workspace::closeAll()
{
    stamps_.clear();
    const std::map<QString, std::unique_ptr<WorkTable>> closed = std::exchange(tables_, {});
    for (const auto& [k, table] : closed)
        Q_EMIT tableReplaced(k, nullptr);
}

std::optional<qint64> Workspace::stamp(QStringView name) const
{
    const auto it = stamps_.find(key(name));
    if (it == stamps_.end() || !find(name))
        return std::nullopt;
    return it->second;
}

void Workspace::setStamp(QStringView name, qint64 stamp)
{
    if (find(name))
        stamps_[key(name)] = stamp;
}

QStringList Workspace::names() const
{
    QStringList out;
    for (const auto& [k, t] : tables_)
        out << t->name();
    return out;
}

}  // namespace data
