#pragma once

#include "staff/directory_rows.h"

#include <QDialog>

namespace shell {
struct Context;
}

namespace reg {

enum class RenameAnswer { Cancel, ThisRow, EveryRow };

// The question before a chosen department or position replaces one the row already holds
// (`voprosotdel` / `voprosdol`): replace it in every record that carries the old name, in
// every organisation, or in this record only.
class RenameQuestion final : public QDialog {
public:
    RenameQuestion(staff::DirectoryKind kind, const QString& oldName, const QString& newName,
                   QWidget* parent = nullptr);
    RenameAnswer answer() const { return answer_; }

private:
    RenameAnswer answer_ = RenameAnswer::Cancel;
};

// Runs the question through the prompter; a closed window is Cancel.
RenameAnswer askRename(shell::Context& ctx, staff::DirectoryKind kind, const QString& oldName, const QString& newName);

}  // namespace reg
