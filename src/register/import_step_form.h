#pragma once

#include <QDialog>

#include <functional>

class QLabel;

namespace reg {

// The three windows of the workbook import, one per step, captioned "Загрузка сотрудников":
// `zagkl` (the first stage, with the workbook it will read and a button to choose another),
// `zagkl2` (the second stage) and `zzagkl3` (the end). "Далее" or "Завершить" accepts; Esc
// rejects and so ends the import.
class ImportStepForm final : public QDialog {
public:
    enum class Step { ReadWorkbook, LoadRows, Done };

    explicit ImportStepForm(Step step, QWidget* parent = nullptr);

    // The first stage's workbook, and how another one is chosen (the current path in, the
    // chosen path out; an empty path keeps the current one).
    void setWorkbook(const QString& path);
    QString workbook() const { return workbook_; }
    void setChooser(std::function<QString(const QString&)> chooser) { chooser_ = std::move(chooser); }

private:
    void chooseWorkbook();

    QString workbook_;
    QLabel* workbookLabel_ = nullptr;
    std::function<QString(const QString&)> chooser_;
};

}  // namespace reg
