#pragma once

#include <QObject>

class QCheckBox;
class QSpinBox;
class QWidget;

namespace data {
class WorkTable;
}

namespace shell {
struct Context;
}

namespace reminders {

// The start-up birthday reminder as the settings row `nap` holds it: whether it is on
// (`kl`) and how many days ahead it looks (`kol`), in a check box and a number box the
// birthday lists place. Each value is sent to the server when its box is left (the check
// box: switched); what the server refuses is reported and the box shows the stored value
// again. Without a settings row both boxes are disabled.
class BirthdayReminderSetting final : public QObject {
public:
    BirthdayReminderSetting(shell::Context& ctx, data::WorkTable& nap, QWidget* parent);

    QSpinBox* daysBox() const { return days_; }
    QCheckBox* switchBox() const { return on_; }
    int storedDays() const;

private:
    int record() const;
    void saveDays();
    void saveSwitch(bool on);

    shell::Context& ctx_;
    data::WorkTable& nap_;
    QSpinBox* days_ = nullptr;
    QCheckBox* on_ = nullptr;
};

}  // namespace reminders
