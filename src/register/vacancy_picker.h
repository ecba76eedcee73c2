#pragma once

#include <QDialog>

#include <memory>
#include <optional>

class QTableView;

namespace data {
class WorkTable;
class WorkTableModel;
}  // namespace data

namespace shell {
struct Context;
}

namespace reg {

// `vibvakan`: the vacancies of the current organisation (department, position, salary,
// total pay) in the vacancy view's order, one to be chosen with "Выбрать" or a double
// click. The working table `vade` stands under the vacancy filter while it is open.
// Whether the employee is hired onto the vacancy or transferred to it: the hint says so.
enum class VacancyFor { Hire, Transfer };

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

// Runs the picker: the record number of the chosen vacancy (also put in `nomrec`), or
// nothing when the user closed it without a choice.
std::optional<int> pickVacancy(shell::Context& ctx, VacancyFor purpose = VacancyFor::Hire);

}  // namespace reg
