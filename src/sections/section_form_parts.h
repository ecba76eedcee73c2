#pragma once

// What a section form keeps between its events; shared by the files that implement it.

#include "data/core/error_handler.h"
#include "data/work/work_table_model.h"
#include "sections/section_form.h"
#include "sections/section_print.h"
#include "shell/context.h"
#include "shell/form_look.h"
#include "shell/form_variant.h"
#include "ui/directory_header.h"

#include <QPersistentModelIndex>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QBoxLayout;
class QKeyEvent;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace data {
class Connection;
}

namespace sections {

class ReminderBlock;

struct SectionForm::Parts {
    // Without a printer of its own the form prints the section's list document.
    Parts(shell::Context& context, SectionSpec s, Access a, shell::FormVariant v, PrintList p)
        : ctx(context), spec(std::move(s)), access(a), variant(shell::largeLayoutVariant(v)),
          printList(p ? std::move(p) : PrintList(printSectionList))
    {
    }
    shell::Context& ctx;
    SectionSpec spec;
    Access access;
    shell::FormVariant variant;  // Plain, or Q for every large screen
    bool large() const { return variant != shell::FormVariant::Plain; }
    // A width of the plain layout in this one: as much wider as its type is larger.
    int widthOf(int plain) const { return large() ? plain * 11 / 10 : plain; }
    PrintList printList;
    const data::TableDef* table = nullptr;
    data::WorkTable* rows = nullptr;  // replaced by every reload of the section
    std::unique_ptr<data::WorkTableModel> model;
    QTableView* grid = nullptr;
    ui::DirectoryHeader* header = nullptr;
    QLineEdit* legendBox = nullptr;
    QPushButton* printButton = nullptr;
    QRadioButton* allEmployees = nullptr;
    SectionForm* form = nullptr;
    // Cells written and not yet followed by the section's own recalculation: it runs once
    // the grid has taken the written value, never inside the model's commit.
    std::vector<std::pair<int, QString>> afterSaved;
    // The cell whose write was just refused, with what was typed into it: it is opened
    // again once the refusal has been told.
    std::optional<std::pair<QPersistentModelIndex, QString>> refusedCell;

    // The cell being edited when the grid is shown again, and what the user typed into it.
    struct OpenCell {
        int recno = 0;
        int column = 0;
        std::optional<QString> typed;
    };

    // The steps the form is built in, in the order Tab later goes through their widgets.
    struct RowButtons {
        QPushButton* add = nullptr;
        QPushButton* remove = nullptr;
        QPushButton* close = nullptr;
    };
    void dressForm();  // name, title, Esc and type of the form
    void makeGrid();
    QHBoxLayout* makeLegend();
    RowButtons makeRowButtons();  // with the print button
    QGroupBox* makePrintScope();  // "Для данного сотрудника" or all employees
    QGridLayout* layButtons(const RowButtons& rowButtons);  // and the section's own after them
    // The width the form may take at most on the screen its layout is made for.
    int widest() const;
    // A bottom row wider than that takes the reminder's switch under its day count, or
    // when that is not enough puts the notes beside the buttons (the legend, the reminder)
    // on a row of their own above them.
    void fitBottom(QBoxLayout& formLayout, QBoxLayout& bottom, QLayout& notes, ReminderBlock* reminder) const;
    void fitSize();

    bool editing() const { return access == Access::Edit; }
    bool takesTyping(const SectionColumn& column) const { return editing() && !column.readOnly; }
    void report(const data::Status& status) const
    {
        if (!status.ok())
            ctx.errors.report(status);
    }
    // Reads the employee's rows again on `connection` (a connection of its own when none).
    void load(data::Connection* connection = nullptr);
    void bind();
    void filterToEmployee();
    void showRow(int recno);
    // `column` current in the row shown, the grid's current column when none is given.
    void showRow(int recno, const std::optional<OpenCell>& open, std::optional<int> column = std::nullopt);
    // The first column whose cells take typing, none when the form edits no cell.
    std::optional<int> firstTypedColumn() const;
    QWidget* openEditor() const;
    std::optional<OpenCell> openCell() const;
    void reopen(const OpenCell& cell);
    bool cellKey(const QKeyEvent& key);
    // Tells why what was typed into the current cell is refused; the cell stays open with it.
    void refuse(const QString& message, const QString& typed);
    void keepTyped(const QPersistentModelIndex& cell, const QString& typed);
    // A row another workstation deleted leaves the grid, once its failure has been told.
    void dropGoneRow(int recno);
    QString editedText(int column, const QVariant& value) const;
    void paint();
    // The columns shown only while their condition holds, shown or hidden by it now.
    void showColumns();
    void runAfterSaved();
    void runCellLeft(int recno, const QString& field);
    // Why a typed value is not written: the section's own check, then the bounds of its cell.
    std::optional<QString> refusalOf(int recno, const QString& field, const QVariant& value) const;
    void tellCurrentRow(int recno)
    {
        if (spec.currentRowChanged)
            spec.currentRowChanged(*form, recno);
    }
};

}  // namespace sections
