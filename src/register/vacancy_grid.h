#pragma once

#include <QTableView>

#include <memory>

namespace data {
class WorkTableModel;
}

namespace shell {
struct Context;
}

namespace ui {
class DirectoryHeader;
}

namespace reg {

// The register's vacancy grid `Grid3` over the working table `vade` in the vacancy view:
// department, position, salary, the main and five additional allowance percents, the
// total and the coefficient. Leaving a pay cell saves it and recomputes the pay on the
// server and in the grid; the department and position cells open their directories when
// clicked and also take typed text, saved trimmed when left. The total and the coefficient are shown only, since nothing would save them.
// Every change of the current row puts its record number in `nomrec`.
class VacancyGrid final : public QTableView {
    Q_OBJECT
public:
    enum Column { Department, Position, Salary, Allowance, Extra1, Extra2, Extra3, Extra4, Extra5, Total, Ktu,
                  ColumnCount };

    // Empty until bound: the register binds it when its vacancy view is chosen, after the
    // view's filter is set, so the employee table is not sorted for a grid not shown.
    VacancyGrid(shell::Context& ctx, QWidget* parent = nullptr);
    ~VacancyGrid() override;
    using QTableView::edit;

    // Binds to the open working table `vade` (again after it was reloaded).
    void bind();
    // Re-reads the rows of the view and makes `vade`'s current record the current row.
    void reload();
    int currentRecno() const;
    void setCurrentRecno(int recno);
    // "3 вакансии": the rows of the view.
    QString countText() const;
    // Paints the headers of the directory columns in the colour `ccc98`.
    void paintDirectoryHeaders();

Q_SIGNALS:
    // After every change of the current row and every reload.
    void countChanged(const QString& text);

protected:
    // Every cell editor gets the input boxes' right-click menu.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    void cellClicked(const QModelIndex& index);
    void rowChanged();

    shell::Context& ctx_;
    std::unique_ptr<data::WorkTableModel> model_;
    ui::DirectoryHeader* header_ = nullptr;
};

}  // namespace reg
