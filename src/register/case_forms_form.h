#pragma once

#include "staff/directory_rows.h"

#include <QDialog>

#include <memory>

namespace shell {
struct Context;
}

namespace reg {

// The five case forms of one directory row (`padegotdel` for departments, `padegdolsh` for
// positions). Forms still empty are filled with a best guess from the name for the user to
// correct; "Просклонять" guesses all five again. A box is written when it is left, and
// "Сохранить" writes whatever is still unsaved; only a changed value is sent. "Закрыть"
// (or Esc) writes nothing more: a guess that was never confirmed stays unsaved.
class CaseFormsForm final : public QDialog {
public:
    CaseFormsForm(shell::Context& ctx, staff::DirectoryKind kind, int recno, QWidget* parent = nullptr);
    ~CaseFormsForm() override;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// Opens the form on a row of the directory's working table.
void editCaseForms(shell::Context& ctx, staff::DirectoryKind kind, int recno);

}  // namespace reg
