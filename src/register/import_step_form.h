#pragma once

#include <QDialog>

#include <functional>

class QLabel;

namespace reg {

// The three windows of the workbook import, one per step, captioned "Загрузка сотрудников":
// `zagkl` (the first stage, naming the workbook it will read, with a button to choose
// another), `zagkl2` (the second stage) and `zzagkl3` (the end, with what was loaded). "Далее" or "Завершить" accepts; Esc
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
    // The end's line of what was loaded ("Загружено: 3 сотрудника, 1 вакансия.").
    void setLoaded(const QString& text);

private:
    void chooseWorkbook();

    QString workbook_;
    QLabel* heading_ = nullptr;
    QLabel* workbookLabel_ = nullptr;
    QLabel* loaded_ = nullptr;
    std::function<QString(const QString&)> chooser_;
};

}  // namespace reg
