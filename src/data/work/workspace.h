#pragma once

#include "data/work/work_table.h"

#include <QObject>

#include <map>
#include <memory>
#include <optional>

namespace data {

// The named working tables of the process (`vade`, `sotrdop`, `sqlresult` …). A loader
// replaces a table by name; the clean-up before a top-level form closes them all.
// Whoever shows a table (a grid's model) is told of its replacement or closing while the
// old table is still alive, and turns to the new one in the same step: nothing is left
// pointing at a table a reload has freed.
class Workspace final : public QObject {
    Q_OBJECT
public:
    Workspace() = default;
    ~Workspace() override;  // closes every table, telling whoever shows one

    WorkTable& put(std::unique_ptr<WorkTable> table);  // replaces a table of the same name
    WorkTable* find(QStringView name);
    const WorkTable* find(QStringView name) const;
    WorkTable& table(QStringView name);  // throws when the table is not open
    bool isOpen(QStringView name) const { return find(name) != nullptr; }
    void close(QStringView name);
    void closeAll();
    QStringList names() const;

    // The change stamp the open table was read at (table_stamps.h); none for a table filled
    // any other way. Replacing or closing a table forgets it.
    std::optional<qint64> stamp(QStringView name) const;
    void setStamp(QStringView name, qint64 stamp);

    // The key a table is held under: names are compared without regard to case.
    static QString key(QStringView name) { return name.toString().toLower(); }

Q_SIGNALS:
    // The table held under `key` is now `table`: the new one after a reload, nullptr once it
    // is closed. Sent before the table it replaces is freed.
    void tableReplaced(const QString& key, data::WorkTable* table);

private:
    std::map<QString, std::unique_ptr<WorkTable>> tables_;
    std::map<QString, qint64> stamps_;
};

}  // namespace data
