#pragma once

#include <QTableView>

#include <memory>

namespace shell {
struct Context;
}

namespace reg {

class EmployeeGridModel;

// The register's list of employees (`Grid1`) over the working table `vade` as the current
// view filters and orders it. Columns: surname, first name, patronymic, personnel number,
// department, position, hire date, dismissal date, moment and author of a history change.
// In edit mode the first seven take input, each cell written to the server when left and
// only when its value changed; history snapshots never take input. A header click sorts
// and keeps the sort in `sotsor`; a double click or Enter in edit mode asks for the view card. In
// edit mode F4 on a department or position cell picks the value from its directory.
class EmployeeGrid final : public QTableView {
    Q_OBJECT
public:
    enum Column { Family, Name, Patronymic, PersonnelNumber, Department, Position, HireDate, DismissalDate,
                  ChangedAt, ChangedBy, ColumnCount };

    // The grid binds itself to the working table `vade`, which must be open.
    EmployeeGrid(shell::Context& ctx, QWidget* parent = nullptr);
    ~EmployeeGrid() override;
    using QTableView::edit;

    // Shows `vade`'s view as it now stands, after a reload replaced the table (the grid's
    // model has followed it already) and the view was applied to the new one.
    void bind();
    // Re-reads the rows of `vade`'s view and makes the table's current record the grid's
    // current row (none when the record is not in the view).
    void reload();
    void setEditMode(bool on);
    bool editMode() const;
    // The record number of the current row, 0 when no row is current.
    int currentRecno() const;
    void setCurrentRecno(int recno);
    // Dismissal date in the dismissed view, the two history columns in the history view.
    void showViewColumns(bool dismissed, bool history);

Q_SIGNALS:
    void cardRequested(int recno);
    // The current row or the rows of the view changed: the form recounts its label.
    void rowsChanged();

protected:
    // F4 on a department or position cell in edit mode opens that directory on the row.
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // Every cell editor gets the input boxes' right-click menu.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    // Whether a double click or Enter on `index` asks for the card of its row.
    bool opensCard(const QModelIndex& index) const;
    void setUpModel();
    void sortByColumn(int column);
    void storeColumnOrder();
    void restoreColumnOrder();
    void applyPalette();

    shell::Context& ctx_;
    std::unique_ptr<EmployeeGridModel> model_;
    // The column the user last stood in; a reset of the model forgets the current index.
    int column_ = 0;
};

}  // namespace reg
