#pragma once

#include "staff/directory_pick.h"
#include "staff/directory_rows.h"
#include "staff/small_directories.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace shell {
struct Context;
}

namespace reg {

enum class DirectoryMode {
    // "Ввод" applies the entry to the current row of `vade`, asking first whether to rename
    // for all when the row already holds another name; the form closes once applied.
    Apply,
    // "Ввод" only hands the entry back (pick()); the caller writes it where it belongs.
    Pick,
};

// The departments (`spstpod`), positions (`spdoll`) or vacation types (`vidot`) directory:
// search, add, delete, the code and name edited in the grid and saved when the cell is left,
// the case forms of a row behind its "Падежи" button (a vacation type has its unpaid mark
// there instead). Esc closes without applying anything. A small directory of the sections
// is the same form over its one wording, always a picker.
class DirectoryForm final : public QDialog {
public:
    DirectoryForm(shell::Context& ctx, staff::DirectoryKind kind, DirectoryMode mode, QWidget* parent = nullptr);
    DirectoryForm(shell::Context& ctx, const staff::SmallDirectory& directory, QWidget* parent = nullptr);
    ~DirectoryForm() override;

    // The entry chosen in the Pick mode; nothing when the form was closed otherwise.
    const std::optional<staff::DirectoryPick>& pick() const;
    // The wording chosen in a small directory, trimmed; nothing when closed otherwise.
    const std::optional<QString>& pickedText() const;

    // The commands, as the buttons and the double-click run them.
    void addEntry();
    void deleteEntry();
    void enter();
    void showAll();

protected:
    // Enter in the search line or on the grid (not in a cell being edited) is "Ввод";
    // Down in the search line moves into the grid.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Parts;
    DirectoryForm(shell::Context& ctx, std::unique_ptr<Parts> parts, QWidget* parent);
    std::unique_ptr<Parts> parts_;
};

// The directories opened on the current row of `vade` (the row the caller stands on).
void openDepartments(shell::Context& ctx);
void openPositions(shell::Context& ctx);
// The directories as pickers: the chosen entry, nothing when closed without a choice.
std::optional<staff::DirectoryPick> pickDepartment(shell::Context& ctx);
std::optional<staff::DirectoryPick> pickPosition(shell::Context& ctx);
// The vacation types (`vidott`): the type chosen with its unpaid mark, or nothing.
std::optional<staff::DirectoryPick> pickVacationType(shell::Context& ctx);
// A small directory of the sections (`sprodd`, `spattest1` …) as a picker: the wording
// chosen, nothing when closed without a choice or for a table that is no such directory.
std::optional<QString> pickFromSmallDirectory(shell::Context& ctx, QStringView table);

}  // namespace reg
