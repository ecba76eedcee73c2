#pragma once

#include "register/register_view.h"
#include "shell/form_variant.h"

#include <QElapsedTimer>
#include <QWidget>

class QColor;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace shell {
struct Context;
}

namespace reg {

class EmployeeGrid;
class VacancyGrid;

// The employee register: a modeless top-level window over the working table `vade`, in the
// plain variant `predssoo` (screens below 768 pixels high) or the large one `predssooq` (the
// `q` and `z` variants alike), which differs only in sizes, a combined hint and where the
// focus goes after a filter.
// Every time it becomes active it re-reads `vade` from the server and applies the view the
// globals name (applyView), then returns to the employee that was current.
class RegisterForm final : public QWidget {
    Q_OBJECT
public:
    // `vade` and the register's other tables must be loaded (loadRegister).
    RegisterForm(shell::Context& ctx, shell::FormVariant variant, QWidget* parent = nullptr);
    ~RegisterForm() override;

    shell::FormVariant variant() const { return variant_; }
    RegisterView view() const { return view_; }
    EmployeeGrid& grid() { return *grid_; }

    // The activation: reload (outside the vacancy view), view, caption, count, position.
    void activate();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    QWidget* buildFilters();
    QWidget* buildEmployeeCommands();
    QWidget* buildVacancyCommands();
    void bindGrids();
    void updateCount();
    void position();
    void focusGrid(bool firstColumn);
    void showViewControls();
    void setToggleCaptions();
    qint64 currentEmployeeNumber() const;
    // A toggle's caption names what its next press does; its colour tells the state.
    static void paintCaption(QPushButton* button, const QString& caption, const QColor& colour);

    // The commands.
    void viewCard();
    void editCard();
    void newEmployee();
    void dismiss();
    void deleteEmployee();
    void toggleHistory();
    void toggleDismissed();
    void toggleEditMode();
    void showAllRecords();
    void filterBySex(int sotsoh);
    void search();
    void showVacancies();
    void showWorking();
    void addVacancyRow();
    void deleteVacancyRow();
    void printList();
    void openReports();
    void printVacancyList();
    void openCard(int recno, bool editCard);

    shell::Context& ctx_;
    shell::FormVariant variant_;
    bool large() const { return variant_ != shell::FormVariant::Plain; }
    RegisterView view_ = RegisterView::Current;
    QElapsedTimer lastActivation_;
    // Commands that open modal forms run the activation themselves when they are done; a
    // window activation while one runs must not re-read `vade` under its feet.
    int commandsRunning_ = 0;
    bool justLoaded_ = true;
    int sizedForWidth_ = -1;  // the window width the department column was last sized for

    EmployeeGrid* grid_ = nullptr;
    VacancyGrid* vacancyGrid_ = nullptr;
    QLabel* count_ = nullptr;
    QRadioButton* showVacancies_ = nullptr;
    QRadioButton* showWorking_ = nullptr;
    QRadioButton* sexAll_ = nullptr;
    QLineEdit* searchBox_ = nullptr;
    QComboBox* searchField_ = nullptr;
    QCheckBox* fromVacancy_ = nullptr;
    QCheckBox* toSpreadsheet_ = nullptr;
    QCheckBox* preview_ = nullptr;
    QCheckBox* vacancyPreview_ = nullptr;
    QPushButton* historyToggle_ = nullptr;
    QPushButton* dismissedToggle_ = nullptr;
    QPushButton* editToggle_ = nullptr;
    QWidget* filters_ = nullptr;
    QWidget* searchRow_ = nullptr;
    QWidget* employeeCommands_ = nullptr;
    QWidget* vacancyCommands_ = nullptr;
    std::vector<QWidget*> employeeHints_;
};

}  // namespace reg

namespace reg {

// The width of the department column in a register window `windowWidth` pixels wide.
int departmentColumnWidth(int windowWidth, bool large);

// The employees launcher's end: the launcher form `prmso`, the register's loading step
// (its working tables, the journal entry, the daily check) and the register in the layout
// of the screen height, maximised and modeless.
void openRegister(shell::Context& ctx);

}  // namespace reg
