#pragma once

#include "sections/section_spec.h"
#include "shell/form_variant.h"

#include <QDialog>

#include <memory>

class QTableView;

namespace data {
class WorkTable;
}

namespace shell {
struct Context;
}

namespace sections {

// Whether the form writes: the edit card's sections do, the view card's show the same
// rows read-only.
enum class Access { Edit, View };

// The employee's rows of one personal-file section in a grid (`bal1` the employee number,
// `norga1` the full name, as the card sets them). A cell is written when it is left, and
// only when its value changed; the write reads the row again, so what follows from the
// value is worked out from the row as the server holds it and the grid then shows that
// row. The row takes the value only when the server took it, and a refusal is shown with
// its reason, the typed value left in its cell. Rows are added with the next number of the
// employee's list and deleted after a question. Esc closes the form unless the section
// says otherwise. The form is laid out for the variant of whoever opens it: named `…q`
// (`…pq` read-only) and larger on a screen from 768 pixels high.
class SectionForm final : public QDialog {
public:
    SectionForm(shell::Context& ctx, SectionSpec spec, Access access,
                shell::FormVariant variant = shell::FormVariant::Plain, PrintList print = {}, QWidget* parent = nullptr);
    ~SectionForm() override;

    // "Добавить пункт": the section is read again, then the new row is numbered, written
    // and shown as the current row.
    void addRow();
    // "Удалить пункт": asks, then deletes the current row on the server and in the grid.
    void deleteRow();
    // The directory of the current cell's column, its choice written into the row.
    void pickForCurrentCell();
    // The print button: the list of this employee or of all, by the scope chosen.
    void print();

    QTableView* grid() const;
    const SectionSpec& spec() const;
    shell::Context& context() const;
    bool editing() const;
    // The section's working table, filtered to the form's employee.
    data::WorkTable& rows() const;
    // The row of the grid's current cell, 0 when the grid is empty.
    int currentRecno() const;
    // Writes what an open cell editor holds and closes it.
    void finishEdit();
    // Shows the table as it is now with `recno` current (0: the first row).
    void showRow(int recno);
    // Shows the row just added, `recno`, current in its first cell that takes typing, the
    // grid holding the focus: what the user types next goes into that cell.
    void showNewRow(int recno);
    // Reads the employee's rows again and shows `recno` (0: the first row).
    void reload(int recno = 0);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Runs what the section does when its current cell is left.
    void leaveCurrentCell();
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// Opens the section form modally for the card's employee.
void openSection(shell::Context& ctx, const SectionSpec& spec, Access access,
                 shell::FormVariant variant = shell::FormVariant::Plain, const PrintList& print = {});

}  // namespace sections
