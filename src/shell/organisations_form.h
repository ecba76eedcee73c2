#pragma once

#include "data/work/workspace.h"

#include <QDialog>

#include <vector>

class QListWidget;
class QTabWidget;

namespace ui {
class FieldBinder;
}

namespace shell {

struct Context;

// `chb`, "Настройка организации": the organisations' details and numbering series. The
// list on the left chooses the organisation; every box is written to the server when it
// is left. A change of the current organisation is copied into its globals at once.
class OrganisationsForm final : public QDialog {
public:
    explicit OrganisationsForm(Context& ctx, QWidget* parent = nullptr);

    void done(int result) override;

private:
    void load(qint64 selectNono);
    void showRow(int listRow);
    void fieldSaved(const QString& field);
    void add();
    void remove();
    QWidget* detailsPage();
    QWidget* bankPage();
    QWidget* headPage();
    QWidget* numberingPage();
    QString listText(int recno) const;

    Context& ctx_;
    // The form's own copy of the organisations, so an open form elsewhere keeps its tables.
    data::Workspace own_;
    data::WorkTable* chbas_ = nullptr;
    ui::FieldBinder* binder_ = nullptr;
    std::vector<int> rows_;  // record numbers in the order of the list
    QListWidget* list_ = nullptr;
    QTabWidget* pages_ = nullptr;
};

void openOrganisationsForm(Context& ctx);

}  // namespace shell
