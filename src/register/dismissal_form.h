#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace shell {
struct Context;
}
namespace ui {
class DateBox;
}

namespace reg {

// The dismissal form `vvspso` for the employee row `vadeRecno` of `vade`. Opening it only
// reads: the boxes offer today's dates and, with automatic numbering, the next order
// number. "Уволить" writes everything in one transaction — the dismissal data, the order
// and its journal row, the contract note, the vacancy and the labour-book entry as ticked —
// and closes the form; Esc leaves the employee exactly as before.
class DismissalForm final : public QDialog {
    Q_OBJECT
public:
    DismissalForm(shell::Context& ctx, int vadeRecno, QWidget* parent = nullptr);

    bool dismissed() const { return dismissed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void showEmployee();
    void pickGround();
    void pickDate(ui::DateBox* box);
    void dismiss();

    shell::Context& ctx_;
    int recno_;
    qint64 nfam_ = 0;
    std::optional<QString> offeredNumber_;
    bool dismissed_ = false;

    ui::DateBox* duvol_ = nullptr;
    QLineEdit* osuvol_ = nullptr;
    QLineEdit* statuvol_ = nullptr;
    QLineEdit* punkt_ = nullptr;
    QLineEdit* npruvol_ = nullptr;
    ui::DateBox* dapruv_ = nullptr;
    QCheckBox* vacancy_ = nullptr;
    QCheckBox* labourBook_ = nullptr;
    QPushButton* dismiss_ = nullptr;
};

// Runs the form modally; true when the employee was dismissed.
bool runDismissal(shell::Context& ctx, int vadeRecno);

}  // namespace reg
