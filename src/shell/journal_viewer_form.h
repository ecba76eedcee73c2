#pragma once

#include "data/work/workspace.h"
#include "shell/journal_view.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QTableView;

namespace data {
class WorkTableModel;
}
namespace ui {
class DateBox;
}

namespace shell {

struct Context;

// `sysl`, "Журнал системных событий": the journal newest first, narrowed to a period and a
// search text, and printed as it is shown. The list follows a date box whenever it holds a
// whole date or none; a date half typed leaves that end of the period open. The journal is
// read-only here.
class JournalViewerForm final : public QDialog {
public:
    explicit JournalViewerForm(Context& ctx, QWidget* parent = nullptr);

    JournalSelection selection() const;

private:
    void refresh();
    void print();
    void pickInto(ui::DateBox* box);

    Context& ctx_;
    // The form's own copy of the journal.
    data::Workspace own_;
    data::WorkTable* syslog_ = nullptr;
    data::WorkTableModel* model_ = nullptr;
    ui::DateBox* from_ = nullptr;
    ui::DateBox* to_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* count_ = nullptr;
    QTableView* grid_ = nullptr;
};

void openJournalViewer(Context& ctx);

}  // namespace shell
