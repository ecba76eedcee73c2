#pragma once

#include "data/work/work_table_model.h"

class QTableView;

namespace shell {
struct Context;
}

namespace reminders {

// The grid of the birthday lists over the working table `vade`: surname, first name, patronymic, birth date
// and department, with the position in the month list. Jubilee rows (`kl2`) are painted
// red, every other row white, the text black in both.
class BirthdayGridModel final : public data::WorkTableModel {
    Q_OBJECT
public:
    BirthdayGridModel(data::Workspace& ws, bool monthList, QObject* parent);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// Puts the model on the grid. The month list's cells are corrected in place: each change
// is sent to the server by the row's key when the cell is left (what the server refuses is
// reported and not shown), the birth date in a date box, every cell with the shortcut menu
// of input boxes (also on a right click). The other list is read only.
BirthdayGridModel* setUpBirthdayGrid(QTableView& grid, shell::Context& ctx, bool monthList);

}  // namespace reminders
