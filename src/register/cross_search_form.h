#pragma once

#include "data/work/workspace.h"
#include "register/cross_search.h"
#include "shell/form_variant.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace shell {
struct Context;
}

namespace reg {

class CrossSearchModel;

// `find` ("Поиск по базам"; `findq` and `findz` on larger screens): the employees of every
// organisation the user may work in, searched as the register searches, as the user types.
// Choosing a row (the button, Enter or a double click) accepts the form; chosen() is then
// the employee found.
class CrossSearchForm final : public QDialog {
public:
    CrossSearchForm(shell::Context& ctx, shell::FormVariant variant, QWidget* parent = nullptr);
    ~CrossSearchForm() override;

    // The employee chosen, or nothing.
    const CrossSearchHit* chosen() const;
    // The form's own copies of the employees and the organisations.
    const data::WorkTable& employees() const { return *vade_; }
    data::WorkTable& organisations() { return *chbas_; }

private:
    void search();
    void choose();

    shell::Context& ctx_;
    data::Workspace own_;
    data::WorkTable* vade_ = nullptr;
    data::WorkTable* chbas_ = nullptr;
    std::vector<int> allowed_;
    std::vector<CrossSearchHit> hits_;
    CrossSearchModel* model_ = nullptr;
    QComboBox* field_ = nullptr;
    QLineEdit* text_ = nullptr;
    QTableView* grid_ = nullptr;
    QLabel* count_ = nullptr;
};

// The menu's `find` / `findq`: on a choice the organisation of the employee becomes the
// current one and the register opens on the employee (in the dismissed view for a dismissed one).
void openCrossSearch(shell::Context& ctx);

}  // namespace reg
