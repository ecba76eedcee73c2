#pragma once

#include <QDialog>

class QCheckBox;

namespace shell {
struct Context;
}

namespace reminders {

// `anap`: a short notice at start-up of what the program reminds of and where that is set,
// with the check box "Больше не показывать".
class RemindersNotice final : public QDialog {
    Q_OBJECT
public:
    explicit RemindersNotice(QWidget* parent = nullptr);
    bool neverAgain() const;

private:
    QCheckBox* never_ = nullptr;
};

// Shows the notice; when "Больше не показывать" is ticked as it closes, the notice is
// switched off for good (`nast.pernap` 1). The start-up shows it while `nast.pernap` is off.
void showAnap(shell::Context& ctx);

}  // namespace reminders
