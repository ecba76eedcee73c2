#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;

namespace shell {
struct Context;
}

namespace reg {

// `otchet`, "Отчеты": the register's reports in one place — the list of the employees the
// register shows (preview or printer, or a workbook), the vacancies, and the birthdays of
// a month among the organisation's working employees. Every report leaves the register's
// view, order and current employee as they were.
class ReportsForm final : public QDialog {
public:
    explicit ReportsForm(shell::Context& ctx, QWidget* parent = nullptr);

private:
    void printEmployees();
    void printVacancyList();
    void printBirthdays();

    shell::Context& ctx_;
    QCheckBox* preview_ = nullptr;
    QCheckBox* toSpreadsheet_ = nullptr;
    QComboBox* month_ = nullptr;
};

}  // namespace reg
