#pragma once

#include "register/vacancy_choice.h"

#include <QDialog>

#include <memory>

class QTableView;

namespace data {
class WorkTable;
class WorkTableModel;
}  // namespace data

namespace reg {

// `vibvakan`: the vacancies of the current organisation (department, position, salary,
// total pay) in the vacancy view's order, one to be chosen with "Выбрать" or a double
// click. The working table `vade` stands under the vacancy filter while it is open.
class VacancyPicker final : public QDialog {
    Q_OBJECT
public:
    VacancyPicker(shell::Context& ctx, data::WorkTable& vade, VacancyFor purpose = VacancyFor::Hire,
                  QWidget* parent = nullptr);
    ~VacancyPicker() override;

    // The record number of the chosen vacancy; 0 until one is chosen.
    int chosenRecno() const { return chosen_; }

private:
    void choose();

    data::WorkTable& vade_;
    std::unique_ptr<data::WorkTableModel> model_;
    QTableView* grid_ = nullptr;
    int chosen_ = 0;
};

}  // namespace reg
