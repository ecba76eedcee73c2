#pragma once

#include <QDialog>

#include <vector>

class QListWidget;

namespace data {
class WorkTable;
}

namespace shell {

struct Context;

// `chb1`, "Выбор организации": the organisations the user may work in. Choosing one (the
// button, Enter or a double click) accepts the form; chosenRecord() is then its `chbas` row.
class OrganisationChoiceForm final : public QDialog {
public:
    OrganisationChoiceForm(const data::WorkTable& chbas, std::vector<int> rows, qint64 currentNn,
                           QWidget* parent = nullptr);

    int chosenRecord() const;

private:
    std::vector<int> rows_;
    QListWidget* list_;
};

// The menu's `chb1`: the choice among the organisations the user's access rows allow (all of
// them when nobody logged in), which then becomes the current organisation. An open
// register is opened again on it.
void chooseOrganisation(Context& ctx);

}  // namespace shell
