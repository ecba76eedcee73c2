#pragma once

#include "data/work_table.h"

#include <map>
#include <memory>

namespace data {

// The named working tables of the process (`vade`, `sotrdop`, `sqlresult` …). A loader
// replaces a table by name; the clean-up before a top-level form closes them all.
class Workspace {
public:
    WorkTable& put(std::unique_ptr<WorkTable> table);  // replaces a table of the same name
    WorkTable* find(QStringView name);
    const WorkTable* find(QStringView name) const;
    WorkTable& table(QStringView name);  // throws when the table is not open
    bool isOpen(QStringView name) const { return find(name) != nullptr; }
    void close(QStringView name);
    void closeAll();
    QStringList names() const;

private:
    std::map<QString, std::unique_ptr<WorkTable>> tables_;
};

}  // namespace data
